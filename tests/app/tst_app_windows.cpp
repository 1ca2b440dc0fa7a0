/*
 * Qt Test cases that build the program's six windows over a fake platform. They check the windows'
 * first titles, sizes, kinds and visibility, the main window's layout, and that closing the main
 * window ends the event loop. Each case makes its own MainFormFixture, so no state carries over
 * between cases, and windows runs once for each row of windows_data.
 */
#include "main_form_fixture.h"

#include "app/outline_view.h"
#include "appearance/about_window.h"
#include "appearance/design_form.h"
#include "editing/value_dialog.h"
#include "integration/install_dialog.h"

#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTimer>

class TestAppWindows : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a window's objectName, its expected title and its size. Titles are compared
    // exactly, including the edit window's empty one and the trailing space in the design title.
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("main") << "MainForm"
                              << "Nodrix" << QSize(350, 406);
        QTest::newRow("debug") << "Debug"
                               << "Debug" << QSize(250, 300);
        QTest::newRow("about") << "AboutForm"
                               << "About Nodrix - Outlinery" << QSize(306, 164);
        QTest::newRow("edit") << "EditForm"
                              << "" << QSize(344, 86);
        QTest::newRow("integrate") << "Integrate"
                                   << "Integrate Nodrix - Install with prefered settings" << QSize(384, 272);
        QTest::newRow("design") << "DesignForm"
                                << "Change Appearance " << QSize(561, 436);
    }
    void windows() {
        QFETCH(QString, window);
        MainFormFixture app;
        const QList<QWidget*> all{app.windows.mainForm.get(),  app.windows.debug.get(),
                                  app.windows.about.get(),     app.windows.edit.get(),
                                  app.windows.integrate.get(), app.windows.design.get()};
        // Finds the window by object name; a name that matches none leaves shell null, and the
        // QVERIFY below fails that row.
        QWidget* shell = nullptr;
        for (QWidget* candidate : all)
            if (candidate->objectName() == window)
                shell = candidate;
        QVERIFY(shell);
        QVERIFY(shell->isWindow());
        // Nothing has been shown yet, so each window must still be hidden.
        QVERIFY(!shell->isVisible());
        QTEST(shell->windowTitle(), "caption");
        QFETCH(QSize, clientSize);
        if (window == "AboutForm") // grows where a wider face stands in for the designed one
            QVERIFY(shell->width() >= clientSize.width() && shell->height() >= clientSize.height());
        else
            QCOMPARE(shell->size(), clientSize);
    }

    void windowSettings() {
        MainFormFixture app;
        QCOMPARE(app.windows.debug->geometry(), QRect(900, 100, 250, 300));
        QCOMPARE(app.windows.debug->windowType(), Qt::Tool);
        QCOMPARE(app.windows.edit->windowType(), Qt::Tool);
        QVERIFY(app.windows.edit->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Equal minimum and maximum sizes mean the install dialog can't be resized.
        QCOMPARE(app.windows.integrate->minimumSize(), app.windows.integrate->maximumSize());
        // Opacity is a fraction, so it is scaled by 255 and rounded to compare it as the whole
        // number 235 rather than as a floating-point value.
        QCOMPARE(qRound(app.form().windowOpacity() * 255), 235);
        QCOMPARE(app.form().pos(), QPoint(0, 0));
    }

    // Only the main window is shown at start; the others stay hidden.
    void onlyTheMainWindowShows() {
        MainFormFixture app;
        app.form().show();
        QVERIFY(app.form().isVisible());
        for (QWidget* other :
             {static_cast<QWidget*>(app.windows.debug.get()), static_cast<QWidget*>(app.windows.about.get()),
              static_cast<QWidget*>(app.windows.edit.get()),
              static_cast<QWidget*>(app.windows.integrate.get()),
              static_cast<QWidget*>(app.windows.design.get())})
            QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
    }

    // Closing the main window ends the program even while a secondary window is open.
    void closingTheMainWindowEndsTheProgram() {
        MainFormFixture app;
        app.form().show();
        for (QWidget* secondary :
             std::initializer_list<QWidget*>{app.windows.about.get(), app.windows.integrate.get(),
                                             app.windows.design.get(), app.windows.edit.get()})
            secondary->show();
        // A zero-delay timer fires only once exec() is running, so the close happens inside the
        // event loop.
        QTimer::singleShot(0, &app.form(), [&app] { app.form().close(); });
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        // If the loop is still running after 5000 ms, exit(1) makes exec return 1, and the test
        // fails instead of hanging.
        QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stillRunning.start(5000);
        // The result is 0 when closing the form ended the loop while the four secondary windows
        // were still shown; the guard timer's exit would give 1.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void mainWindowLayout() {
        MainFormFixture app;
        // The sizes are checked after show(), once the layout has been applied to the splitter and
        // the preview.
        app.form().show();
        QCOMPARE(app.form().mPreview->height(), 89);
        QCOMPARE(app.form().Splitter1->handleWidth(), 5);
        QCOMPARE(app.form().Splitter1->orientation(), Qt::Vertical);
        QCOMPARE(app.form().tvMedis->indentation(), 24);
        QCOMPARE(app.form().tvMedis->font().family(), "Tahoma"); // requested; the system may substitute
        QCOMPARE(app.form().tvMedis->font().pointSize(), 12);
        QCOMPARE(app.form().mPreview->font().pointSize(), 14);
        QVERIFY(!app.form().mPreview->isReadOnly());
        QCOMPARE(app.form().mPreview->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widget windows need.
QTEST_MAIN(TestAppWindows)
#include "tst_app_windows.moc"
