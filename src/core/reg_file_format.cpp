/*
 * Converts a registry hive to and from the text of a .reg file. Writing walks the hive depth-first
 * and gives each key below the root a bracketed section; the root gets one only when it holds
 * values. Each value is written as a quoted string, a hex(1) string or a dword, and the result is
 * encoded as UTF-8 without a byte-order mark. Reading decodes UTF-16LE or UTF-8, then RegReader
 * walks the lines in order: the header comes first, each section selects the current key, and each
 * value line is parsed into that key. Every problem throws a Failure that names the file and line.
 */
#include "core/reg_file_format.h"

#include "core/failure.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");

bool needsHexForm(const QString& text) {
    // A control character other than TAB could not be read back from a quoted string, so such
    // texts use the hex(1) form.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
}

QString quoted(const QString& text) {
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped; in the other order, the backslashes added
    // for quotes would be doubled too.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

QString hexString(const QString& text) {
    QStringList bytes;
    // Each UTF-16 unit becomes two bytes, low byte first, plus a terminating NUL unit. Example:
    // "A" gives hex(1):41,00,00,00.
    for (QChar c : text + QChar(0)) {
        bytes << QStringLiteral("%1").arg(c.unicode() & 0xff, 2, 16, QLatin1Char('0'))
              << QStringLiteral("%1").arg(c.unicode() >> 8, 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("hex(1):") + bytes.join(u',');
}

QString valueLine(const RegistryValue& value) {
    const QString name = value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    if (value.type == RegistryValue::Type::Dword)
        return name + QStringLiteral("=dword:%1").arg(value.number, 8, 16, QLatin1Char('0'));
    return name + u'=' + (needsHexForm(value.text) ? hexString(value.text) : quoted(value.text));
}

void writeNode(const RegistryNode& node, const QString& keyName, bool withSection, QString& out) {
    // Each section ends with a blank line. Child key names are joined with a backslash, so every
    // path starts with the hive's root name.
    if (withSection) {
        out += u'[' + keyName + QStringLiteral("]\n");
        for (const RegistryValue& value : node.values)
            out += valueLine(value) + u'\n';
        out += u'\n';
    }
    for (const RegistryNode& child : node.children)
        writeNode(child, keyName + u'\\' + child.name, true, out);
}

// Reads one .reg file, line by line; every problem is reported with the file and the line.
class RegReader {
public:
    RegReader(const QString& text, const QString& rootName, const QString& fileName)
        : m_lines(text.split(u'\n')), m_hive(rootName), m_fileName(fileName) {}

    RegistryHive read() {
        bool headerSeen = false;
        for (m_index = 0; m_index < m_lines.size(); ++m_index) {
            // Trimming drops indentation and the CR of CRLF line ends, since lines are split on LF
            // only.
            const QString line = m_lines[m_index].trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (!headerSeen) {
                if (line != kHeader)
                    fail(QStringLiteral("it does not begin with \"%1\"").arg(kHeader));
                headerSeen = true;
            } else if (line.startsWith(u'[')) {
                readSection(line);
            } else {
                readValue(line);
            }
        }
        return std::move(m_hive);
    }

private:
    [[noreturn]] void fail(const QString& reason) const {
        throw Failure(QStringLiteral("The registry file \"%1\" is damaged at line %2: %3.")
                          .arg(m_fileName)
                          .arg(m_index + 1)
                          .arg(reason));
    }

    void readSection(const QString& line) {
        if (!line.endsWith(u']'))
            fail(QStringLiteral("the key name has no closing bracket"));
        const QString keyName = line.mid(1, line.size() - 2);
        if (keyName.startsWith(u'-'))
            fail(QStringLiteral("removing keys is not supported"));
        QStringList parts = RegistryHive::splitPath(keyName);
        // The first part must name the hive's root, compared case-insensitively, and is then
        // dropped. The key is created even if no value follows, so empty keys are kept.
        if (parts.isEmpty() || parts.first().compare(m_hive.rootName(), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("the key is not under %1").arg(m_hive.rootName()));
        parts.removeFirst();
        m_hive.findOrCreate(parts);
        m_keyPath = parts;
        m_inSection = true;
    }

    void readValue(QString line) {
        if (!m_inSection)
            fail(QStringLiteral("a value comes before the first key"));
        qsizetype pos = 0;
        RegistryValue value;
        // @ stands for the default value, whose name stays empty.
        if (line.startsWith(u'@'))
            pos = 1;
        else
            value.name = readQuoted(line, pos);
        if (line.mid(pos, 1) != QStringLiteral("="))
            fail(QStringLiteral("an equals sign is missing after the value name"));
        ++pos;
        // Continuation lines are joined on before the data is taken, so a hex list spread over
        // several lines parses as one; its backslashes are removed in readHexString.
        if (line.mid(pos).startsWith(QStringLiteral("hex")))
            line += continuationLines();
        const QString data = line.mid(pos);
        if (data.startsWith(u'"')) {
            qsizetype dataPos = pos;
            value.text = readQuoted(line, dataPos);
            // The string must end the line: `dataPos` is where readQuoted stopped, just past the
            // closing quote.
            if (dataPos != line.size())
                fail(QStringLiteral("unexpected text after the closing quote"));
        } else if (data.startsWith(QStringLiteral("dword:"))) {
            value.type = RegistryValue::Type::Dword;
            value.number = readDword(data.mid(6));
        } else if (data.startsWith(QStringLiteral("hex(1):"))) {
            value.text = readHexString(data.mid(7));
        } else {
            fail(QStringLiteral("only strings and dwords are supported"));
        }
        m_hive.findOrCreate(m_keyPath).setValue(std::move(value));
    }

    // Hex data continues on the next lines while a line ends with a backslash.
    QString continuationLines() {
        QString joined;
        QString current = m_lines[m_index].trimmed();
        // Stops at the last line even if it still ends with a backslash. m_index is left on the
        // last line used, so read() resumes after it.
        while (current.endsWith(u'\\') && m_index + 1 < m_lines.size()) {
            current = m_lines[++m_index].trimmed();
            joined += current;
        }
        return joined;
    }

    QString readQuoted(const QString& line, qsizetype& pos) const {
        if (line.mid(pos, 1) != QStringLiteral("\""))
            fail(QStringLiteral("a quoted name or string was expected"));
        QString text;
        for (++pos; pos < line.size(); ++pos) {
            const QChar c = line[pos];
            if (c == u'"') {
                ++pos;
                return text;
            }
            if (c == u'\\') {
                const QChar escaped = pos + 1 < line.size() ? line[pos + 1] : QChar();
                // A backslash at the line's end reads as a null QChar and fails here too.
                if (escaped != u'\\' && escaped != u'"')
                    fail(QStringLiteral("a backslash must be followed by \\ or \""));
                ++pos;
                text += escaped;
            } else {
                text += c;
            }
        }
        // Reached only when the line ends before a closing quote.
        fail(QStringLiteral("the closing quote is missing"));
    }

    std::uint32_t readDword(const QString& digits) const {
        bool ok = false;
        const std::uint32_t number = digits.toUInt(&ok, 16);
        // Besides a failed conversion, an empty string, more than 8 digits or a leading sign is
        // rejected.
        if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(u'+') ||
            digits.startsWith(u'-'))
            fail(QStringLiteral("\"%1\" is not a dword of up to 8 hex digits").arg(digits));
        return number;
    }

    QString readHexString(QString list) const {
        list.remove(u'\\');
        // Skipping empty parts means that a trailing comma, or a comma left at a joined line
        // break, yields no byte.
        const QStringList parts = list.split(u',', Qt::SkipEmptyParts);
        QByteArray bytes;
        for (const QString& part : parts) {
            bool ok = false;
            const uint byte = part.trimmed().toUInt(&ok, 16);
            if (!ok || byte > 0xff)
                fail(QStringLiteral("\"%1\" is not a hex byte").arg(part));
            bytes.append(char(byte));
        }
        // Each UTF-16 unit needs a whole pair of bytes.
        if (bytes.size() % 2 != 0)
            fail(QStringLiteral("a hex(1) string has an odd number of bytes"));
        // Little-endian pairs, taken as they are: a leading U+FEFF is text, not a byte-order mark.
        QString text(bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t(uchar(bytes[2 * i]) | uchar(bytes[2 * i + 1]) << 8));
        // Only one terminating NUL is dropped, which matches the single one hexString writes.
        if (text.endsWith(QChar(0)))
            text.chop(1);
        return text;
    }

    QStringList m_lines;
    RegistryHive m_hive;
    QString m_fileName;
    qsizetype m_index = 0;
    QStringList m_keyPath;
    bool m_inSection = false;
};

QString decode(const QByteArray& bytes, const QString& fileName) {
    // UTF-16LE is recognised only by its FF FE mark. Anything else is read as UTF-8, with an EF BB
    // BF mark skipped.
    if (bytes.startsWith("\xff\xfe"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes);
    // Bytes that are not valid UTF-8 reject the whole file.
    if (utf8.hasError())
        throw Failure(
            QStringLiteral("The registry file \"%1\" is damaged: it is not UTF-8 text.").arg(fileName));
    return text;
}

} // namespace

QByteArray writeRegFile(const RegistryHive& hive) {
    QString out = kHeader + QStringLiteral("\n\n");
    // Whether the root gets its own section depends only on whether it holds values; its children
    // always get one.
    writeNode(hive.root(), hive.rootName(), !hive.root().values.empty(), out);
    return out.toUtf8();
}

RegistryHive readRegFile(const QByteArray& bytes, const QString& rootName, const QString& fileName) {
    return RegReader(decode(bytes, fileName), rootName, fileName).read();
}
