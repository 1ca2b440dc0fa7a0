#pragma once

#include <QValidator>

class QLineEdit;

// Limits what the user types or pastes into a line edit to `limit` characters without cutting a
// longer text that the program puts there: an insertion is cut to what still fits, deleting is
// always possible, and setText is never shortened (QLineEdit::setMaxLength would cut it).
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    TypingLimit(QLineEdit* edit, int limit);

    State validate(QString& input, int& pos) const override;

private:
    QString m_before; // the text before the change being validated
    int m_limit;
};
