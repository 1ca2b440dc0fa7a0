#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// The diagnostic log: a few plain lines about start-up, the run mode and closing, kept in memory
// for the run. The window is created hidden and no command shows it.
class TDebug : public QWidget {
    Q_OBJECT
public:
    explicit TDebug(QWidget* parent = nullptr);

    void LogLine(const QString& text);
    QStringList lines() const;

    QPlainTextEdit* memOutput;
};
