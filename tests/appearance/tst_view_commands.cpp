/*
 * Drives the main window's view commands through real key presses and checks their effect on the
 * tree's font, its indentation, the stay-on-top state and the maximized state. Each test builds
 * its own MainFormFixture, and those that send keys call showActive first so the clicks reach a
 * shown, active window. Besides the property that changes, the tests check what must stay put:
 * window title, change counters, preview font and frame geometry.
 */
#include "../app/main_form_fixture.h"

#include "app/main_menu.h"

#include <QAction>
#include <QPlainTextEdit>

// The Appearance menu's view commands, through their shortcut keys on the real main window.
class TestViewCommands : public QObject {
    Q_OBJECT
private slots:
    void textSize() {
        MainFormFixture app;
        app.showActive();
        const QString caption = app.form().windowTitle();
        QCOMPARE(app.form().tvMedis->font().pointSize(), 12);
        // F7 raises the tree font by one point and F6 lowers it by one, so one F7 from 12 gives
        // 13, and three F6 from there give 10.
        QTest::keyClick(app.form().tvMedis, Qt::Key_F7);
        QCOMPARE(app.form().tvMedis->font().pointSize(), 13);
        // 13 points times 96 and divided by 72 gives 17.33, which rounds to 17 pixels.
        QCOMPARE(QFontInfo(app.form().tvMedis->font()).pixelSize(), 17); // at 96 pixels per inch
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(app.form().tvMedis, Qt::Key_F6);
        QCOMPARE(app.form().tvMedis->font().pointSize(), 10);
        // The preview keeps its own 14 points, and a view command neither renames the window nor
        // counts as an edit.
        QCOMPARE(app.form().mPreview->font().pointSize(), 14);
        QCOMPARE(app.form().windowTitle(), caption);
        QCOMPARE(app.form().counters().Total, 0);
    }

    // No bound below: the size is handed on, and a font that can't be smaller stays as it is.
    void textSizeBelowOne() {
        MainFormFixture app;
        QFont font = app.form().tvMedis->font();
        font.setPointSize(1);
        app.form().tvMedis->setFont(font);
        // Each decrease tries to go from 1 to 0, which QFont does not accept, so the size stays 1;
        // an increase still works afterwards.
        app.form().extsize2Click();
        app.form().extsize2Click();
        QCOMPARE(app.form().tvMedis->font().pointSize(), 1);
        app.form().extsize1Click();
        QCOMPARE(app.form().tvMedis->font().pointSize(), 2);
    }

    void indentBounds_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("indent");
        // With Control held, F7 and F6 change the indentation by one step from 24 and leave the
        // font alone. Fifty widenings would reach 74 but stop at 64, and thirty narrowings would
        // reach -6 but stop at 8.
        QTest::newRow("wider, one") << int(Qt::Key_F7) << 1 << 25;
        QTest::newRow("wider, stops at 64") << int(Qt::Key_F7) << 50 << 64;
        QTest::newRow("narrower, one") << int(Qt::Key_F6) << 1 << 23;
        QTest::newRow("narrower, stops at 8") << int(Qt::Key_F6) << 30 << 8;
    }
    void indentBounds() {
        QFETCH(int, key);
        QFETCH(int, presses);
        MainFormFixture app;
        app.showActive();
        QCOMPARE(app.form().tvMedis->indentation(), 24);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(app.form().tvMedis, Qt::Key(key), Qt::ControlModifier);
        QTEST(app.form().tvMedis->indentation(), "indent");
        QCOMPARE(app.form().tvMedis->font().pointSize(), 12);
    }

    void onTop() {
        MainFormFixture app;
        app.showActive();
        QAction* item = app.form().pmMeniu->item(QStringLiteral("OnTop1"));
        const QRect bounds = app.form().frameGeometry();
        QVERIFY(!item->isChecked());
        // F5 turns the state on and then off again. Each time the menu item's tick, the widget's
        // stay-on-top flag and the native window's flag must agree, and the window must stay shown
        // in the same place after its flags change.
        for (bool expected : {true, false}) {
            QTest::keyClick(app.form().tvMedis, Qt::Key_F5);
            QCOMPARE(item->isChecked(), expected);
            QCOMPARE(app.form().windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
            QCOMPARE(app.form().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
            QVERIFY(app.form().isVisible());
            QCOMPARE(app.form().frameGeometry(), bounds);
        }
    }

    void fullScreen() {
        MainFormFixture app;
        app.showActive();
        const QRect normal = app.form().geometry();
        QTest::keyClick(app.form().tvMedis, Qt::Key_F12);
        QVERIFY(app.form().isMaximized());
        QTest::keyClick(app.form().tvMedis, Qt::Key_F12);
        QVERIFY(!app.form().isMaximized());
        // The restored geometry may arrive later from the window system, so it is polled rather
        // than read once.
        QTRY_COMPARE(app.form().geometry(), normal);

        app.form().showMinimized();
        app.form().FullScreen1Click(); // a minimized window becomes normal, not maximized
        QVERIFY(!app.form().isMinimized() && !app.form().isMaximized());
    }
};

QTEST_MAIN(TestViewCommands)
#include "tst_view_commands.moc"
