/*
 * Tests how the main window loads and saves its appearance and bounds through the settings store.
 * In portable mode these go to an ini file in the program folder, and in integrated mode to the
 * CurrentUser registry key. Each MainFormFixture owns fake prompts, a memory registry and a
 * temporary program folder. A test writes the ini or the registry values before show(), which runs
 * the start-up load, and checks the file or key after close(), which runs the save. The window
 * title reports which mode was chosen.
 */
#include "../app/main_form_fixture.h"

#include "app/main_menu.h"
#include "appearance/pane_colours.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>

using Kind = PromptRecord::Kind;

namespace {

// The key under CurrentUser that holds the settings in integrated mode; the tests read its values
// back through valueText.
const QString KeyPath = QStringLiteral("Software\\Nodrix");

// Creating this class key in the fake registry makes the main window start in integrated mode in
// integratedRuns and registryValueMissing.
void markIntegrated(MemoryRegistry& registry) {
    registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med"),
                     RegistryAccess::AllAccess, true);
}

QString settingsPath(MainFormFixture& app) {
    return app.fake.programFolder.filePath(QStringLiteral("Nodrix.ini"));
}

// base and text read the palette roles a pane was given, so the checks see the colour that was
// actually applied.
QColor base(QWidget* pane) {
    return pane->palette().color(QPalette::Base);
}
QColor text(QWidget* pane) {
    return pane->palette().color(QPalette::Text);
}

} // namespace

// The settings store as the main window uses it at start and at close.
class TestMainFormSettings : public QObject {
    Q_OBJECT
private slots:
    // Without an ini file, the first close writes one with the designed values; the colour numbers
    // are system values, for example -16777211 is 0xFF000005, the window background value in the
    // pane colour tests.
    void firstCloseWritesTheDesignedLook() {
        MainFormFixture app;
        app.form().show();
        QVERIFY(app.form().close());
        QCOMPARE(fileBytes(settingsPath(app)),
                 QByteArray("[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\nFontColor=-16777208\r\n"
                            "Color=-16777211\r\n\r\n"
                            "[Preview]\r\nFontName=Tahoma\r\nFontSize=14\r\nFontColor=-16777208\r\n"
                            "Color=-16777211\r\n\r\n"
                            "[Window]\r\nTop=180\r\nLeft=1120\r\nHeight=720\r\nWidth=640\r\n\r\n"));
    }

