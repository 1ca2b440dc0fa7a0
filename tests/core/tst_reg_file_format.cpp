/*
 * Checks the .reg text format in both directions: writeRegFile turns a RegistryHive into bytes,
 * and readRegFile parses bytes back into a hive for one root, here HKEY_CURRENT_USER. The
 * data-driven round trip builds a hive holding one value, writes it and reads it back, then
 * requires the same value and the same bytes on a second write. Fixed-text tests pin the exact
 * output and the reading of an exported file with UTF-16, CR LF, comments and continued lines.
 * Damaged input must throw a Failure whose text names both the file and the line.
 */
#include "core/failure.h"
#include "core/reg_file_format.h"

#include <QTest>

namespace {

const QString kUser = QStringLiteral("HKEY_CURRENT_USER");
// Passed to readRegFile as the file's path; the broken-file tests expect it to appear inside the
// failure text.
const QString kFile = QStringLiteral("/hives/HKEY_CURRENT_USER.reg");

// Writes the hive and reads the bytes back under the same root and path, so a loss in either
// direction shows up as a difference.
RegistryHive roundTrip(const RegistryHive& hive) {
    return readRegFile(writeRegFile(hive), kUser, kFile);
}

} // namespace

class TestRegFileFormat : public QObject {
    Q_OBJECT
private slots:
    // One row per value: isDword picks Dword and uses number, otherwise the String type uses text;
    // the unused column stays empty or 0, so comparing both columns still holds.
    void valuesRoundTrip_data() {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDword");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("number");
        QTest::newRow("plain string") << "Software\\Nodrix"
                                      << "Structure-FontName" << false << "Tahoma" << 0u;
        // An empty name stands for the key's default value; the trailing backslash checks that
        // escaping does not swallow the closing quote.
        QTest::newRow("quotes and backslashes")
            << "Software\\Classes\\Nodrix.Outlinery.med\\shell\\open\\command"
            << "" << false << "\"Nodrix.exe\" \"%1\" C:\\end\\" << 0u;
        QTest::newRow("unicode") << "Software\\Ţări\\日本"
                                 << "Ñame ✓" << false << "Grüße, ţară, 日本語 😀" << 0u;
        QTest::newRow("line breaks") << "Software\\Nodrix"
                                     << "Multi" << false << "one\r\ntwo\nthree" << 0u;
        // Found by fuzzing: a leading U+FEFF was taken for a byte-order mark and dropped.
        QTest::newRow("line break after a leading U+FEFF")
            << "Software\\Nodrix"
            << "Mark" << false << QStringView(u"\uFEFFa\nb").toString() << 0u;
        QTest::newRow("empty string") << "Software\\Nodrix"
                                      << "Empty" << false << "" << 0u;
        QTest::newRow("default value") << "Software\\Classes\\.med"
                                       << "" << false << "Nodrix.Outlinery.med" << 0u;
        QTest::newRow("quoted name") << "Software\\Nodrix"
                                     << "a \"b\" \\c" << false << "x" << 0u;
        QTest::newRow("dword") << "Software\\Nodrix"
                               << "Window-Top" << true << "" << 12u;
        QTest::newRow("dword system colour") << "Software\\Nodrix"
                                             << "Preview-Color" << true << "" << 0xFF000005u;
        // All 32 bits set checks that the eight hex digits carry no sign and do not overflow.
        QTest::newRow("dword all bits") << "Software\\Nodrix"
                                        << "Window-Left" << true << "" << 0xFFFFFFFFu;
        // An empty key path puts the value on the root key itself, with no subkey named.
        QTest::newRow("value of the root key") << ""
                                               << "Top" << false << "root value" << 0u;
    }

    void valuesRoundTrip() {
        QFETCH(QString, keyPath);
        QFETCH(QString, name);
        QFETCH(bool, isDword);
        QFETCH(QString, text);
        QFETCH(uint, number);
        RegistryHive hive(kUser);
        const QStringList path = RegistryHive::splitPath(keyPath);
        hive.findOrCreate(path).setValue(
            {name, isDword ? RegistryValue::Type::Dword : RegistryValue::Type::String, text, number});

        const RegistryHive read = roundTrip(hive);
        // Keys and values are found whatever the case of the name asked for.
        const RegistryNode* node = read.find(RegistryHive::splitPath(keyPath.toUpper()));
        QVERIFY(node);
        // The lower-cased name must still find the value, while the stored name keeps its original
        // spelling, as the next check requires.
        const RegistryValue* value = node->value(name.toLower());
        QVERIFY(value);
        QCOMPARE(value->name, name);
        QCOMPARE(value->type, isDword ? RegistryValue::Type::Dword : RegistryValue::Type::String);
        QCOMPARE(value->text, text);
        QCOMPARE(value->number, number);
        // Rewriting what was read must give the same bytes, so reading keeps everything that
        // writing uses.
        QCOMPARE(writeRegFile(read), writeRegFile(hive));
    }

