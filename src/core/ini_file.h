#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The settings file in memory: sections of keys and values, read from and written back to bytes.
// - A line "[name]" opens a section; "key=value" inside a section sets a key. Spaces (and other
//   control characters) around the key, the equals sign and the value are dropped on reading.
// - Blank lines, lines beginning with ';' and lines before the first section are dropped. Other
//   lines of a section without '=' are kept as they are and written back.
// - Section and key names match without regard to letter case; a repeated section or key is kept,
//   and the first one is the one read and written.
// - Writing keeps the order of sections and keys; a new key goes to the end of its section, a new
//   section to the end of the file. Each section is followed by a blank line; lines end in CR LF.
// - The text is read in the encoding named by its byte-order mark (UTF-8, UTF-16 LE or BE), else
//   in the legacy code page, and written back in the encoding it was read in.
class IniFile {
public:
    enum class Encoding {
        LegacyUtf8, // no byte-order mark, and the legacy code page takes the bytes as UTF-8
        Legacy,     // no byte-order mark, in the legacy code page
        Utf8Bom,
        Utf16LE,
        Utf16BE,
    };

    // An empty file, as a file that does not exist reads: written in the legacy code page.
    IniFile();

    // Never fails: bytes that decode to nothing useful give an empty or partial file.
    static IniFile fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The file's content; a missing file gives an empty copy. Throws Failure naming the file and
    // the reason when it exists but can't be read.
    static IniFile readFile(const QString& path);
    // Replaces the file whole through a temporary file beside it, so a failed write leaves the old
    // file as it was. Throws Failure naming the file and the reason.
    void writeFile(const QString& path) const;

    Encoding encoding() const { return m_encoding; }

    // The key's value, or `fallback` when the section or key is missing.
    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // The key's value as an integer, or `fallback` when it is missing or not an integer.
    qint32 readInteger(const QString& section, const QString& key, qint32 fallback) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    // Written in signed decimal.
    void writeInteger(const QString& section, const QString& key, qint32 value);

    // A 32-bit signed decimal ("-8", "+12"), or hexadecimal after "0x" or "0X" with up to eight
    // digits, whose 32 bits are taken as signed ("0xFF000005" is -16777211). Nothing else.
    static std::optional<qint32> parseInteger(QStringView text);

private:
    struct Entry {
        QString key; // the whole line when it holds no '='
        QString value;
        bool hasValue = true;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    qsizetype sectionIndex(const QString& name) const; // -1 when missing
    static qsizetype entryIndex(const Section& section, const QString& key);
    const Entry* findEntry(const QString& section, const QString& key) const;

    QList<Section> m_sections;
    Encoding m_encoding;
};
