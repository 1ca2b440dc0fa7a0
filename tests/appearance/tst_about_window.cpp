/*
 * Checks the about window reached from the main menu: it is shown once and kept as one instance,
 * is not modal, is centred over the main window, puts focus in its text and is hidden by its Close
 * button. A second test shows it directly with showCentredOver and checks that its text ignores
 * typing yet still copies to the clipboard. Each test builds its own MainFormFixture, so no window
 * state carries over between them.
 */
#include "../app/main_form_fixture.h"

#include "app/main_menu.h"
#include "appearance/about_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void showsOnceInFront() {
        MainFormFixture app;
        app.fake.screen->size = QGuiApplication::primaryScreen()->size(); // the main window on the screen
        app.showActive();
        TAboutForm& about = *app.windows.about;
        // The menu item is looked up by its object name, and the same QAction is triggered again
        // below to show that a second choice reuses the window.
        QAction* item = app.form().pmMeniu->item(QStringLiteral("AboutNodrix1"));
        item->trigger();
        QVERIFY(about.isVisible());
        QVERIFY(!about.isModal());
        QCOMPARE(about.windowTitle(), "About Nodrix - Outlinery");
        QCOMPARE(about.lbVersion->text(), "Version: 1.3.1");
        // Centred as far as the frame was known before the window was first shown.
        QVERIFY((about.frameGeometry().center() - app.form().frameGeometry().center()).manhattanLength() <=
                4);
        // qWaitForWindowActive blocks until the about window is active, so the focus check that
        // follows does not depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.memAbout);

        const QStringList lines = about.memAbout->toPlainText().split(u'\n');
        // There are seven lines because the text starts with an empty one; only the greeting, the
        // closing line and the contact line are checked, the last only in part.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], "");
        QCOMPARE(lines[1], "Dear user, thank you for using Nodrix.");
        QCOMPARE(lines[6], "May, all that is, be in balance through our choices.");
        QVERIFY(lines[4].startsWith("Author contact information: ") && lines[4].contains(u'@'));

        // A second trigger must reuse the same instance: the pointer held in app.windows.about is
        // compared with the reference taken before the first show.
        item->trigger();
        QCOMPARE(app.windows.about.get(), &about);
        QVERIFY(about.isVisible());
        // Close only hides the about window; the main window stays shown.
        QTest::mouseClick(about.btClose, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QVERIFY(app.form().isVisible());
    }

    // The text can't be changed, but it can be selected and copied with the keyboard.
    void textIsReadOnlyAndCopies() {
        MainFormFixture app;
        app.form().show();
        TAboutForm& about = *app.windows.about;
        about.showCentredOver(app.form());
        const QString text = about.memAbout->toPlainText();
        // The typed letters and Delete go to the read-only text, so an unchanged text shows that
        // neither the insertion nor the deletion took effect.
        QTest::keyClicks(about.memAbout, QStringLiteral("typed"));
        QTest::keyClick(about.memAbout, Qt::Key_Delete);
        QCOMPARE(about.memAbout->toPlainText(), text);
        // Ctrl+A then Ctrl+C go through the widget's own key handling, so a clipboard holding the
        // whole text shows that selecting and copying still work while editing is off.
        QTest::keyClick(about.memAbout, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(about.memAbout, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
    }
};

QTEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
