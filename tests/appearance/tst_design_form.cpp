/*
 * Tests the appearance dialog opened from the main window's menu: what it copies from the main
 * window when shown, and what Close, Apply and OK hand back. It also covers how its font and
 * colour buttons use the fake prompts. Answers come from FakePrompts queues filled before each
 * click, and the next prompt of that kind takes each queued answer. The checks compare the
 * dialog's sample panes with the main window's outline and preview panes through backgroundColour
 * and textColour.
 */
#include "../app/main_form_fixture.h"

#include "app/main_menu.h"
#include "appearance/design_form.h"
#include "appearance/pane_colours.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Bundles a main window fixture with shortcuts to the dialog, the two main panes and the prompt
// fake; the main window is shown on construction so the dialog has a visible window to copy from.
struct DesignFixture {
    MainFormFixture app;
    // Dereferences app.windows.design on each call, so all calls in one test reach the same dialog
    // instance.
    TDesignForm& design() { return *app.windows.design; }
    QWidget& outline() { return *app.form().tvMedis; }
    QWidget& preview() { return *app.form().mPreview; }
    FakePrompts& prompts() { return *app.fake.prompts; }

    DesignFixture() { app.form().show(); }
    // Opens the dialog the way a user does, through the menu item named FontsColors1;
    // reopenKeepsEdits tests what happens when this is called while the dialog is already shown.
    void open() { app.form().pmMeniu->item(QStringLiteral("FontsColors1"))->trigger(); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

// Builds a QFont from a Latin-1 face name and a point size, to be queued as a font prompt answer.
QFont font(const char* face, int points) {
    return QFont(QLatin1String(face), points);
}

} // namespace

class TestDesignForm : public QObject {
    Q_OBJECT
private slots:
    // Shown, the dialog copies the main window's looks into its samples, without blocking it.
    void showCopiesTheLooks() {
        DesignFixture f;
        // extsize1Click takes the outline font from 12 to 13 points and Fruit1Click gives it the
        // (255, 255, 128) background, so the samples must show both changes rather than the
        // designed look.
        f.app.form().extsize1Click();
        f.app.form().Fruit1Click();
        f.open();
        QVERIFY(f.design().isVisible());
        QVERIFY(!f.design().isModal());
        QCOMPARE(f.design().windowTitle(), "Change Appearance ");
        QCOMPARE(f.design().tvTMedis->font().pointSize(), 13);
        QCOMPARE(backgroundColour(*f.design().tvTMedis), backgroundColour(f.outline()));
        QCOMPARE(textColour(*f.design().mmTPreview), textColour(f.preview()));
        QCOMPARE(f.design().lbTopFont->text(), "Tahoma, 13");
        QCOMPARE(f.design().lbBottomFont->text(), "Tahoma, 14");
        QCOMPARE(f.design().tvTMedis->palette().color(QPalette::Base), QColor(255, 255, 128));
        // The saved-looks list and its Save and Export buttons stay disabled in this dialog.
        QVERIFY(!f.design().ListBox1->isEnabled() && !f.design().btSaveCurrent->isEnabled() &&
                !f.design().btExport->isEnabled());
    }

    // Close discards what the samples were given; the next show starts from the main window again.
    void closeDiscards() {
        DesignFixture f;
        f.open();
        // The queued Arial 20 answers the font prompt that btTFont opens.
        f.prompts().fonts.enqueue(font("Arial", 20));
        f.click(f.design().btTFont);
        QCOMPARE(f.design().lbTopFont->text(), "Arial, 20");
        // The prompt starts from the sample's current font, 12 points, as FakePrompts records it.
        QCOMPARE(f.prompts().ofKind(PromptRecord::Kind::Font).at(0).font.pointSize(), 12);
        f.click(f.design().btClose);
        QVERIFY(!f.design().isVisible());
        // Close hands nothing back: the main outline keeps 12 points although the sample showed
        // 20.
        QCOMPARE(f.outline().font().pointSize(), 12);

        f.open();
        // Showing the dialog again copies from the main window again, so the sample is back to
        // Tahoma 12.
        QCOMPARE(f.design().lbTopFont->text(), "Tahoma, 12");
        QCOMPARE(f.design().tvTMedis->font().pointSize(), 12);
    }

