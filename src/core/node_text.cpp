/*
 * Skips leading TABs, SPACEs, CRs, LFs and NULs, then turns each remaining CR, LF or NUL into a
 * space.
 */
#include "core/node_text.h"

QString cleanNodeText(QStringView text) {
    qsizetype start = 0;
    const auto isBlank = [](QChar c) {
        return c == u'\t' || c == u' ' || c == u'\r' || c == u'\n' || c == QChar(0);
    };
    while (start < text.size() && isBlank(text[start]))
        ++start;
    QString cleaned = text.mid(start).toString();
    for (QChar& c : cleaned) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    return cleaned;
}
