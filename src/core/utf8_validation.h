#pragma once

#include <QByteArrayView>

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence (overlong forms,
// surrogates and code points above U+10FFFF are not well-formed), or -1 when all of it is UTF-8.
// Runs of ASCII are skipped eight bytes at a time: this check stands in front of every load.
qsizetype firstInvalidUtf8(QByteArrayView bytes);
inline bool isValidUtf8(QByteArrayView bytes) {
    return firstInvalidUtf8(bytes) < 0;
}
