#include "editing/typing_limit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), m_before(edit->text()), m_limit(limit) {
    // Every change, typed or set, becomes the base the next one is measured against.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const {
    if (input.size() <= m_limit)
        return Acceptable;
    // The change replaced the middle of the old text: find what was inserted there.
    const qsizetype shorter = std::min(input.size(), m_before.size());
    qsizetype prefix = 0;
    while (prefix < shorter && input[prefix] == m_before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           input[input.size() - 1 - suffix] == m_before[m_before.size() - 1 - suffix])
        ++suffix;
    const qsizetype inserted = input.size() - prefix - suffix;
    const qsizetype room = std::max<qsizetype>(0, m_limit - (prefix + suffix));
    if (inserted > room) {
        input = input.left(prefix + room) + input.right(suffix);
        pos = int(prefix + room);
    }
    return Acceptable;
}
