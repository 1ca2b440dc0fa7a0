#include "core/file_failure.h"
#include "core/legacy_codepage.h"
#include "core/med_format.h"
#include "core/outline_builder.h"
#include "core/utf8_validation.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Node texts are addressed by 32-bit offsets; the outline's own pool needs room after the file.
constexpr qint64 LargestFile = 0x7FFFFFFF;

bool startsWith(const PodArray<char>& bytes, QByteArrayView mark) {
    return bytes.size() >= std::size_t(mark.size()) &&
           std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

// Where a line ends: the first CR or LF from `p`, else `end`. Text rarely holds bytes below 0x0E,
// so eight bytes at a time are tested for one and only candidates are looked at.
const char* findLineBreak(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101ull;
        constexpr std::uint64_t HighBits = 0x8080808080808080ull;
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            // The lowest flagged byte is exactly the first one below 0x0E (borrows run upwards).
            const std::uint64_t low = (word - 0x0E * Ones) & ~word & HighBits;
            if (!low) {
                p += 8;
                continue;
            }
            p += std::countr_zero(low) / 8;
            if (*p == '\r' || *p == '\n')
                return p;
            ++p;
        }
    }
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// The number of LF bytes, eight at a time: it sizes the node storage before the lines are read.
qsizetype countLineFeeds(const char* p, const char* end) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
    qsizetype count = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        word ^= 0x0A0A0A0A0A0A0A0Aull; // LF bytes become zero
        // The high bit of each byte that is zero, and of no other (no carries between bytes);
        // the multiplication adds those bits up in the top byte.
        const std::uint64_t zeros = ~(((word & Low7) + Low7) | word | Low7);
        count += qsizetype(((zeros >> 7) * 0x0101010101010101ull) >> 56);
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

QString levelFailure(qsizetype level, const char* text, qsizetype length) {
    return QStringLiteral("Invalid level (%1) for item \"%2\". Only the lines before it were loaded.")
        .arg(level)
        .arg(QString::fromUtf8(text, length));
}

// The line (from 1) on which the text [begin, at) ends, counting lines as the reader cuts them.
template <typename Char> qsizetype lineNumberAt(const Char* begin, const Char* at) {
    qsizetype line = 1;
    for (const Char* p = begin; p < at; ++p) {
        if (*p == Char('\n') || (*p == Char('\r') && !(p + 1 < at && p[1] == Char('\n'))))
            ++line;
    }
    return line;
}

// Whether anything but more NULs follows the NUL at `nul`: only then was text left unread.
template <typename Char> bool textAfterNul(const Char* nul, const Char* end) {
    return std::any_of(nul, end, [](Char c) { return c != Char(0); });
}

// A NUL ends the text, as the format says. When text follows it, the outline is only part of the
// file and the user has to know.
template <typename Char> QString nulFailure(const Char* begin, const Char* nul, const Char* end) {
    if (nul >= end || !textAfterNul(nul, end))
        return {};
    return QStringLiteral("A NUL character on line %1 ends the text: everything after it was not loaded.")
        .arg(lineNumberAt(begin, nul));
}

MedReadResult withNulFailure(MedReadResult result, const QString& nulText) {
    if (result.failure.isEmpty())
        result.failure = nulText; // a level jump before the NUL stopped the reading first
    return result;
}

// Builds the outline from UTF-8 text [begin, end) of `text`; the nodes reference those bytes.
MedReadResult buildOutline(PodArray<char> text, qsizetype begin, qsizetype end) {
    const char* const base = text.data();
    const char* p = base + begin;
    const char* const stop = base + end;
    // Lines end in LF in nearly every file; other files only make the storage grow as it fills.
    OutlineBuilder builder(std::move(text), countLineFeeds(p, stop) + 1);
    QString failure;
    while (p < stop) {
        const char* textStart = p;
        while (textStart < stop && (*textStart == '\t' || *textStart == ' '))
            ++textStart;
        const char* lineEnd = findLineBreak(textStart, stop);
        const qsizetype level = textStart - p;
        // The first line is top-level whatever its indent; every other line may go at most one
        // level deeper than the line before it.
        if (builder.lastDepth() >= 0 && level > builder.lastDepth() + 1) {
            failure = levelFailure(level, textStart, lineEnd - textStart);
            break;
        }
        builder.appendFileText(builder.lastDepth() < 0 ? 0 : int(level), textStart - base,
                               lineEnd - textStart);
        p = lineEnd;
        if (p < stop)
            p += (*p == '\r' && p + 1 < stop && p[1] == '\n') ? 2 : 1;
    }
    return {builder.finish(), failure};
}

