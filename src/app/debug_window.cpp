/*
 * A tool window that a single plain-text editor fills without margins; LogLine appends a line, and
 * lines() splits the whole text back on newlines.
 */
#include "app/debug_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TDebug::TDebug(QWidget* parent) : QWidget(parent, Qt::Tool), memOutput(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Debug"));
    setWindowTitle(QStringLiteral("Debug"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Closing this window does not count toward ending the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(900, 100, 250, 300);

    memOutput->setObjectName(QStringLiteral("memOutput"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memOutput);
}

void TDebug::LogLine(const QString& text) {
    memOutput->appendPlainText(text);
}

QStringList TDebug::lines() const {
    const QString text = memOutput->toPlainText();
    // An empty log gives an empty list rather than one empty line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
