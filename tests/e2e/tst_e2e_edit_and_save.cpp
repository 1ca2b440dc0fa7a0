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
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bom + "alpha\r\n\tbeta\r\n");
        file.close();

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", display.display());
        m_env.insert("NODRIX_REGISTRY_DIR", folder.filePath("registry"));
        m_env.remove("QT_QPA_PLATFORM");
        m_env.remove("NODRIX_BENCH_T0");
        QProcess program;
        program.setProcessEnvironment(m_env);
        program.start(programPath(), {path});
        QVERIFY(program.waitForStarted());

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
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e_edit_and_save.moc"