PodArray<char> toUtf8(QStringView text) {
    QStringEncoder encoder(QStringEncoder::Utf8);
    PodArray<char> utf8(std::size_t(encoder.requiredSpace(text.size())));
    utf8.resize(std::size_t(encoder.appendToBuffer(utf8.data(), text) - utf8.data()));
    return utf8;
}

MedReadResult buildFromDecoded(QString text) {
    QString nulText;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        const char16_t* begin = reinterpret_cast<const char16_t*>(text.utf16());
        nulText = nulFailure(begin, begin + nul, begin + text.size());
        text.truncate(nul);
    }
    PodArray<char> utf8 = toUtf8(text);
    const qsizetype size = qsizetype(utf8.size());
    return withNulFailure(buildOutline(std::move(utf8), 0, size), nulText);
}

// Builds from UTF-8 bytes [begin, the first NUL) of `bytes`.
MedReadResult buildFromUtf8(PodArray<char> bytes, qsizetype begin, qsizetype end) {
    const char* base = bytes.data();
    const QString nulText = nulFailure(base + begin, base + end, base + bytes.size());
    return withNulFailure(buildOutline(std::move(bytes), begin, end), nulText);
}

Failure notValidIn(const QString& encoding, const QString& fileName, const QString& where) {
    return Failure(QStringLiteral("File \"%1\" is marked as %2 but is not valid %2%3; it was not opened.")
                       .arg(fullPathForMessage(fileName), encoding, where));
}

qsizetype textEnd(const PodArray<char>& bytes, qsizetype begin) {
    if (begin >= qsizetype(bytes.size()))
        return qsizetype(bytes.size());
    const void* nul = std::memchr(bytes.data() + begin, 0, bytes.size() - begin);
    return nul ? static_cast<const char*>(nul) - bytes.data() : qsizetype(bytes.size());
}

MedReadResult readMedContent(PodArray<char> bytes, const QString& fileName) {
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        const qsizetype end = textEnd(bytes, 3);
        const qsizetype bad = firstInvalidUtf8(QByteArrayView(bytes.data() + 3, end - 3));
        if (bad >= 0)
            throw notValidIn(QStringLiteral("UTF-8"), fileName,
                             QStringLiteral(" (a broken character at byte %1)").arg(bad + 3));
        return buildFromUtf8(std::move(bytes), 3, end);
    }
    const bool littleEndian = startsWith(bytes, "\xFF\xFE");
    if (littleEndian || startsWith(bytes, "\xFE\xFF")) {
        const QByteArrayView content(bytes.data() + 2, bytes.size() - 2);
        // After the mark, a U+FEFF is the text's own character: it is kept, not taken for a mark.
        QString text = QStringDecoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                      QStringDecoder::Flag::ConvertInitialBom)
                           .decode(content);
        // A lone surrogate or an odd last byte (before any NUL, after which nothing is read) would
        // otherwise turn into replacement characters that the next save writes back.
        const qsizetype nul = text.indexOf(QChar(0));
        const bool oddLastByte = nul < 0 && content.size() % 2 != 0;
        if (oddLastByte || !QStringView(text).left(nul < 0 ? text.size() : nul).isValidUtf16())
            throw notValidIn(QStringLiteral("UTF-16"), fileName, QString());
        return buildFromDecoded(std::move(text));
    }
    const qsizetype end = textEnd(bytes, 0);
    const QByteArrayView content(bytes.data(), end);
    if (legacyTextIsUtf8(content))
        return buildFromUtf8(std::move(bytes), 0, end);
    MedReadResult result = buildFromDecoded(decodeLegacyText(content));
    const char* base = bytes.data();
    return withNulFailure(std::move(result), nulFailure(base, base + end, base + bytes.size()));
}

} // namespace

MedReadResult readMedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw fileFailure(QStringLiteral("Cannot open file"), path, file.errorString());
    const qint64 size = file.size();
    if (size > LargestFile)
        throw fileFailure(QStringLiteral("Cannot open file"), path, QStringLiteral("The file is too large."));
    // Read straight into the block the nodes will reference: no second copy of the file.
    PodArray<char> bytes(std::size_t(qMax<qint64>(size, 0)));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = file.read(bytes.data() + filled, qint64(bytes.size() - filled));
        if (got < 0)
            throw fileFailure(QStringLiteral("Cannot read file"), path, file.errorString());
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    bytes.resize(filled);
    return readMedContent(std::move(bytes), path);
}

MedReadResult readMedBytes(QByteArray bytes, const QString& fileName) {
    PodArray<char> content;
    content.append(bytes.constData(), std::size_t(bytes.size()));
    bytes = {};
    return readMedContent(std::move(content), fileName);
}
