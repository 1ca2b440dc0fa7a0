#include "core/legacy_codepage.h"

#include "core/utf8_validation.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the page equals Latin-1. The five undefined bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value, a C1 control.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Whether the system's 8-bit code page is UTF-8: it then decodes "é" from its two UTF-8 bytes.
bool systemPageIsUtf8() {
    static const bool utf8 = [] {
        const QString decoded = QStringDecoder(QStringDecoder::System).decode(QByteArrayView("\xC3\xA9"));
        return decoded == QStringView(u"\u00E9");
    }();
    return utf8;
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code >= 0x80 && code < 0xA0 ? Windows1252High[code - 0x80] : char16_t(code);
    }
    return text;
}

} // namespace

bool legacyTextIsUtf8(QByteArrayView bytes) {
    return systemPageIsUtf8() && isValidUtf8(bytes);
}

QString decodeLegacyText(QByteArrayView bytes) {
    if (systemPageIsUtf8())
        return decodeWindows1252(bytes);
    return QStringDecoder(QStringDecoder::System).decode(bytes);
}

QByteArray encodeLegacyText(QStringView text) {
    if (!systemPageIsUtf8())
        return QStringEncoder(QStringEncoder::System).encode(text);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            bytes.append(char(unit));
            continue;
        }
        const auto high = std::find(std::begin(Windows1252High), std::end(Windows1252High), unit);
        if (high != std::end(Windows1252High)) {
            bytes.append(char(0x80 + (high - std::begin(Windows1252High))));
            continue;
        }
        // One '?' for each character the page lacks, also for a surrogate pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append('?');
    }
    return bytes;
}
