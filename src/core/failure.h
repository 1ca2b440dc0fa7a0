#pragma once

#include <QString>
#include <exception>

// The one exception type of the program: it carries the text the user sees in the error box.
// Failures never cross Qt's event loop; the command guard (app/command_guard.h) shows them.
class Failure : public std::exception {
public:
    explicit Failure(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
