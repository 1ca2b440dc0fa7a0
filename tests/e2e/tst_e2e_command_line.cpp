/*
 * Runs the built program as a child process on the offscreen platform, inside a temporary working
 * folder that holds outline files named -reverse and -style. Each row passes a list of arguments.
 * The caption the program prints after caption= on standard output must start with the row's text.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program started with arguments that Qt would take for options of its own: every one
// is the program's, and "--" ends the options. The program reports the caption of its first
// paint (the benchmark's hook) and exits.

namespace {

// The program sits in the folder one level above the test binary's own folder.
QString programPath() {
    return QDir(QCoreApplication::applicationDirPath() + "/..").filePath("Nodrix");
}

} // namespace

class TestEndToEndCommandLine : public QObject {
    Q_OBJECT
private slots:
    void argumentsAreTheProgramsOwn_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("caption"); // its start
        // The caption starting with -reverse shows that the argument opened as a file rather than
        // being taken by Qt.
        QTest::newRow("a name like a Qt option")
            << QStringList{"-reverse"} << "-reverse - 0ch : 0ins 0ren 0del 0mov - 2 Nodes";
        QTest::newRow("a name like a Qt option with a value")
            << QStringList{"-style", "fusion"} << "-style - 0ch : 0ins 0ren 0del 0mov - 2 Nodes";
        QTest::newRow("-- then the file")
            << QStringList{"--", "-reverse"} << "-reverse - 0ch : 0ins 0ren 0del 0mov - 2 Nodes";
        // With -- alone, no file opens, so the caption is the portable-mode one.
        QTest::newRow("-- alone: no file") << QStringList{"--"} << "Nodrix - portable mode";
    }
    void argumentsAreTheProgramsOwn() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, caption);
        QVERIFY2(QFile::exists(programPath()), qPrintable(programPath()));
        QTemporaryDir folder;
        for (const QString name : {"-reverse", "-style"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Two lines, the second one indented, give the 2 Nodes in the expected captions.
            file.write("\xEF\xBB\xBFone\r\n\ttwo\r\n");
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // offscreen needs no display; NODRIX_BENCH_T0 makes the program print its caption and
        // exit, and NODRIX_REGISTRY_DIR keeps its registry inside the temporary folder.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("NODRIX_BENCH_T0", "0");
        env.insert("NODRIX_REGISTRY_DIR", folder.filePath("registry"));
        program.setProcessEnvironment(env);
        // The working folder lets the relative names -reverse and -style resolve to the files
        // written above.
        program.setWorkingDirectory(folder.path());
        program.start(programPath(), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        // Everything after the first caption= is taken as the caption; standard error is added to
        // the message only when the check fails.
        const QString shown = output.section("caption=", 1).trimmed();
        QVERIFY2(shown.startsWith(caption), qPrintable(output + program.readAllStandardError()));
    }
};

QTEST_GUILESS_MAIN(TestEndToEndCommandLine)
#include "tst_e2e_command_line.moc"
