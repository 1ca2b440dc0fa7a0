/*
 * Holds a settings file as sections of key/value entries. fromBytes picks the encoding from a
 * byte-order mark, decodes the text, and splits it into lines that are sorted into sections and
 * entries. toBytes joins the same structure back and encodes it in the encoding it was read in.
 * Lookups scan linearly and ignore case, so the first of any duplicates wins. readFile and
 * writeFile add the file I/O and report problems as Failure.
 */
#include "core/ini_file.h"

#include "core/atomic_save.h"
#include "core/file_failure.h"
#include "core/legacy_codepage.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <limits>

namespace {

// The marks do not overlap, so the order of the tests in encodingOf cannot confuse one for
// another. decode strips these marks and encode puts them back.
const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LEMark("\xFF\xFE");
const QByteArray Utf16BEMark("\xFE\xFF");

// The settings file is a few hundred bytes; anything far larger is not one, and reading it would
// only cost memory.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

// Counts every control character as blank, not only spaces, so a TAB or a stray CR is trimmed too.
bool isBlank(QChar c) {
    return c.unicode() <= 0x20;
}

// Drops spaces and control characters at both ends.
QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Expects `bytes` to start with the mark that `encoding` names, as encodingOf guarantees, because
// the mark's length is sliced off blindly.
QString decode(QByteArrayView bytes, IniFile::Encoding encoding) {
    switch (encoding) {
    case IniFile::Encoding::LegacyUtf8:
        return QString::fromUtf8(bytes);
    case IniFile::Encoding::Legacy:
        return decodeLegacyText(bytes);
    case IniFile::Encoding::Utf8Bom:
        return QString::fromUtf8(bytes.sliced(Utf8Mark.size()));
    case IniFile::Encoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(Utf16LEMark.size()));
    case IniFile::Encoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(Utf16BEMark.size()));
    }
    return {};
}

QByteArray encode(const QString& text, IniFile::Encoding encoding) {
    switch (encoding) {
    case IniFile::Encoding::LegacyUtf8:
        return text.toUtf8();
    case IniFile::Encoding::Legacy:
        return encodeLegacyText(text);
    case IniFile::Encoding::Utf8Bom:
        return Utf8Mark + text.toUtf8();
    case IniFile::Encoding::Utf16LE:
        return Utf16LEMark + QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case IniFile::Encoding::Utf16BE:
        return Utf16BEMark + QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    }
    return {};
}

IniFile::Encoding encodingOf(QByteArrayView bytes) {
    if (bytes.startsWith(Utf8Mark))
        return IniFile::Encoding::Utf8Bom;
    if (bytes.startsWith(Utf16LEMark))
        return IniFile::Encoding::Utf16LE;
    if (bytes.startsWith(Utf16BEMark))
        return IniFile::Encoding::Utf16BE;
    return legacyTextIsUtf8(bytes) ? IniFile::Encoding::LegacyUtf8 : IniFile::Encoding::Legacy;
}

} // namespace

// Gives a new file the encoding an empty file would be read with, so writing a never-read file
// behaves like rewriting an empty one.
IniFile::IniFile() : m_encoding(encodingOf({})) {}

IniFile IniFile::fromBytes(QByteArrayView bytes) {
    IniFile ini;
    ini.m_encoding = encodingOf(bytes);
    const QString text = decode(bytes, ini.m_encoding);

    Section* section = nullptr;
    qsizetype lineStart = 0;
    // Uses `<=` so that text after the last line break is still read. An empty final slice is
    // skipped as a blank line. For "a\r\nb", "a" ends at 1 and the next line starts at 3; "b" then
    // sets lineStart to 5, which ends the loop.
    while (lineStart <= text.size()) {
        // A line ends at CR LF, LF or CR.
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        const QStringView line = trimmed(QStringView(text).sliced(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + (text.mid(lineEnd, 2) == QLatin1String("\r\n") ? 2 : 1);

        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        // "[]" opens a section with an empty name.
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            ini.m_sections.append(Section{trimmed(line.sliced(1, line.size() - 2)).toString(), {}});
            section = &ini.m_sections.last();
            continue;
        }
        // Skips lines before the first section header.
        if (!section)
            continue;
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            section->entries.append(Entry{line.toString(), {}, false});
        else
            section->entries.append(Entry{trimmed(line.left(equals)).toString(),
                                          trimmed(line.sliced(equals + 1)).toString(), true});
    }
    return ini;
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Section& section : m_sections) {
        text += u'[' + section.name + QLatin1String("]\r\n");
        for (const Entry& entry : section.entries) {
            text += entry.key;
            if (entry.hasValue)
                text += u'=' + entry.value;
            text += QLatin1String("\r\n");
        }
        text += QLatin1String("\r\n");
    }
    return encode(text, m_encoding);
}