    // Apply copies all four looks, also those not changed in the dialog, undoing what the main
    // window did meanwhile; OK does the same and hides the dialog.
    void applyAndOk_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Apply") << false;
        QTest::newRow("OK") << true;
    }
    void applyAndOk() {
        QFETCH(bool, ok);
        DesignFixture f;
        f.open();
        // btBColor sets the bottom, preview, sample's background to this colour.
        f.prompts().colours.enqueue(QColor(0x12, 0x34, 0x56));
        f.click(f.design().btBColor);
        // The main window changes its size and scheme after the edit, which shows that Apply takes
        // all four looks from the samples and not just the edited one.
        f.app.form().extsize1Click(); // in the main window, while the dialog is open
        f.app.form().Black1Click();

        f.click(ok ? f.design().btOK : f.design().btApply);
        QCOMPARE(f.design().isVisible(), !ok);
        // The stored value and the palette's Base colour must agree, which shows the colour was
        // applied to the widget and not only recorded.
        QCOMPARE(backgroundColour(f.preview()), ColourValue::fromRgb(0x12, 0x34, 0x56));
        QCOMPARE(f.preview().palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
        QCOMPARE(f.outline().font().pointSize(), 12);
        // The outline is back to 12 points and to system colours, undoing extsize1Click and
        // Black1Click.
        QCOMPARE(backgroundColour(f.outline()), ColourValue::system(ColourValue::WindowBackground));
        QCOMPARE(textColour(f.outline()), ColourValue::system(ColourValue::WindowText));
        QCOMPARE(f.app.form().counters().Total, 0);
    }

    // Confirming the colour dialog on a system colour stores its explicit value from then on.
    void systemColourBecomesExplicit() {
        DesignFixture f;
        f.open();
        // The colour the sample really shows for its system text colour is read from the
        // application palette and queued as the answer, so the user confirms the colour already
        // shown.
        const QColor shown = QApplication::palette(f.design().mmTPreview).color(QPalette::Text);
        f.prompts().colours.enqueue(shown);
        f.click(f.design().btBFontColor);
        // The prompt was opened with that resolved colour and not with a system value.
        QCOMPARE(f.prompts().ofKind(PromptRecord::Kind::Colour).at(0).colour, shown);
        f.click(f.design().btOK);
        QCOMPARE(textColour(f.preview()), toColourValue(shown));
        QVERIFY(!textColour(f.preview()).isSystem());

        QVERIFY(f.app.form().close());
        // Closing writes the ini: only the preview FontColor changes from the designed -16777208
        // to the explicit number, while Color keeps the system value -16777211.
        const QByteArray ini = fileBytes(f.app.fake.programFolder.filePath(QStringLiteral("Nodrix.ini")));
        QVERIFY2(ini.contains("[Preview]\r\nFontName=Tahoma\r\nFontSize=14\r\nFontColor=" +
                              QByteArray::number(toColourValue(shown).value) + "\r\nColor=-16777211\r\n"),
                 ini.constData());
    }

    // One row per font or colour button; the test finds each button by its object name.
    void cancelledDialogsChangeNothing_data() {
        QTest::addColumn<QString>("button");
        for (const char* name :
             {"btTFont", "btTFontColor", "btTColor", "btBFont", "btBFontColor", "btBColor"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void cancelledDialogsChangeNothing() {
        QFETCH(QString, button);
        DesignFixture f;
        f.open();
        const auto looks = [&] {
            return QStringList{f.design().tvTMedis->font().toString(),
                               f.design().mmTPreview->font().toString(),
                               QString::number(textColour(*f.design().tvTMedis).value),
                               QString::number(backgroundColour(*f.design().tvTMedis).value),
                               QString::number(textColour(*f.design().mmTPreview).value),
                               QString::number(backgroundColour(*f.design().mmTPreview).value),
                               f.design().lbTopFont->text(),
                               f.design().lbBottomFont->text()};
        };
        const QStringList before = looks();
        // One cancelled answer is queued for each kind of prompt, so whichever kind the button
        // opens is cancelled and the other queue goes unused.
        f.prompts().fonts.enqueue(std::nullopt);
        f.prompts().colours.enqueue(std::nullopt);
        f.click(f.design().findChild<QPushButton*>(button));
        // The click opened exactly one prompt, and all eight values read by the lambda are
        // unchanged afterwards.
        QCOMPARE(f.prompts().requests.size(), 1);
        QCOMPARE(looks(), before);
    }

    // Choosing the command again only brings the dialog to the front: unapplied edits stay.
    void reopenKeepsEdits() {
        DesignFixture f;
        f.open();
        // Red goes to the top, outline, sample's background without being applied.
        f.prompts().colours.enqueue(QColor(Qt::red));
        f.click(f.design().btTColor);
        // Choosing the menu item again must not copy from the main window again: the sample keeps
        // red while the main outline keeps its system background.
        f.open();
        QVERIFY(f.design().isVisible());
        QCOMPARE(backgroundColour(*f.design().tvTMedis), ColourValue::fromRgb(255, 0, 0));
        QCOMPARE(backgroundColour(f.outline()), ColourValue::system(ColourValue::WindowBackground));
    }

    void sampleMemoTakesNoLineBreak() {
        DesignFixture f;
        f.open();
        QPlainTextEdit* memo = f.design().mmTPreview;
        const QString text = memo->toPlainText();
        memo->setFocus();
        // Return and keypad Enter are sent before an ordinary key; only line breaks are counted,
        // so the test holds whatever the memo does with X, and the dialog must still be shown
        // after the Enters.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(memo, Qt::Key_X);
        QCOMPARE(memo->toPlainText().count(u'\n'), text.count(u'\n'));
        QVERIFY(f.design().isVisible());
    }
};

QTEST_MAIN(TestDesignForm)
#include "tst_design_form.moc"
