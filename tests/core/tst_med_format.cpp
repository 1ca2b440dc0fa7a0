/*
 * Checks the .med outline format. Writing must give exact bytes. Reading must accept several
 * encodings and line ends, and must turn leading blanks into depth. A bad level or a NUL gives a
 * partial load with a message, while broken UTF-8 or UTF-16 and unopenable files throw Failure.
 * Expected outlines are written as "depth|text" strings, built through OutlineBuilder and compared
 * through the writer's bytes, so every read check rests on writesTheWorkedExample holding. File
 * tests work in a fresh temporary folder each, and FullDevice plays a full disk to show that a
 * refused write is reported.
 */
#include "core/failure.h"
#include "core/med_format.h"
#include "core/outline_builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outlines in tests are written as lines of "depth|text" for brevity; `canonical` turns that into
// the bytes the writer gives (itself checked byte for byte against the worked example).
Outline outlineFrom(const QStringList& lines) {
    OutlineBuilder builder;
    for (const QString& line : lines) {
        // Only the first bar splits the line, so the text may hold further bars; "2|Buy seeds"
        // gives depth 2 and text "Buy seeds".
        const qsizetype bar = line.indexOf(u'|');
        builder.append(line.left(bar).toInt(), line.mid(bar + 1));
    }
    return builder.finish();
}

QByteArray canonical(const QStringList& lines) {
    return medBytes(outlineFrom(lines));
}

// The mark, then one line per node with one tab per level and CR LF after every line, the last one
// included.
const QByteArray WorkedExample = "\xEF\xBB\xBF"
                                 "Projects\r\n\tGarden\r\n\t\tBuy seeds\r\n\tKitchen\r\nIdeas\r\n";
// The same outline as depth|text lines; every equivalent encoding in reads_data must read back to
// it.
const QStringList WorkedOutline{"0|Projects", "1|Garden", "2|Buy seeds", "1|Kitchen", "0|Ideas"};

// Builds UTF-16 bytes by hand, code unit by code unit after the matching byte order mark, so rows
// can hold any unit, lone surrogates and NULs included, without going through a codec.
QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        // Splits the 16-bit unit into its two bytes; U+0104 gives 0x01 and 0x04, written 04 01 in
        // little endian and 01 04 in big endian.
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

// An unopenable file reads as "<missing>", which no expected content equals, so a vanished file
// fails the comparison instead of matching an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE return only from this helper: a failed write marks the test failed, but the
// caller still runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A device that takes `room` bytes and refuses the rest, like a full disk.
class FullDevice : public QBuffer {
public:
    // Opened for writing at construction so it can be handed straight to writeMed.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    // All or nothing: a write larger than the room left fails with -1 and stores nothing, while a
    // smaller one uses up room; with room 1000, a 600-byte write succeeds and a second 600-byte
    // write fails.
    qint64 writeData(const char* data, qint64 length) override {
        if (length > m_room)
            return -1;
        m_room -= length;
        return QBuffer::writeData(data, length);
    }

private:
    qint64 m_room;
};

} // namespace

class TestMedFormat : public QObject {
    Q_OBJECT

private slots:
    // Every other check here compares through medBytes, so this byte-exact check underpins them
    // all.
    void writesTheWorkedExample() {
        QCOMPARE(medBytes(outlineFrom(WorkedOutline)), WorkedExample);
        QCOMPARE(medBytes(Outline()), QByteArray()); // no mark, not a byte
    }