    // Pins the exact output: the header and a blank line, an empty section of its own for each
    // intermediate key such as Software, @ for the default value, a backslash before a quote or a
    // backslash, a dword as eight lower-case hex digits, and a blank line after every section.
    // Nodrix comes out before Classes although it sorts after it, so here sections follow the
    // order in which the keys were created.
    void writesTheEditorsText() {
        RegistryHive hive(kUser);
        RegistryNode& nodrix = hive.findOrCreate({"Software", "Nodrix"});
        nodrix.setValue({"", RegistryValue::Type::String, "default", 0});
        nodrix.setValue({"Structure-FontName", RegistryValue::Type::String, "Tah\"oma\\", 0});
        nodrix.setValue({"Window-Top", RegistryValue::Type::Dword, {}, 12});
        hive.findOrCreate({"Software", "Classes", "Nodrix.Outlinery.med", "shell"});
        QCOMPARE(QString::fromUtf8(writeRegFile(hive)),
                 QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Nodrix]\n"
                                "@=\"default\"\n"
                                "\"Structure-FontName\"=\"Tah\\\"oma\\\\\"\n"
                                "\"Window-Top\"=dword:0000000c\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Classes]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Classes\\"
                                "Nodrix.Outlinery.med]\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Classes\\"
                                "Nodrix.Outlinery.med\\shell]\n\n"));
    }

    // The first key's trailing backslash and the second key's different case both lead to the same
    // node, which is why the root has a single child and all three values sit on Nodrix.
    void readsAFileOfTheRegistryEditor() {
        // UTF-16LE with a byte-order mark, CR LF, comments, a hex(1) string continued over lines,
        // a key repeated in another spelling.
        const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                            "; exported\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Nodrix\\]\r\n"
                                            "\"Name\"=\"Tahoma\"\r\n"
                                            "\"Lines\"=hex(1):61,00,0d,00,0a,00,\\\r\n"
                                            "  62,00,00,00\r\n"
                                            "[hkey_current_user\\SOFTWARE\\nodrix]\r\n"
                                            "\"Size\"=dword:00000010\r\n");
        // FF FE, then the QString's UTF-16 units as they lie in memory, which matches UTF-16LE on
        // a little-endian machine.
        QByteArray bytes("\xff\xfe");
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        const RegistryHive hive = readRegFile(bytes, kUser, kFile);
        const RegistryNode* node = hive.find({"Software", "Nodrix"});
        QVERIFY(node);
        // The node keeps the spelling of its first header, not the later lower-case one.
        QCOMPARE(node->name, QStringLiteral("Nodrix"));
        QCOMPARE(node->value("Name")->text, QStringLiteral("Tahoma"));
        QCOMPARE(node->value("Lines")->text, QStringLiteral("a\r\nb"));
        // Dword digits are hexadecimal, so 00000010 reads as 16.
        QCOMPARE(node->value("Size")->number, 16u);
        QCOMPARE(hive.root().children.size(), size_t(1));
    }

    // No bytes at all give an empty hive, whereas any non-empty input without the full header
    // fails, as the broken-file rows show.
    void emptyFileIsAnEmptyHive() {
        const RegistryHive hive = readRegFile({}, kUser, kFile);
        QVERIFY(hive.root().children.empty());
        QVERIFY(hive.root().values.empty());
    }

    void brokenFileNamesFileAndLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        const QByteArray header = "Windows Registry Editor Version 5.00\n\n";
        QTest::newRow("no header") << QByteArray("[HKEY_CURRENT_USER\\Software]\n") << "at line 1:";
        QTest::newRow("truncated header") << QByteArray("Windows Registry Ed") << "at line 1:";
        QTest::newRow("value before any key") << header + "\"a\"=\"b\"\n"
                                              << "at line 3:";
        QTest::newRow("unclosed key") << header + "[HKEY_CURRENT_USER\\Software\n"
                                      << "at line 3:";
        // Only keys under the hive's own root are accepted; HKEY_LOCAL_MACHINE is refused here.
        QTest::newRow("key of another root") << header + "[HKEY_LOCAL_MACHINE\\Software]\n"
                                             << "at line 3:";
        // Removal entries, a key written with [- or a value written as =-, are rejected rather
        // than applied, and so are binary hex: values.
        QTest::newRow("key removal") << header + "[-HKEY_CURRENT_USER\\Software]\n"
                                     << "at line 3:";
        QTest::newRow("missing closing quote") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=\"b\n"
                                               << "at line 4:";
        QTest::newRow("unknown escape") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=\"b\\n\"\n"
                                        << "at line 4:";
        QTest::newRow("text after the string") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=\"b\" x\n"
                                               << "at line 4:";
        QTest::newRow("missing equals sign") << header + "[HKEY_CURRENT_USER\\S]\n\"a\" \"b\"\n"
                                             << "at line 4:";
        QTest::newRow("bad dword") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=dword:12345678x\n"
                                   << "at line 4:";
        // Nine hex digits exceed 32 bits and fail, just as a stray character after eight digits
        // does.
        QTest::newRow("long dword") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=dword:123456789\n"
                                    << "at line 4:";
        QTest::newRow("binary value") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=hex:01,02\n"
                                      << "at line 4:";
        QTest::newRow("value removal") << header + "[HKEY_CURRENT_USER\\S]\n\"a\"=-\n"
                                       << "at line 4:";
        // Invalid UTF-8 is reported without a line number, so only the file and the words not
        // UTF-8 are checked.
        QTest::newRow("not UTF-8") << header + "[HKEY_CURRENT_USER\\S\xff]\n"
                                   << "not UTF-8";
    }

    void brokenFileNamesFileAndLine() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        try {
            readRegFile(bytes, kUser, kFile);
            // Reached only when readRegFile returned without throwing.
            QFAIL("a damaged file was accepted");
        } catch (const Failure& failure) {
            QVERIFY2(failure.text().contains(kFile), qPrintable(failure.text()));
            QVERIFY2(failure.text().contains(where), qPrintable(failure.text()));
        }
    }
};

// The appless main creates no application object, so the format functions must work without one.
QTEST_APPLESS_MAIN(TestRegFileFormat)
#include "tst_reg_file_format.moc"
