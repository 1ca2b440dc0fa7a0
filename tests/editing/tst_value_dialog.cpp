#include "editing/value_dialog.h"
#include "fake_services.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ValueKind)

namespace {

// The dialog with a main window to centre on and a screen to span, shown as a user finds it.
struct DialogFixture {
    DialogFixture() {
        mainWindow.setGeometry(100, 50, 600, 400);
        dialog.setPlacementSources(&mainWindow, &screen);
    }
    void open(ValueKind kind, const QString& text = {}) {
        dialog.OpenForKind(kind, text);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    QLineEdit* box() { return dialog.edEditValue; }
    QString count() { return dialog.lbCharCount->text(); }
    QSize frame() { return dialog.frameGeometry().size() - dialog.size(); }

    QWidget mainWindow;
    FakeScreen screen;
    TEditForm dialog;
    QSignalSpy confirmed{&dialog, &TEditForm::valueConfirmed};
};

} // namespace

class TestValueDialog : public QObject {
    Q_OBJECT
private slots:
    void captions_data() {
        QTest::addColumn<ValueKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("box");
        QTest::newRow("inside") << vkInsertInside << "Insert Value Inside - Nodrix"
                                << "";
        QTest::newRow("above") << vkInsertAbove << "Insert Value Above - Nodrix"
                               << "";
        QTest::newRow("below") << vkInsertBelow << "Inser Value Below - Nodrix"
                               << "";
        QTest::newRow("rename") << vkRename << "Rename Value - Nodrix"
                                << "abc";
    }
    void captions() {
        QFETCH(ValueKind, kind);
        DialogFixture app;
        app.box()->setText("left from last time");
        app.open(kind, "abc");
        QTEST(app.dialog.windowTitle(), "caption");
        QTEST(app.box()->text(), "box");
        QCOMPARE(app.count(), QString::number(app.box()->text().size()));
        QCOMPARE(app.box()->selectedText(), app.box()->text()); // all selected: typing replaces it
        QVERIFY(app.box()->hasFocus());
        QCOMPARE(app.dialog.CurrentKind, kind);
        QVERIFY(!app.dialog.isModal());
    }

    // The count follows every change; OK (and Enter) works only with a text that is not blank.
    void countAndOk() {
        DialogFixture app;
        app.open(vkInsertInside);
        QCOMPARE(app.count(), "0");
        QVERIFY(!app.dialog.bbOk->isEnabled());
        QTest::keyClick(app.box(), Qt::Key_Return);
        QVERIFY(app.dialog.isVisible());
        QCOMPARE(app.confirmed.size(), 0);

        QTest::keyClick(app.box(), Qt::Key_X);
        QCOMPARE(app.count(), "1");
        QVERIFY(app.dialog.bbOk->isEnabled());
        QTest::keyClick(app.box(), Qt::Key_Backspace);
        QCOMPARE(app.count(), "0");
        QVERIFY(!app.dialog.bbOk->isEnabled());
        QTest::keyClicks(app.box(), "  ");
        QCOMPARE(app.count(), "2");
        QVERIFY(!app.dialog.bbOk->isEnabled()); // would be stored as nothing

        QTest::keyClicks(app.box(), "new node");
        QTest::keyClick(app.box(), Qt::Key_Return);
        QVERIFY(!app.dialog.isVisible());
        QCOMPARE(app.confirmed.size(), 1);
        QCOMPARE(app.confirmed[0][0].value<ValueKind>(), vkInsertInside);
        QCOMPARE(app.confirmed[0][1].toString(), "  new node");
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel") << false;
    }
    void cancelChangesNothing() {
        QFETCH(bool, escape);
        DialogFixture app;
        app.open(vkRename, "abc");
        QTest::keyClicks(app.box(), "typed");
        if (escape)
            QTest::keyClick(app.box(), Qt::Key_Escape);
        else
            QTest::mouseClick(app.dialog.bbCancel, Qt::LeftButton);
        QVERIFY(!app.dialog.isVisible());
        QCOMPARE(app.confirmed.size(), 0);
    }

    // Opening again while open switches to the new kind and drops what was typed.
    void reopenSwitchesKind() {
        DialogFixture app;
        app.open(vkRename, "abc");
        QTest::keyClicks(app.box(), "typed");
        app.open(vkInsertBelow);
        QCOMPARE(app.dialog.windowTitle(), "Inser Value Below - Nodrix");
        QCOMPARE(app.box()->text(), "");
        QTest::keyClicks(app.box(), "y");
        QTest::mouseClick(app.dialog.bbOk, Qt::LeftButton);
        QCOMPARE(app.confirmed.size(), 1);
        QCOMPARE(app.confirmed[0][0].value<ValueKind>(), vkInsertBelow);
    }