// A missing file is not an error and gives the empty default. The size is checked before the file
// is read.
IniFile IniFile::readFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw fileFailure(QStringLiteral("Cannot open file"), path, file.errorString());
    if (file.size() > LargestFile)
        throw fileFailure(QStringLiteral("Cannot open file"), path,
                          QStringLiteral("The file is too large to be a settings file."));
    const QByteArray bytes = file.readAll();
    // readAll gives no error result, so the device is asked afterwards.
    if (file.error() != QFileDevice::NoError)
        throw fileFailure(QStringLiteral("Cannot open file"), path, file.errorString());
    return fromBytes(bytes);
}

void IniFile::writeFile(const QString& path) const {
    saveAtomically(path, toBytes(), QStringLiteral("Cannot create file"));
}

qsizetype IniFile::sectionIndex(const QString& name) const {
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        if (sameName(m_sections[i].name, name))
            return i;
    return -1;
}

// Skips entries without a value, so a bare line that matches `key` is never updated. writeString
// appends a new entry instead.
qsizetype IniFile::entryIndex(const Section& section, const QString& key) {
    for (qsizetype i = 0; i < section.entries.size(); ++i)
        if (section.entries[i].hasValue && sameName(section.entries[i].key, key))
            return i;
    return -1;
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const {
    const qsizetype s = sectionIndex(section);
    if (s < 0)
        return nullptr;
    const qsizetype e = entryIndex(m_sections[s], key);
    return e < 0 ? nullptr : &m_sections[s].entries[e];
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
    const Entry* entry = findEntry(section, key);
    return entry ? entry->value : fallback;
}

qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 fallback) const {
    const Entry* entry = findEntry(section, key);
    return entry ? parseInteger(entry->value).value_or(fallback) : fallback;
}

// Creates the section at the end of the file when it is missing, and puts a new key at the end of
// its section.
void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    qsizetype s = sectionIndex(section);
    if (s < 0) {
        m_sections.append(Section{section, {}});
        s = m_sections.size() - 1;
    }
    QList<Entry>& entries = m_sections[s].entries;
    const qsizetype e = entryIndex(m_sections[s], key);
    if (e < 0)
        entries.append(Entry{key, value, true});
    else
        entries[e].value = value;
}

void IniFile::writeInteger(const QString& section, const QString& key, qint32 value) {
    writeString(section, key, QString::number(value));
}

// "0x" alone fails the size test and then the decimal digit check, so it gives nullopt. An empty
// or sign-only text gives nullopt too.
std::optional<qint32> IniFile::parseInteger(QStringView text) {
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        const QStringView digits = text.sliced(2);
        if (digits.size() > 8)
            return std::nullopt;
        // toUInt would also take a sign or blanks; only hexadecimal digits make a number here.
        for (QChar c : digits)
            if (!isHexDigit(c))
                return std::nullopt;
        // Casting the unsigned value keeps its bits: "0xFFFFFFFF" becomes -1.
        return qint32(digits.toUInt(nullptr, 16));
    }
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    if (at == text.size())
        return std::nullopt;
    for (QChar c : text.sliced(at))
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    // Only a sign and digits reach this point. A value past 32 bits, or one toLongLong cannot
    // hold, gives nullopt. For example, "2147483648" is one above the maximum.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}
