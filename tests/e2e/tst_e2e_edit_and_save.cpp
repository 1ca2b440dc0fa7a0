#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The real program under a virtual X display: an outline file opened from the command line,
// a node renamed in place, Ctrl+S, F4; the saved file's bytes are checked.

namespace {

const QByteArray bom = "\xEF\xBB\xBF";

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program sits at the top of the build folder, next to the tests' folder.
QString programPath() {
    return QDir(QCoreApplication::applicationDirPath() + "/..").filePath("Nodrix");
}

class VirtualDisplay {
public:
    bool start() {
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        m_server.start();
        if (!m_server.waitForReadyRead(10000))
            return false;
        m_display = ":" + QString::fromLatin1(m_server.readLine().trimmed());
        return m_display.size() > 1;
    }
    ~VirtualDisplay() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    QProcessEnvironment m_env;

    // Runs xdotool with the arguments; its output, trimmed.
    QString xdotool(const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(m_env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(15000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // Writes `bytes` to `path` and starts the program on it under `display`, with the registry
    // kept in `folder`.
    bool startOnFile(QProcess& program, const VirtualDisplay& display, const QTemporaryDir& folder,
                     const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", display.display());
        m_env.insert("NODRIX_REGISTRY_DIR", folder.filePath("registry"));
        m_env.remove("QT_QPA_PLATFORM");
        m_env.remove("NODRIX_BENCH_T0");
        program.setProcessEnvironment(m_env);
        program.start(programPath(), {path});
        return program.waitForStarted();
    }

private slots:
    void editAndSave() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs Xvfb and xdotool");
        QVERIFY2(QFile::exists(programPath()), qPrintable(programPath()));
        VirtualDisplay display;
        QVERIFY(display.start());
        QTemporaryDir folder;
        const QString path = folder.filePath("x.med");
        QProcess program;
        QVERIFY(startOnFile(program, display, folder, path, bom + "alpha\r\n\tbeta\r\n"));

        const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name",
                                        "^x\\.med - 0ch : 0ins 0ren 0del 0mov - 2 Nodes$"});
        QVERIFY2(!window.isEmpty(), "the main window with the loaded file did not show");
        const QString id = window.section('\n', 0, 0);
        // The first row: a click selects it, a second click on the selected node edits it in place.
        xdotool({"mousemove", "--window", id, "60", "10", "click", "1"});
        QTest::qWait(800);
        xdotool({"click", "1"});
        QTest::qWait(2000); // the editor opens once the double-click interval has passed
        xdotool({"key", "--clearmodifiers", "ctrl+a"});
        xdotool({"type", "--delay", "20", "gamma"});
        xdotool({"key", "Return"});
        QTest::qWait(300);
        xdotool({"key", "ctrl+s"});
        // The renamed text has the old one's length, so wait for the content, not the size.
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(path), bom + "gamma\r\n\tbeta\r\n", 10000);

        xdotool({"key", "F4"});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Keyboard only: insert inside, below and above through the value dialog, rename, move,
    // delete, save; each command shows in the caption.
    void keyboardOnly() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs Xvfb and xdotool");
        VirtualDisplay display;
        QVERIFY(display.start());
        QTemporaryDir folder;
        const QString path = folder.filePath("k.med");
        QProcess program;
        QVERIFY(startOnFile(program, display, folder, path, bom + "alpha\r\n\tbeta\r\ngamma\r\n"));
        const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^k\\.med - 0ch"});
        QVERIFY2(!window.isEmpty(), "the main window with the loaded file did not show");
        xdotool({"windowfocus", "--sync", window.section('\n', 0, 0)});

        const auto caption = [&](const QString& counts) {
            return !xdotool({"search", "--sync", "--name", "^k\\.med - " + counts + "$"}).isEmpty();
        };
        const auto answer = [&](const QString& text) {
            // The dialog takes the keys once it is on screen.
            xdotool({"search", "--sync", "--onlyvisible", "--name", "Value.* - Nodrix$"});
            QTest::qWait(300);
            xdotool({"type", "--delay", "20", text});
            xdotool({"key", "Return"});
        };
        xdotool({"key", "End", "Home"}); // alpha selected
        xdotool({"key", "Insert"});
        answer("one");
        QVERIFY(caption("1ch : 1ins 0ren 0del 0mov - 4 Nodes"));
        xdotool({"key", "ctrl+Insert"});
        answer("two");
        QVERIFY(caption("2ch : 2ins 0ren 0del 0mov - 5 Nodes"));
        xdotool({"key", "shift+Insert"});
        answer("zero");
        QVERIFY(caption("3ch : 3ins 0ren 0del 0mov - 6 Nodes"));
        xdotool({"key", "F2"});
        answer("ALPHA");
        QVERIFY(caption("4ch : 3ins 1ren 0del 0mov - 6 Nodes"));
        xdotool({"key", "End", "Delete"}); // two, the last row
        QVERIFY(caption("5ch : 3ins 1ren 1del 0mov - 5 Nodes"));
        // zero below ALPHA; Ctrl is read from the keyboard's live state, so it stays down until
        // the move shows
        xdotool({"key", "Home"});
        xdotool({"keydown", "ctrl"});
        xdotool({"key", "Down"});
        const bool moved = caption("6ch : 3ins 1ren 1del 1mov - 5 Nodes");
        xdotool({"keyup", "ctrl"});
        QVERIFY(moved);
        xdotool({"key", "ctrl+s"});
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(path), bom + "ALPHA\r\n\tbeta\r\n\tone\r\nzero\r\ngamma\r\n",
                                  10000);

        xdotool({"key", "F4"});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_edit_and_save.moc"