    // Coming back to the dialog from another window selects the whole text again.
    void activationSelectsAll() {
        DialogFixture app;
        app.open(vkRename, "abc");
        QTest::keyClick(app.box(), Qt::Key_End);
        QVERIFY(!app.box()->hasSelectedText());
        app.mainWindow.show();
        app.mainWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.mainWindow));
        app.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.dialog));
        QCOMPARE(app.box()->selectedText(), "abc");
    }

    // At most 255 characters can be typed or pasted; a longer text put there by Rename stays whole
    // and can be shortened, never lengthened.
    void typingLimit() {
        DialogFixture app;
        app.open(vkInsertInside);
        QTest::keyClicks(app.box(), QString(300, u'a'));
        QCOMPARE(app.count(), "255");

        app.open(vkInsertInside);
        QTest::keyClicks(app.box(), QString(250, u'a'));
        QApplication::clipboard()->setText(QString(20, u'b'));
        app.box()->paste();
        QCOMPARE(app.box()->text(), QString(250, u'a') + QString(5, u'b'));

        const QString long1000 = QString(500, u'x') + QString(500, u'y');
        app.open(vkRename, long1000);
        QCOMPARE(app.box()->text(), long1000);
        QCOMPARE(app.count(), "1000");
        QTest::keyClick(app.box(), Qt::Key_End);
        QTest::keyClick(app.box(), Qt::Key_Backspace);
        QTest::keyClick(app.box(), Qt::Key_Z); // no room for it
        QCOMPARE(app.box()->text(), long1000.left(999));
        QTest::keyClick(app.box(), Qt::Key_Return);
        QCOMPARE(app.confirmed.last()[1].toString(), long1000.left(999));
    }

    // Normal mode centres the dialog over the main window as if it were 360 x 156.
    void normalPlacement_data() {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("600 x 400") << QRect(100, 50, 600, 400) << QPoint(220, 172);
        QTest::newRow("narrower than the dialog") << QRect(100, 50, 301, 400) << QPoint(71, 172);
        QTest::newRow("lower than the dialog") << QRect(0, 300, 360, 101) << QPoint(0, 273);
    }
    void normalPlacement() {
        QFETCH(QRect, mainWindow);
        DialogFixture app;
        app.mainWindow.setGeometry(mainWindow);
        app.open(vkInsertInside);
        QTEST(app.dialog.frameGeometry().topLeft(), "topLeft");
    }

    // Wide spans the screen with its bottom on the middle line and stays there; Variable keeps
    // what the user made of it; Normal goes back to 360 wide and re-centres.
    void placementModes() {
        DialogFixture app;
        app.open(vkInsertInside);
        app.dialog.resize(400, 120 - app.frame().height()); // 120 high with its frame
        QTest::mouseClick(app.dialog.rbWide, Qt::LeftButton);
        QCOMPARE(app.dialog.frameGeometry(), QRect(0, 420, 1920, 120));
        QVERIFY(app.box()->hasFocus());
        app.dialog.hide();
        app.mainWindow.move(500, 500);
        app.open(vkRename, "abc");
        QCOMPARE(app.dialog.frameGeometry(), QRect(0, 420, 1920, 120));
        QCOMPARE(app.box()->width(), 1920 - app.frame().width() - 16); // the box widens with the dialog

        QTest::mouseClick(app.dialog.rbVariable, Qt::LeftButton);
        app.dialog.setGeometry(30, 40, 500, 130);
        app.dialog.hide();
        app.open(vkInsertAbove);
        QCOMPARE(app.dialog.geometry(), QRect(30, 40, 500, 130));

        QTest::mouseClick(app.dialog.rbNormal, Qt::LeftButton);
        QCOMPARE(app.dialog.frameGeometry(),
                 QRect(500 + (600 - 360) / 2, 500 + (400 - 156) / 2, 360, 130 + app.frame().height()));
    }

    void sizeLimits() {
        DialogFixture app;
        app.open(vkInsertInside);
        app.dialog.resize(100, 300);
        QCOMPARE(app.dialog.frameGeometry().size(), QSize(360, 159));
        app.dialog.resize(3000, 50);
        QCOMPARE(app.dialog.frameGeometry().size(), QSize(3000 + app.frame().width(), 120));
    }
};

QTEST_MAIN(TestValueDialog)
#include "tst_value_dialog.moc"
