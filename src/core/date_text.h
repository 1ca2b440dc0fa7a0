#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The program's two date texts, with fixed patterns whatever the regional settings:
// the long date "2013-05-21" (default file names, side files) and the stamp "{05-21}".
QString LongDateText(QDate date);
QString DateStampText(QDate date);

// A stamped text ends in a blank and a stamp: " {mm-dd}". Only the blank, the braces and the
// dash are checked; the four characters between them may be anything. A text of exactly eight
// characters is not stamped.
bool HasDateStamp(QStringView text);

// The text with its stamp (the last eight characters) removed; unchanged when it has none.
QString WithoutDateStamp(const QString& text);
// The text with today's stamp at its end, replacing the stamp it had.
QString WithDateStamp(const QString& text, QDate date);
