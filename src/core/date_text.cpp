/*
 * Formats dates with fixed zero-padded patterns, and adds, detects or strips a trailing
 * eight-character stamp such as " {05-21}".
 */
#include "core/date_text.h"

namespace {
constexpr qsizetype StampLength = 8; // blank, "{", two characters, "-", two characters, "}"

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
} // namespace

QString LongDateText(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(twoDigits(date.month()), twoDigits(date.day()));
}

QString DateStampText(QDate date) {
    return QStringLiteral("{%1-%2}").arg(twoDigits(date.month()), twoDigits(date.day()));
}

bool HasDateStamp(QStringView text) {
    const qsizetype length = text.size();
    // At least nine characters are needed, so a stamp with nothing before it doesn't count.
    if (length < StampLength + 1)
        return false;
    // Positions counted from 1 as L-7, L-6, L-3 and L.
    return text[length - 8] == u' ' && text[length - 7] == u'{' && text[length - 4] == u'-' &&
           text[length - 1] == u'}';
}

QString WithoutDateStamp(const QString& text) {
    return HasDateStamp(text) ? text.left(text.size() - StampLength) : text;
}

QString WithDateStamp(const QString& text, QDate date) {
    // Stripping first makes restamping replace the old stamp: "Notes {05-20}" becomes "Notes
    // {05-21}".
    return WithoutDateStamp(text) + u' ' + DateStampText(date);
}