    // Each row gives raw bytes, the outline expected back and the failure text; an empty failure
    // means a full load, and rows with a failure still expect the lines before the problem.
    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("failure");
        const QString ok;
        QTest::newRow("worked example") << WorkedExample << WorkedOutline << ok;
        QTest::newRow("lone LF") << QByteArray(
                                        "\xEF\xBB\xBFProjects\n\tGarden\n\t\tBuy seeds\n\tKitchen\nIdeas")
                                 << WorkedOutline << ok;
        QTest::newRow("lone CR") << QByteArray(
                                        "\xEF\xBB\xBFProjects\r\tGarden\r\t\tBuy seeds\r\tKitchen\rIdeas\r")
                                 << WorkedOutline << ok;
        // CR LF is one break and a lone CR or LF is one each: after "\tb" come CR, CR LF and LF,
        // giving two empty top-level lines, and the final break adds no line of its own.
        QTest::newRow("mixed ends") << QByteArray("a\r\n\tb\r\r\n\n") << QStringList{"0|a", "1|b", "0|", "0|"}
                                    << ok;
        QTest::newRow("blank lines") << QByteArray("a\r\n\r\nb") << QStringList{"0|a", "0|", "0|b"} << ok;
        QTest::newRow("empty file") << QByteArray() << QStringList() << ok;
        QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF") << QStringList() << ok;
        // A lone break ends one empty line, so unlike the empty file this gives one node.
        QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{"0|"} << ok;
        // Spaces and tabs each count one level in any mix, so "\t \td" is three levels deep.
        QTest::newRow("blanks in any mix")
            << QByteArray("a\n b\n \tc\n\t \td\n  e") << QStringList{"0|a", "1|b", "2|c", "3|d", "2|e"} << ok;
        // Only leading blanks are depth; blanks inside and at the end of a line stay in its text.
        QTest::newRow("inner and trailing blanks kept")
            << QByteArray("a  b \t\r\n\tc ") << QStringList{"0|a  b \t", "1|c "} << ok;
        // The first line's indent is ignored and it goes to depth 0; later lines keep their own
        // one-tab indent, so b and c become its children.
        QTest::newRow("first line indented")
            << QByteArray("\t\ta\n\tb\n\tc") << QStringList{"0|a", "1|b", "1|c"} << ok;
        // A line of blanks only is an empty node as deep as its blank count: three spaces below c
        // at depth 2 give an empty node at depth 3.
        QTest::newRow("line of three blanks")
            << QByteArray("a\n\tb\n\t\tc\n   ") << QStringList{"0|a", "1|b", "2|c", "3|"} << ok;
        // Going up several levels at once is allowed; only going down is held to one step.
        QTest::newRow("several levels up") << QByteArray("a\n\tb\n\t\tc\n\t\t\td\ne")
                                           << QStringList{"0|a", "1|b", "2|c", "3|d", "0|e"} << ok;
        // b's two tabs after a at depth 0 would go down two levels at once, so loading stops
        // before b and c is never read.
        QTest::newRow("level jump")
            << QByteArray("\t\ta\r\n\t\tb\r\nc") << QStringList{"0|a"}
            << "Invalid level (2) for item \"b\". Only the lines before it were loaded.";
        // Spaces count one level each here too, so two spaces after a top-level line fail the same
        // way.
        QTest::newRow("level jump later")
            << QByteArray("\xEF\xBB\xBFProjects\r\n  Garden\r\n    Buy seeds\r\n")
            << QStringList{"0|Projects"}
            << "Invalid level (2) for item \"Garden\". Only the lines before it were loaded.";
        // A NUL ends the text; text after it is reported by the line the NUL is on.
        const QString nulOn2 = "A NUL character on line 2 ends the text: everything after it was not loaded.";
        QTest::newRow("NUL ends the text")
            << QByteArray("a\n\tb\0\n\t\t\t\tc", 11) << QStringList{"0|a", "1|b"} << nulOn2;
        QTest::newRow("NUL, CR LF counted once")
            << QByteArray("a\r\n\tb\0x", 7) << QStringList{"0|a", "1|b"} << nulOn2;
        // The invalid bytes after the NUL cause no decoding failure; only the NUL is reported.
        QTest::newRow("NUL after the mark") << QByteArray("\xEF\xBB\xBF"
                                                          "a\0\xFF\xFE",
                                                          7)
                                            << QStringList{"0|a"}
                                            << "A NUL character on line 1 ends the text: everything after "
                                               "it was not loaded.";
        // Without a mark, a byte that is not valid UTF-8 makes the text read as Windows-1252, and
        // the NUL is found the same way.
        QTest::newRow("NUL in Windows-1252")
            << QByteArray("caf\xE9\n\tx\0y", 9) << QStringList{QString::fromUtf8("0|café"), "1|x"} << nulOn2;
        // NULs that only follow the last break are not reported, and the load counts as full.
        QTest::newRow("only NULs after the NUL")
            << QByteArray("a\n\tb\n\0\0\0", 8) << QStringList{"0|a", "1|b"} << ok;
        // A bad level before the NUL is the failure reported, and the NUL is not mentioned.
        QTest::newRow("level jump before the NUL")
            << QByteArray("a\n\t\tb\0c", 7) << QStringList{"0|a"}
            << "Invalid level (2) for item \"b\". Only the lines before it were loaded.";
        // Without a mark, text that is valid UTF-8 is read as UTF-8.
        QTest::newRow("UTF-8 without mark")
            << QByteArray("Ąžuolas\n\tΩμέγα 漢字") << QStringList{"0|Ąžuolas", "1|Ωμέγα 漢字"} << ok;
        // 0x80 and 0x9F become € and Ÿ, while the five bytes Windows-1252 leaves undefined come
        // through as the control characters of the same number.
        QTest::newRow("Windows-1252 without mark")
            << QByteArray("caf\xE9 \x80\n\t\x81\x8D\x8F\x90\x9D \x9F")
            << QStringList{QString::fromUtf8("0|café €"),
                           QString::fromUtf16(u"1|\u0081\u008D\u008F\u0090\u009D Ÿ")}
            << ok;
        QTest::newRow("UTF-16 LE") << utf16(QStringLiteral("Ąžuolas\r\n\t漢字\n\t\tx"), true)
                                   << QStringList{"0|Ąžuolas", "1|漢字", "2|x"} << ok;
        QTest::newRow("UTF-16 BE") << utf16(QStringLiteral("Ωμέγα\r\tb"), false)
                                   << QStringList{"0|Ωμέγα", "1|b"} << ok;
        // Only the leading mark is taken off; a second U+FEFF right after it is part of the text.
        QTest::newRow("UTF-16 text beginning with U+FEFF")
            << utf16(QStringView(u"\uFEFFa\n\tb").toString(), true)
            << QStringList{QStringView(u"0|\uFEFFa").toString(), "1|b"} << ok;
        QTest::newRow("UTF-16 with NUL")
            << utf16(QString::fromUtf16(u"a\n\tb\0c", 6), true) << QStringList{"0|a", "1|b"} << nulOn2;
        // The surrogate pair before the NUL decodes normally, and the broken units after the NUL
        // raise no decoding failure.
        QTest::newRow("UTF-16 pair, then garbage after NUL")
            << utf16(QString::fromUtf16(u"\U0001F600\0", 3), true) + QByteArray("\x00\xD8\x01", 3)
            << QStringList{QString::fromUtf16(u"0|\U0001F600")}
            << "A NUL character on line 1 ends the text: everything after it was not loaded.";
    }
    // The outline is compared through the writer's bytes against the canonical form of the
    // expected lines, so a read that differs in any text or depth fails here.
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        const MedReadResult result = readMedBytes(bytes);
        QCOMPARE(medBytes(result.outline), canonical(expected));
        QCOMPARE(result.outline.nodeCount(), expected.size());
        // QTEST compares against the row's failure column, where an empty string means the read
        // reported nothing.
        QTEST(result.failure, "failure");
    }

    // Several scripts, an empty node, a trailing blank and a character outside the Basic
    // Multilingual Plane must survive write, read and write unchanged.
    void roundTrips() {
        const QStringList lines{"0|Ąžuolas ąčęėįšųūž", "1|Кириллица",  "2|Ωμέγα", "3|漢字 かな", "3|",
                                "1|trailing ",         "0|emoji 🙂", "1|x"};
        QByteArray bytes = canonical(lines);
        QCOMPARE(medBytes(readMedBytes(bytes).outline), bytes);
    }

    // Rows with a mark must decode strictly: overlong forms, surrogates and code points past
    // U+10FFFF are refused rather than replaced, as are UTF-16 with a lone surrogate or an odd
    // byte count.
    void brokenUtf8IsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("stray continuation") << QByteArray("\xEF\xBB\xBF"
                                                          "ok\n\x80");
        QTest::newRow("cut short") << QByteArray("\xEF\xBB\xBF"
                                                 "ok\n\xC4");
        QTest::newRow("overlong") << QByteArray("\xEF\xBB\xBF\xC0\xAF");
        QTest::newRow("surrogate") << QByteArray("\xEF\xBB\xBF\xED\xA0\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xEF\xBB\xBF\xF4\x90\x80\x80");
        // Given with a length because the UTF-16 bytes hold zeros.
        QTest::newRow("UTF-16 lone surrogate") << QByteArray("\xFF\xFEo\x00\x00\xD8k\x00", 8);
        QTest::newRow("UTF-16 odd last byte") << QByteArray("\xFE\xFF\x00o\x00", 5);
    }
    void brokenUtf8IsRefused() {
        QFETCH(QByteArray, bytes);
        try {
            // The name is only for the message, which must show it as an absolute native path
            // resolved against the current folder.
            readMedBytes(bytes, QStringLiteral("notes.med"));
            QFAIL("a broken file was read");
        } catch (const Failure& failure) {
            QVERIFY2(failure.text().contains(
                         QDir::toNativeSeparators(QDir::current().absoluteFilePath("notes.med"))),
                     qPrintable(failure.text()));
            // Matching up to the dash lets both the UTF-8 and the UTF-16 rows pass the same check.
            QVERIFY2(failure.text().contains("is not valid UTF-"), qPrintable(failure.text()));
        }
    }

    // A file on disk gets exactly the medBytes output, and reading it back restores the outline
    // with no failure.
    void readsAndWritesFiles() {
        QTemporaryDir folder;
        const QString path = folder.filePath("worked.med");
        writeMedFile(outlineFrom(WorkedOutline), path);
        QCOMPARE(fileBytes(path), WorkedExample);
        const MedReadResult result = readMedFile(path);
        QCOMPARE(medBytes(result.outline), WorkedExample);
        QVERIFY(result.failure.isEmpty());
        // An empty outline replaces the file with an empty one.
        writeMedFile(Outline(), path);
        QCOMPARE(fileBytes(path), QByteArray());
        QVERIFY(readMedFile(path).outline.isEmpty());
    }

    void brokenFixtureNamesTheFile() {
        const QString path = QStringLiteral(NODRIX_TEST_DATA "/broken_utf8.med");
        // This only proves something is thrown; the read is repeated below to look at the message,
        // which must name the file with native separators.
        QVERIFY_THROWS_EXCEPTION(Failure, readMedFile(path));
        try {
            readMedFile(path);
        } catch (const Failure& failure) {
            QVERIFY2(failure.text().contains(QDir::toNativeSeparators(path)), qPrintable(failure.text()));
        }
    }

    // An empty reason matches any message because contains("") is true, so the folder rows check
    // only the message start.
    void unreadableFilesFail_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.med"
                                 << "No such file or directory";
        QTest::newRow("a folder") << "folder.med"
                                  << "";
        QTest::newRow("below a file") << "file.med/x.med"
                                      << "";
    }
    void unreadableFilesFail() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // Every row gets the same setup, a folder named folder.med and a one-byte file named
        // file.med, so "file.med/x.med" lies below a file.
        QVERIFY(QDir(folder.path()).mkdir("folder.med"));
        writeBytes(folder.filePath("file.med"), "x");
        const QString path = folder.filePath(name);
        try {
            readMedFile(path);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            // The exact prefix, native path in quotes followed by a period and a space, must open
            // the message, with the reason after it.
            QVERIFY2(
                failure.text().startsWith("Cannot open file \"" + QDir::toNativeSeparators(path) + "\". "),
                qPrintable(failure.text()));
            QVERIFY2(failure.text().contains(reason), qPrintable(failure.text()));
        }
    }

    // The save goes through a temporary file: whatever stops it, the old file stays as it was.
    void failedSaveKeepsTheOldFile_data() {
        // Every row targets a path where the save cannot complete, while file.med in the same
        // folder holds old contents that must survive.
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder in the way") << "folder.med";
        QTest::newRow("a file in the way of the folder") << "file.med/x.med";
        // The file itself fits the system's name limit, its temporary sibling does not.
        QTest::newRow("no room for the temporary file") << QString(250, u'n') + ".med";
    }
    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("folder.med"));
        const QByteArray old = "\xEF\xBB\xBFold\r\n";
        writeBytes(folder.filePath("file.med"), old);
        const QString path = folder.filePath(name);
        // Only the long-name row creates its target first with the old bytes, so it can be checked
        // as left unchanged; the length cutoff just tells this row from the others.
        if (!QFile::exists(path) && name.size() > 200)
            writeBytes(path, old);
        try {
            writeMedFile(outlineFrom(WorkedOutline), path);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QVERIFY2(
                failure.text().startsWith("Cannot save file \"" + QDir::toNativeSeparators(path) + "\". "),
                qPrintable(failure.text()));
        }
        // file.med stands in the way for the second row, and in every row it must keep its old
        // bytes.
        QCOMPARE(fileBytes(folder.filePath("file.med")), old);
        if (name.size() > 200)
            QCOMPARE(fileBytes(path), old);
        // Only files are counted, not folder.med: one means file.med alone and two adds the
        // long-named target, so a leftover temporary file would raise the count.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(),
                 name.size() > 200 ? 2 : 1); // no leftovers
    }

    // 50000 lines of about fifty bytes each far exceed the 1000 bytes of room, so a refusal cannot
    // stay hidden in a buffer; the 16 MiB device takes everything and must hold exactly what
    // medBytes gives.
    void deviceRefusingBytesIsAFailure() {
        Outline big;
        for (int row = 0; row < 50000; ++row)
            big.insert(big.root(), row, u"a line of text long enough to fill the write buffer");
        FullDevice device(1000);
        QVERIFY(!writeMed(big, device));
        FullDevice roomy(1 << 24);
        QVERIFY(writeMed(big, roomy));
        QCOMPARE(roomy.data(), medBytes(big));
    }
};

QTEST_APPLESS_MAIN(TestMedFormat)
#include "tst_med_format.moc"
