#pragma once

#include <QByteArrayView>
#include <QString>

// How the text of a file without a byte-order mark is read: in the system's 8-bit code page (the
// active ANSI code page on Windows). Where that page is UTF-8, as on Linux and macOS, text that is
// valid UTF-8 is taken as UTF-8 and anything else as Windows-1252, where every byte maps to a
// character (the five bytes Windows-1252 leaves undefined map to the C1 controls of the same value).

// True when `bytes` are to be read as UTF-8 as they are.
bool legacyTextIsUtf8(QByteArrayView bytes);
// Decodes `bytes` in the legacy code page; only asked when legacyTextIsUtf8 is false.
QString decodeLegacyText(QByteArrayView bytes);
// Encodes `text` in the legacy code page; a character the page lacks becomes '?'.
QByteArray encodeLegacyText(QStringView text);
