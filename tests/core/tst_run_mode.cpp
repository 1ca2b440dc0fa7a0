/*
 * Checks the pure helpers behind start-up: chooseRunMode and the caption for each mode, the
 * settings file path derived from the program file, and where a portable window is placed for a
 * given screen size.
 */
#include "core/run_mode.h"

#include <QTest>

class TestRunMode : public QObject {
    Q_OBJECT
private slots:
    void choice_data() {
        QTest::addColumn<bool>("integrated");
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<RunMode>("mode");
        QTest::addColumn<QString>("caption");
        // The integrated flag decides on its own; the settings file matters only when that flag is
        // false, where it picks PortableIni over Portable.
        QTest::newRow("integrated") << true << false << RunMode::Integrated << "Nodrix - integrated mode";
        QTest::newRow("integrated wins over the file")
            << true << true << RunMode::Integrated << "Nodrix - integrated mode";
        QTest::newRow("settings file")
            << false << true << RunMode::PortableIni << "Nodrix - portable mode +ini";
        QTest::newRow("neither") << false << false << RunMode::Portable << "Nodrix - portable mode";
    }
    void choice() {
        QFETCH(bool, integrated);
        QFETCH(bool, settingsFile);
        QFETCH(RunMode, mode);
        QCOMPARE(chooseRunMode(integrated, settingsFile), mode);
        QTEST(runModeCaption(mode), "caption");
    }

    // The last suffix of the file name is replaced by .ini, or .ini is appended when there is
    // none; a dot in a folder name is left alone, so /home/a.b/Nodrix just gets .ini appended.
    void settingsFilePath_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("settingsFile");
        QTest::newRow("exe") << "/opt/tools/Nodrix.exe"
                             << "/opt/tools/Nodrix.ini";
        QTest::newRow("other name") << "/opt/tools/MyOutliner.exe"
                                    << "/opt/tools/MyOutliner.ini";
        QTest::newRow("no extension") << "/usr/bin/Nodrix"
                                      << "/usr/bin/Nodrix.ini";
        QTest::newRow("dot in a folder") << "/home/a.b/Nodrix"
                                         << "/home/a.b/Nodrix.ini";
        QTest::newRow("last suffix only") << "/x/Nodrix.1.3.bin"
                                          << "/x/Nodrix.1.3.ini";
    }
    void settingsFilePath() {
        QFETCH(QString, programFile);
        QTEST(settingsFilePathFor(programFile), "settingsFile");
    }

    void portablePlacement_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("bounds"); // left, top, width, height
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(1120, 180, 640, 720);
        QTest::newRow("1366x768") << QSize(1366, 768) << QRect(797, 128, 455, 512);
        // The odd 1001x601 screen checks how fractional results are cut down to whole pixels.
        QTest::newRow("odd sizes truncate") << QSize(1001, 601) << QRect(583, 100, 333, 401);
    }
    void portablePlacement() {
        QFETCH(QSize, screen);
        // The leading :: calls the free function, which this slot's own name would otherwise hide.
        QTEST(::portablePlacement(screen), "bounds");
    }
};

QTEST_GUILESS_MAIN(TestRunMode)
#include "tst_run_mode.moc"
