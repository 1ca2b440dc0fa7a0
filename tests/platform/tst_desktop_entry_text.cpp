/*
 * Checks the text builders for freedesktop.org desktop integration: escaping of Exec arguments and
 * entry values, the application and launcher entries, the shared-mime-info package, and the edit
 * of a default-applications list. medType supplies a program path with a blank and a description
 * with XML special characters, so quoting and escaping are both exercised. The last test feeds the
 * package to update-mime-database when it is on the path and reads the resulting globs2.
 */
#include "platform/desktop_entry_text.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

FileTypeRegistration medType() {
    FileTypeRegistration type;
    // The blank in the path and the <, > and & in the description exercise quoting and XML
    // escaping.
    type.programPath = QStringLiteral("/opt/My Apps/Nodrix");
    type.extension = QStringLiteral("med");
    type.contentType = QStringLiteral("text/NodrixOutlinery");
    type.description = QStringLiteral("Nodrix <Outlinery> & co");
    type.programName = QStringLiteral("Nodrix");
    type.comment = QStringLiteral("Plans, brain maps");
    return type;
}

QStringList lines(const QByteArray& entry) {
    // Splits on line feeds only, so each entry line can be matched whole.
    return QString::fromUtf8(entry).split(u'\n');
}

} // namespace

class TestDesktopEntryText : public QObject {
    Q_OBJECT
private slots:
    // What a desktop reads back from an Exec argument must be the path exactly.
    void execArgument_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/opt/Nodrix/Nodrix"
                               << "\"/opt/Nodrix/Nodrix\"";
        QTest::newRow("blanks") << "/home/a b/Nodrix"
                                << "\"/home/a b/Nodrix\"";
        // Quote, dollar and backtick each get a backslash inside the quotes, and that backslash is
        // escaped again as an entry value, so each reads as two backslashes.
        QTest::newRow("quote, dollar, backtick") << "/x/\"$`/N"
                                                 << "\"/x/\\\\\"\\\\$\\\\`/N\"";
        // A backslash is doubled for the argument and doubled again for the entry value, giving
        // four.
        QTest::newRow("backslash") << "/x\\y/N"
                                   << "\"/x\\\\\\\\y/N\"";
        // Percent is doubled so it is not read as a field code.
        QTest::newRow("percent") << "/100%/N"
                                 << "\"/100%%/N\"";
        // A line break is written as a backslash followed by n.
        QTest::newRow("line break") << "/a\nb/N"
                                    << "\"/a\\nb/N\"";
    }

    void execArgument() {
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(desktopExecArgument(path), written);
    }

    void entryValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Nodrix - Outlinery"
                               << "Nodrix - Outlinery";
        // A leading blank becomes backslash s, so reading the value back does not trim it.
        QTest::newRow("leading blank") << " x"
                                       << "\\sx";
        QTest::newRow("control characters") << "a\tb\rc\nd\\"
                                            << "a\\tb\\rc\\nd\\\\";
    }

    void entryValue() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(desktopEntryValue(text), written);
    }

    void applicationEntryOpensTheFile() {
        const QStringList entry = lines(applicationEntry(medType(), QStringLiteral("Nodrix")));
        QCOMPARE(entry.first(), "[Desktop Entry]");
        QVERIFY(entry.contains("Type=Application"));
        // The %f field code hands one opened file to the program.
        QVERIFY(entry.contains("Exec=\"/opt/My Apps/Nodrix\" %f"));
        QVERIFY(entry.contains("MimeType=text/NodrixOutlinery;"));
        QVERIFY(entry.contains("Icon=Nodrix"));
        QVERIFY(entry.contains("Comment=Plans, brain maps"));
    }

    void launcherStartsTheProgramAlone() {
        // The fields are target, comment and name, in that order, as the checks below show; the
        // second argument becomes the Icon.
        const QStringList entry = lines(
            launcherEntry({"/opt/Nodrix/Nodrix", "Create structured data", "Outlinery - Nodrix"}, "Nodrix"));
        QVERIFY(entry.contains("Exec=\"/opt/Nodrix/Nodrix\""));
        QVERIFY(entry.contains("Name=Outlinery - Nodrix"));
        QVERIFY(entry.contains("Comment=Create structured data"));
        QVERIFY(entry.contains("Icon=Nodrix"));
    }

    void mimePackage() {
        QXmlStreamReader xml(mimePackageXml(medType()));
        QMap<QString, QXmlStreamAttributes> elements;
        QString comment;
        QString namespaceUri;
        // Records the namespace of the first element only, and the attributes of each element by
        // name, a later element of the same name replacing an earlier one.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (namespaceUri.isEmpty())
                namespaceUri = xml.namespaceUri().toString();
            elements.insert(xml.name().toString(), xml.attributes());
            if (xml.name() == u"comment")
                comment = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(namespaceUri, "http://www.freedesktop.org/standards/shared-mime-info");
        QCOMPARE(elements.value("mime-type").value("type").toString(), "text/NodrixOutlinery");
        // The description comes back with <, > and & intact, so the package escaped them.
        QCOMPARE(comment, "Nodrix <Outlinery> & co");
        QCOMPARE(elements.value("glob").value("pattern").toString(), "*.med");
        QCOMPARE(elements.value("icon").value("name").toString(), "text-NodrixOutlinery");
    }

    void defaultApplication_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Without a file, both groups are created, each listing the program.
        QTest::newRow("no file yet") << ""
                                     << "[Default Applications]\ntext/NodrixOutlinery=Nodrix.desktop;\n\n"
                                        "[Added Associations]\ntext/NodrixOutlinery=Nodrix.desktop;\n";
        // The program's line is added at the top of the existing group, and other types stay.
        QTest::newRow("other types stay")
            << "[Default Applications]\ntext/plain=vim.desktop;\n"
            << "[Default Applications]\ntext/NodrixOutlinery=Nodrix.desktop;\ntext/plain=vim.desktop;\n\n"
               "[Added Associations]\ntext/NodrixOutlinery=Nodrix.desktop;\n";
        // Blanks around = are accepted, the program moves to the front once, every list ends with
        // a semicolon, and the CRLF group header is kept as it was.
        QTest::newRow("the program goes first, once")
            << "[Added Associations]\ntext/NodrixOutlinery = other.desktop;Nodrix.desktop\n"
               "[Default Applications]\r\ntext/NodrixOutlinery=other.desktop\n"
            << "[Added Associations]\ntext/NodrixOutlinery=Nodrix.desktop;other.desktop;\n"
               "[Default Applications]\r\ntext/NodrixOutlinery=Nodrix.desktop;other.desktop;\n";
    }

    void defaultApplication() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(QString::fromUtf8(
                     withDefaultApplication(before.toUtf8(), "text/NodrixOutlinery", "Nodrix.desktop")),
                 after);
    }

    // The MIME database tool accepts the package, and its glob outweighs the stock "*.med" type.
    void mimeDatabaseTakesThePackage() {
        const QString tool = QStandardPaths::findExecutable("update-mime-database");
        // Skips rather than fails where the tool is absent.
        if (tool.isEmpty())
            QSKIP("update-mime-database is not installed");
        QTemporaryDir data;
        QDir(data.path()).mkpath("mime/packages");
        QFile package(data.filePath("mime/packages/Nodrix.xml"));
        QVERIFY(package.open(QIODevice::WriteOnly));
        package.write(mimePackageXml(medType()));
        package.close();
        QProcess process;
        process.start(tool, {data.filePath("mime")});
        // Waits up to sixty seconds for the tool to finish.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QFile globs(data.filePath("mime/globs2"));
        QVERIFY(globs.open(QIODevice::ReadOnly));
        // globs2 lines read weight:type:pattern, so the package's glob must be listed with weight
        // 80.
        QVERIFY(globs.readAll().contains("80:text/NodrixOutlinery:*.med"));
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntryText)
#include "tst_desktop_entry_text.moc"