    // Each scheme sets four colours on the panes; the close-time save keeps them as numbers.
    void schemes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<int>>("stored"); // Structure Color, FontColor, Preview Color, FontColor
        QTest::addColumn<QStringList>("rgb");   // the same as the panes show them
        // Stored numbers keep red in the lowest byte: Fruit's 8454143 is 0x80FFFF, which reads as
        // red FF, green FF, blue 80 and shows as #ffff80.
        QTest::newRow("White") << "White1" << QList<int>{16777215, 0, 16777215, 0}
                               << QStringList{"#ffffff", "#000000", "#ffffff", "#000000"};
        QTest::newRow("Fruit") << "Fruit1" << QList<int>{8454143, 8404992, 8454016, 8388672}
                               << QStringList{"#ffff80", "#004080", "#80ff80", "#400080"};
        QTest::newRow("Black") << "Black1" << QList<int>{0, 4227327, 0, 4227327}
                               << QStringList{"#000000", "#ff8040", "#000000", "#ff8040"};
        // BlueXP's 13263631 is 0xCA630F, which reads from the lowest byte up as #0f63ca.
        QTest::newRow("BlueXP") << "BlueXP1" << QList<int>{13263631, 16777215, 1479955, 16777215}
                                << QStringList{"#0f63ca", "#ffffff", "#139516", "#ffffff"};
        QTest::newRow("Unix") << "Unix1" << QList<int>{0, 65280, 0, 65280}
                              << QStringList{"#000000", "#00ff00", "#000000", "#00ff00"};
    }
    void schemes() {
        QFETCH(QString, item);
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, rgb);
        MainFormFixture app;
        app.form().show();
        const QString caption = app.form().windowTitle();
        // The font and the caption are taken before the scheme is applied, so the checks below
        // show that a scheme changes only colours.
        const QFont font = app.form().tvMedis->font();
        app.form().pmMeniu->item(item)->trigger();
        app.form().pmMeniu->item(item)->trigger(); // twice changes nothing more
        QCOMPARE(QStringList({base(app.form().tvMedis).name(), text(app.form().tvMedis).name(),
                              base(app.form().mPreview).name(), text(app.form().mPreview).name()}),
                 rgb);
        QCOMPARE(app.form().tvMedis->font(), font);
        QCOMPARE(app.form().windowTitle(), caption);
        QCOMPARE(app.form().counters().Total, 0);

        QVERIFY(app.form().close());
        const QByteArray ini = fileBytes(settingsPath(app));
        // The ini lists FontColor before Color while stored lists Color first, so the placeholders
        // run %2 before %1; startsWith leaves the [Window] section that follows unchecked.
        const QByteArray expected =
            QStringLiteral("[Structure]\r\nFontName=Tahoma\r\nFontSize=12\r\nFontColor=%2\r\n"
                           "Color=%1\r\n\r\n[Preview]\r\nFontName=Tahoma\r\nFontSize=14\r\n"
                           "FontColor=%4\r\nColor=%3\r\n\r\n")
                .arg(stored[0])
                .arg(stored[1])
                .arg(stored[2])
                .arg(stored[3])
                .toLatin1();
        QVERIFY2(ini.startsWith(expected), ini.constData());
    }

    void startWithSettingsFile() {
        MainFormFixture app;
        // Only Structure is given in full; Preview has just its size, and the window has all four
        // bounds.
        app.writeFile(
            QStringLiteral("Nodrix.ini"),
            "[Structure]\r\nFontName=Courier\r\nFontSize=9\r\nFontColor=255\r\nColor=0x80FFFF\r\n"
            "[Preview]\r\nFontSize=20\r\n[Window]\r\nTop=50\r\nLeft=100\r\nHeight=400\r\nWidth=500\r\n");
        app.form().show();
        // "+ini" in the title shows that the settings file was found.
        QCOMPARE(app.form().windowTitle(), "Nodrix - portable mode +ini");
        QCOMPARE(app.form().tvMedis->font().family(), "Courier");
        QCOMPARE(app.form().tvMedis->font().pointSize(), 9);
        // FontColor=255 reads as red because red is the lowest byte, and Color=0x80FFFF is
        // accepted as hexadecimal and gives (255, 255, 128).
        QCOMPARE(text(app.form().tvMedis), QColor(255, 0, 0));
        QCOMPARE(base(app.form().tvMedis), QColor(255, 255, 128));
        // The keys missing from Preview give Tahoma and black on white, not the designed system
        // colours.
        QCOMPARE(app.form().mPreview->font().family(), "Tahoma");
        QCOMPARE(app.form().mPreview->font().pointSize(), 20);
        QCOMPARE(text(app.form().mPreview), QColor(Qt::black));
        QCOMPARE(base(app.form().mPreview), QColor(Qt::white));
        // Left=100 and Top=50 place the frame, and Width=500 and Height=400 size the frame, not
        // the client area.
        QCOMPARE(app.form().frameGeometry(), QRect(100, 50, 500, 400));
    }

    // A stored place where the window can't be seen, or a size of 0 or below, is not applied.
    void unseenWindowBounds_data() {
        QTest::addColumn<QRect>("stored"); // left, top, width, height
        QTest::addColumn<QRect>("shown");  // an invalid size: the designed client size stays
        QTest::newRow("on the screen") << QRect(100, 50, 500, 400) << QRect(100, 50, 500, 400);
        QTest::newRow("partly off the screen") << QRect(-300, -20, 500, 400) << QRect(-300, -20, 500, 400);
        // A left edge at 1920 and a top at -100000 are rejected whole: neither the position nor
        // the size is applied, and the window stays at (0, 0).
        QTest::newRow("right of the screen") << QRect(1920, 50, 500, 400) << QRect(0, 0, 500, 400);
        QTest::newRow("far above") << QRect(10, -100000, 500, 400) << QRect(0, 0, 500, 400);
        // Width 0 and height -5 keep the position but not the size, so shown is an invalid rect
        // and the designed 350 by 406 client size is checked instead.
        QTest::newRow("no size") << QRect(100, 50, 0, -5) << QRect(100, 50, 0, 0);
        QTest::newRow("no size, off the screen") << QRect(-400, 50, 0, 0) << QRect(0, 0, 0, 0);
    }
    void unseenWindowBounds() {
        QFETCH(QRect, stored);
        MainFormFixture app;
        // The keys are written in the order Top, Left, Height, Width, taken from the QRect's left,
        // top, width and height.
        app.writeFile(QStringLiteral("Nodrix.ini"),
                      QStringLiteral("[Window]\r\nTop=%1\r\nLeft=%2\r\nHeight=%3\r\n"
                                     "Width=%4\r\n")
                          .arg(stored.top())
                          .arg(stored.left())
                          .arg(stored.height())
                          .arg(stored.width())
                          .toLatin1());
        app.form().show();
        QFETCH(QRect, shown);
        QCOMPARE(app.form().frameGeometry().topLeft(), shown.topLeft());
        // The frame size is compared only when a size was applied; otherwise the client size is
        // checked.
        if (shown.isValid())
            QCOMPARE(app.form().frameGeometry().size(), shown.size());
        else
            QCOMPARE(app.form().size(), QSize(350, 406));
    }

    void settingsFileCannotBeWritten() {
        MainFormFixture app;
        // A folder with the settings file's name stops the program from reading or writing that
        // file.
        QVERIFY(QDir(app.fake.programFolder.path()).mkdir(QStringLiteral("Nodrix.ini")));
        app.form().show(); // a folder of that name is not a settings file: portable mode
        QCOMPARE(app.form().windowTitle(), "Nodrix - portable mode");
        QVERIFY(app.form().close()); // the program still ends
        // The save at close fails once, and the failure is shown as a prompt instead of ending the
        // close; namesFileAndReason checks that the text names the path and gives a reason.
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(namesFileAndReason(failures[0], settingsPath(app)), qPrintable(failures[0]));
    }

    // Closing, cancelling at the question and closing again saves twice; the second save wins.
    void integratedRuns() {
        MainFormFixture first;
        // With the integrated marker but no settings key yet, start-up shows the error below and
        // uses position (0, 0) with the designed client size.
        markIntegrated(*first.fake.registry);
        first.form().show();
        QCOMPARE(
            first.fake.prompts->texts(Kind::Error),
            QStringList{"Unable to load main windows settings! Application havent been closed normaly yet."});
        QCOMPARE(first.form().frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(first.form().size(), QSize(350, 406));

        // One inserted change and a refreshed title make close ask a question, answered from the
        // queue; Cancel keeps the window open.
        first.form().counters().Inserted = 1;
        first.form().RefreshTitle();
        first.fake.prompts->answers.enqueue(Prompts::Answer::Cancel);
        // The cancelled close still saves, logging "SOF-Nodrix -" because the key did not exist
        // yet.
        QVERIFY(!first.form().close());
        first.form().pmMeniu->item(QStringLiteral("Black1"))->trigger();
        // After the switch to Black, No lets the close go on; this second save logs "SOF-Nodrix +"
        // because the key now exists.
        first.fake.prompts->answers.enqueue(Prompts::Answer::No);
        QVERIFY(first.form().close());
        const QStringList log = first.log();
        QCOMPARE(log.filter(QStringLiteral("SOF-Nodrix")), QStringList({"SOF-Nodrix -", "SOF-Nodrix +"}));
        // Black stores 0 as the outline background and 0x004080ff as its text, which reads from
        // the lowest byte as #ff8040.
        QCOMPARE(first.fake.registry->valueText(RegistryRoot::CurrentUser, KeyPath, "Structure-Color"),
                 "dword:00000000");
        QCOMPARE(first.fake.registry->valueText(RegistryRoot::CurrentUser, KeyPath, "Structure-FontColor"),
                 "dword:004080ff");
        // In integrated mode nothing is written to the program folder.
        QVERIFY(!QFileInfo::exists(settingsPath(first)));

        MainFormFixture second;
        // The second run gets only a copy of the first run's CurrentUser hive, so everything it
        // shows comes from the registry saved above.
        second.fake.registry->hiveOf(RegistryRoot::CurrentUser) =
            first.fake.registry->hiveOf(RegistryRoot::CurrentUser);
        second.form().show();
        // With the key complete, start-up asks nothing.
        QVERIFY(second.fake.prompts->requests.isEmpty());
        QCOMPARE(second.form().windowTitle(), "Nodrix - integrated mode");
        QCOMPARE(text(second.form().tvMedis), QColor(0xff, 0x80, 0x40));
        QCOMPARE(base(second.form().mPreview), QColor(Qt::black));
    }

    // A value missing from the key ends the start-up steps at that value.
    void registryValueMissing() {
        MainFormFixture app;
        markIntegrated(*app.fake.registry);
        {
            // The key is written in its own scope, so the unique_ptr handle is destroyed before
            // show() reads the key.
            auto key = app.fake.registry->openKey(RegistryRoot::CurrentUser, KeyPath,
                                                  RegistryAccess::AllAccess, true);
            key->writeString("Structure-FontName", "Courier");
            for (const char* name : {"Structure-FontSize", "Preview-FontSize"})
                key->writeDword(QLatin1String(name), 11);
            // Each colour value gets 0xFF000005, the system window background value.
            for (const char* name :
                 {"Structure-FontColor", "Structure-Color", "Preview-FontColor", "Preview-Color"})
                key->writeDword(QLatin1String(name), 0xFF000005);
            key->writeString("Preview-FontName", "Tahoma");
            key->writeDword("Window-Top", 40);
            key->writeDword("Window-Left", 0xFFFFFFF8); // -8
            // Window-Width is the only value left unwritten.
            key->writeDword("Window-Height", 300);
        }
        app.form().show();
        // The store's Failure is reported once, as a prompt that names the missing value.
        const QStringList failures = app.fake.prompts->texts(Kind::Failure);
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures[0].contains("Window-Width"), qPrintable(failures[0]));
        QVERIFY(app.log().isEmpty()); // the steps after the settings did not run
        // Values read before Window-Width stay applied, including the frame's top-left (-8, 40)
        // and its height of 300.
        QCOMPARE(app.form().tvMedis->font().family(), "Courier");
        QCOMPARE(app.form().frameGeometry().topLeft(), QPoint(-8, 40));
        QCOMPARE(app.form().frameGeometry().height(), 300);
    }
};

QTEST_MAIN(TestMainFormSettings)
#include "tst_main_form_settings.moc"
