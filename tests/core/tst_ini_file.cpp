/*
 * Tests IniFile, which reads and writes settings files. fromBytes detects the encoding and splits
 * the lines, readString and readInteger look values up, and writeString and writeInteger change
 * the held lines. toBytes or writeFile then put the lines back out in the encoding that was read.
 * Beyond round trips, the tests cover value lookup, integer parsing, replacing and adding keys,
 * and real file reads and writes. Failures on files arrive as a thrown Failure whose text the
 * tests inspect.
 */
#include "core/failure.h"
#include "core/ini_file.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The encoder writes the byte-order mark first, and that mark is what lets fromBytes recognise
// UTF-16 and its byte order.
QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding) {
    return QStringEncoder(encoding, QStringEncoder::Flag::WriteBom).encode(text);
}

// This is the exact layout toBytes produces: CR LF after every line and a blank line closing each
// section.
const QByteArray canonical = "[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\n\r\n"
                             "[Window]\r\nTop=-8\r\n\r\n";

// A file that can't be opened reads as empty bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    // Reading and writing back: comments, blank lines and stray lines before the first section
    // go; everything else comes back in order, trimmed, with CR LF and a blank line per section.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        // The encoding fromBytes reports. Unmarked valid UTF-8 reads as LegacyUtf8, the code-page
        // row reads as Legacy, and a leading mark gives the matching marked kind.
        QTest::addColumn<IniFile::Encoding>("encoding");
        using E = IniFile::Encoding;
        // Empty input has no sections and writes back as nothing.
        QTest::newRow("empty") << QByteArray() << QByteArray() << E::LegacyUtf8;
        QTest::newRow("canonical") << canonical << canonical << E::LegacyUtf8;
        // A lone LF or a lone CR ends a line just as CR LF does, and the last line needs no line
        // end.
        QTest::newRow("LF and CR line ends")
            << QByteArray("[Structure]\nFontName=Tahoma\rFontSize=12\n[Window]\nTop=-8") << canonical
            << E::LegacyUtf8;
        // Blanks around section names, keys and values are trimmed, so "[ Structure ]" is written
        // as "[Structure]".
        QTest::newRow("blanks trimmed") << QByteArray("  [ Structure ]  \r\n\t FontName =  Tahoma \r\n"
                                                      "FontSize= 12\r\n[Window]\r\nTop =-8\r\n")
                                        << canonical << E::LegacyUtf8;
        QTest::newRow("comments, blank lines, lines before a section")
            << QByteArray(
                   "orphan=1\r\n; note\r\n\r\n[Structure]\r\n;FontName=Arial\r\nFontName=Tahoma\r\n\r\n\r\n"
                   "FontSize=12\r\n   ; indented note\r\n[Window]\r\nTop=-8\r\n")
            << canonical << E::LegacyUtf8;
        // Lines without '=' stay where they were, including "[half", which lacks its closing
        // bracket. "[]" opens a section with an empty name. "[Other]" and "[other]" stay two
        // sections, even though lookups ignore letter case.
        QTest::newRow("stray lines, empty values, unknown and repeated sections kept")
            << QByteArray("[Other]\r\nnot a key\r\nEmpty=\r\n=nameless\r\n[other]\r\nx=1\r\n[]\r\n[half\r\n")
            << QByteArray("[Other]\r\nnot a "
                          "key\r\nEmpty=\r\n=nameless\r\n\r\n[other]\r\nx=1\r\n\r\n[]\r\n[half\r\n\r\n")
            << E::LegacyUtf8;
        QTest::newRow("UTF-8 mark") << "\xEF\xBB\xBF" + canonical << "\xEF\xBB\xBF" + canonical << E::Utf8Bom;
        // A file holding only the mark gets the mark back, so an empty marked file keeps its
        // encoding.
        QTest::newRow("UTF-8 mark only")
            << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF") << E::Utf8Bom;
        QTest::newRow("UTF-16 LE") << utf16(QString::fromLatin1(canonical), QStringEncoder::Utf16LE)
                                   << utf16(QString::fromLatin1(canonical), QStringEncoder::Utf16LE)
                                   << E::Utf16LE;
        QTest::newRow("UTF-16 BE") << utf16(QString::fromLatin1(canonical), QStringEncoder::Utf16BE)
                                   << utf16(QString::fromLatin1(canonical), QStringEncoder::Utf16BE)
                                   << E::Utf16BE;
        QTest::newRow("legacy UTF-8 text")
            << QByteArray("[P]\r\nFontName=Caf\xC3\xA9\r\n\r\n")
            << QByteArray("[P]\r\nFontName=Caf\xC3\xA9\r\n\r\n") << E::LegacyUtf8;
        // These bytes are not valid UTF-8, so the file is taken as code-page text and written back
        // byte for byte.
        QTest::newRow("legacy code page text")
            << QByteArray("[P]\r\nFontName=Caf\xE9 \x80\r\n\r\n")
            << QByteArray("[P]\r\nFontName=Caf\xE9 \x80\r\n\r\n") << E::Legacy;
        // Broken input reads without a crash; what could not be decoded is not invented back.
        QTest::newRow("invalid UTF-8 after its mark")
            << QByteArray("\xEF\xBB\xBF[P]\r\nA=\xC3\x28\r\n")
            << QByteArray("\xEF\xBB\xBF[P]\r\nA=\xEF\xBF\xBD(\r\n\r\n") << E::Utf8Bom;
        // After the two-byte mark come "[P]" as three units and then one lone byte. That byte is
        // dropped, which leaves an empty section.
        QTest::newRow("odd UTF-16 length")
            << QByteArray("\xFF\xFE[\0P\0]\0x", 9)
            << utf16(QStringLiteral("[P]\r\n\r\n"), QStringEncoder::Utf16LE) << E::Utf16LE;
        // The first two bytes read as the UTF-16 LE mark. The rest decodes to NUL characters and a
        // lone "[" line before any section, which is dropped, so only the mark is written back.
        QTest::newRow("UTF-32 mark is not understood")
            << QByteArray("\xFF\xFE\0\0[\0\0\0", 8) << QByteArray("\xFF\xFE", 2) << E::Utf16LE;
        // The NUL characters are dropped from the line, leaving the value "1".
        QTest::newRow("NUL bytes") << QByteArray("[P]\r\nA=1\0\0\r\n", 12) << QByteArray("[P]\r\nA=1\r\n\r\n")
                                   << E::LegacyUtf8;
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        const IniFile ini = IniFile::fromBytes(bytes);
        QTEST(ini.encoding(), "encoding");
        QTEST(ini.toBytes(), "written");
    }

    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text"); // null: missing
        QTest::addColumn<int>("number");   // with -1 as the fallback
        // FontSize appears twice and the lookup finds the first one, 0x10. Empty has an empty
        // value, which readString returns as it is.
        const QByteArray file = "[Structure]\r\nFontName = Tahoma \r\nFontSize=0x10\r\nColor=nothing\r\n"
                                "Hex=0XFF000005\r\nFontSize=99\r\nEmpty=\r\n[Window]\r\nTop=-8\r\n";
        QTest::newRow("string, trimmed") << file << "Structure"
                                         << "FontName"
                                         << "Tahoma" << -1;
        QTest::newRow("any letter case") << file << "STRUCTURE"
                                         << "fontname"
                                         << "Tahoma" << -1;
        QTest::newRow("hexadecimal, first of two") << file << "Structure"
                                                   << "FontSize"
                                                   << "0x10" << 16;
        // 0XFF000005 is 4278190085, which does not fit a signed 32-bit value. Read as a bit
        // pattern it is 4278190085 - 4294967296 = -16777211.
        QTest::newRow("hexadecimal system colour") << file << "structure"
                                                   << "HEX"
                                                   << "0XFF000005" << -16777211;
        // Text that does not parse gives readInteger's fallback, while readString still returns
        // the text unchanged.
        QTest::newRow("not a number") << file << "Structure"
                                      << "Color"
                                      << "nothing" << -1;
        QTest::newRow("empty value") << file << "Structure"
                                     << "Empty"
                                     << "" << -1;
        QTest::newRow("negative") << file << "Window"
                                  << "Top"
                                  << "-8" << -8;
        // A missing key, a missing section, or a key that lives only in another section gives the
        // fallback from both readers.
        QTest::newRow("missing key") << file << "Window"
                                     << "Left" << QString() << -1;
        QTest::newRow("missing section") << file << "Preview"
                                         << "FontName" << QString() << -1;
        QTest::newRow("key in another section") << file << "Window"
                                                << "FontName" << QString() << -1;
        QTest::newRow("UTF-16") << utf16(QStringLiteral("[A]\r\nB=0x20\r\n"), QStringEncoder::Utf16BE) << "a"
                                << "b"
                                << "0x20" << 32;
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const IniFile ini = IniFile::fromBytes(bytes);
        const QString read = ini.readString(section, key, QStringLiteral("<none>"));
        QCOMPARE(read, text.isNull() ? QStringLiteral("<none>") : text);
        QTEST(int(ini.readInteger(section, key, -1)), "number");
    }

    void parseInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        // Decimal text may carry one sign and must fit a signed 32-bit integer. Hex text takes a
        // 0x prefix, no sign and up to eight digits, and its bits are read as a signed value, so
        // 0xFFFFFFFF gives -1.
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("plus sign") << "+12" << true << 12;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Decimal overflow is refused rather than wrapped: 2147483648 is one past the largest
        // value.
        QTest::newRow("one past largest") << "2147483648" << false << 0;
        QTest::newRow("huge") << "99999999999999999999999" << false << 0;
        QTest::newRow("hex lower case") << "0xff" << true << 255;
        QTest::newRow("hex all bits") << "0xFFFFFFFF" << true << -1;
        QTest::newRow("hex nine digits") << "0x1FFFFFFFF" << false << 0;
        QTest::newRow("hex prefix only") << "0x" << false << 0;
        QTest::newRow("hex with sign") << "0x-1" << false << 0;
        QTest::newRow("hex with garbage") << "0x1G" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing letters") << "12px" << false << 0;
        QTest::newRow("inner blank") << "1 2" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        // Only ASCII digits count, so digits from other scripts are refused.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << 0;
    }
    void parseInteger() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<qint32> parsed = IniFile::parseInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QTEST(int(*parsed), "value");
    }

    // Values replace their key in place; new keys go to the end of their section, new sections to
    // the end of the file; the file keeps its encoding.
    void write_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written");
        // A fresh file gets its sections in the order they are first written: Structure, then
        // Window.
        QTest::newRow("new file") << QByteArray()
                                  << QByteArray("[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\n\r\n"
                                                "[Window]\r\nTop=-8\r\n\r\n");
        // Existing keys and sections are matched regardless of letter case and keep their
        // spelling. The value is replaced where it stands, so 0x0C becomes 12.
        QTest::newRow("replaced in place, other keys kept")
            << QByteArray(
                   "[window]\r\nTOP=5\r\nKeep=me\r\n[Structure]\r\nfontsize=0x0C\r\nFontName=Arial\r\n")
            << QByteArray("[window]\r\nTOP=-8\r\nKeep=me\r\n\r\n[Structure]\r\nfontsize=12\r\nFontName="
                          "Tahoma\r\n\r\n");
        QTest::newRow("appended to the section")
            << QByteArray("[Structure]\r\nColor=1\r\n[Other]\r\nA=b\r\n")
            << QByteArray(
                   "[Structure]\r\nColor=1\r\nFontName=Tahoma\r\nFontSize=12\r\n\r\n[Other]\r\nA=b\r\n\r\n"
                   "[Window]\r\nTop=-8\r\n\r\n");
        // A line "Top" without '=' is not taken as the key, so the new Top=-8 is added after it.
        QTest::newRow("stray line of the same name is not the key")
            << QByteArray("[Window]\r\nTop\r\n")
            << QByteArray(
                   "[Window]\r\nTop\r\nTop=-8\r\n\r\n[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\n\r\n");
        QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBF[Window]\r\nTop=1\r\n")
                                         << QByteArray("\xEF\xBB\xBF[Window]\r\nTop=-8\r\n\r\n[Structure]\r\n"
                                                       "FontName=Tahoma\r\nFontSize=12\r\n\r\n");
    }
    void write() {
        QFETCH(QByteArray, bytes);
        IniFile ini = IniFile::fromBytes(bytes);
        ini.writeString(QStringLiteral("Structure"), QStringLiteral("FontName"), QStringLiteral("Tahoma"));
        ini.writeInteger(QStringLiteral("Structure"), QStringLiteral("FontSize"), 12);
        ini.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), -8);
        QTEST(ini.toBytes(), "written");
        // The written value is found again when the names are given in another letter case.
        QCOMPARE(ini.readInteger(QStringLiteral("window"), QStringLiteral("top"), 0), -8);
    }

    // Text read as code-page bytes is written back in the same code page. The first added
    // character has a byte there, and each character the code page lacks becomes a single '?'.
    void legacyTextWrittenInItsCodePage() {
        IniFile ini = IniFile::fromBytes("[P]\r\nA=\xE9\r\n");
        QCOMPARE(ini.readString(QStringLiteral("P"), QStringLiteral("A"), {}), QString::fromUtf8("\u00e9"));
        ini.writeString(QStringLiteral("P"), QStringLiteral("B"),
                        QString::fromUtf8("\u20ac \u0105 \U0001F600"));
        QCOMPARE(ini.toBytes(), QByteArray("[P]\r\nA=\xE9\r\nB=\x80 ? ?\r\n\r\n"));
    }

    void files() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Nodrix.ini"));
        // A missing file reads as an empty IniFile rather than failing.
        IniFile missing = IniFile::readFile(path);
        QCOMPARE(missing.toBytes(), QByteArray());

        missing.writeInteger(QStringLiteral("Window"), QStringLiteral("Top"), 3);
        missing.writeFile(path);
        QCOMPARE(fileBytes(path), QByteArray("[Window]\r\nTop=3\r\n\r\n"));
        QCOMPARE(IniFile::readFile(path).readInteger(QStringLiteral("Window"), QStringLiteral("Top"), 0), 3);
        // The settings file is the only file left in the folder, so writing leaves nothing extra
        // beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Nodrix.ini")});
    }

    // A failed read or write names the file and the reason, and leaves the old file as it was.
    void fileFailures_data() {
        QTest::addColumn<QString>("target"); // relative to a temporary folder
        QTest::addColumn<bool>("reading");
        // A folder with the target's name makes both reading and writing fail.
        QTest::newRow("write into a missing folder") << "missing/Nodrix.ini" << false;
        QTest::newRow("write over a folder") << "folder" << false;
        QTest::newRow("read a folder") << "folder" << true;
    }
    void fileFailures() {
        QFETCH(QString, target);
        QFETCH(bool, reading);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString path = folder.filePath(target);
        try {
            if (reading)
                IniFile::readFile(path);
            else
                IniFile::fromBytes(canonical).writeFile(path);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            // The message quotes the path with native separators and ends that sentence with a
            // period.
            const QString named = u'"' + QDir::toNativeSeparators(path) + QStringLiteral("\".");
            QVERIFY2(failure.text().contains(named), qPrintable(failure.text()));
            QVERIFY2(failure.text().size() > failure.text().indexOf(named) + named.size() + 3,
                     qPrintable(failure.text())); // a reason follows
        }
        // After the failure the folder is still a folder, and no file was created in the temporary
        // folder.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("folder"))).isDir());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
