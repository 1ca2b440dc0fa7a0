#include "platform/shell_target.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestShellTarget : public QObject {
    Q_OBJECT
private slots:
    void targets_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url"); // empty: nothing to open
        QTest::newRow("web address") << "https://example.org/a?b=c#d"
                                     << "https://example.org/a?b=c#d";
        // Percent escapes must stay encoded; the FullyEncoded comparison would show any decoding.
        QTest::newRow("search address kept encoded") << "http://www.google.com/search?q=R%26D%20%231%2B2"
                                                     << "http://www.google.com/search?q=R%26D%20%231%2B2";
        QTest::newRow("mail") << "mailto:someone@example.org"
                              << "mailto:someone@example.org";
        QTest::newRow("www") << "www.example.org/page"
                             << "http://www.example.org/page";
        QTest::newRow("blanks around") << "  https://example.org  "
                                       << "https://example.org";
        QTest::newRow("plain words") << "Call the plumber"
                                     << "";
        QTest::newRow("one word") << "groceries"
                                  << "";
        // A path that looks like a drive path but doesn't exist gives nothing; only existing paths
        // become file URLs.
        QTest::newRow("missing drive path") << "Q:\\nowhere\\file.txt"
                                            << "";
        QTest::newRow("missing file") << "/no/such/file.txt"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void targets() {
        QFETCH(QString, text);
        // QTEST compares with the "url" column of the current row.
        QTEST(shellTarget(text).toString(QUrl::FullyEncoded), "url");
    }

    // Blanks in file names are allowed, and folders open as file URLs too.
    void existingPathsOpenAsFiles() {
        QTemporaryDir folder;
        const QString file = folder.filePath("notes with blanks.txt");
        // Opening for writing creates the empty file so that the path exists.
        QFile(file).open(QIODevice::WriteOnly);
        QCOMPARE(shellTarget(file), QUrl::fromLocalFile(file));
        QCOMPARE(shellTarget(folder.path()), QUrl::fromLocalFile(folder.path()));
    }
};

QTEST_GUILESS_MAIN(TestShellTarget)
#include "tst_shell_target.moc"
