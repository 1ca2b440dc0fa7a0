/*
 * Checks the outline's main menu against one table of expected items: the order it gives when
 * walked depth first, each item's caption, shortcut, holding menu and icon, a few properties the
 * table does not hold, and whether shortcuts reach their actions depending on which widget has
 * focus. The table feeds the order test and two data-driven tests, so a new item needs one row,
 * placed in display order. The shortcut tests build a whole main form through MainFormFixture and
 * wait until it is the active window before sending keys, so the keys arrive as a user's would.
 */
#include "main_form_fixture.h"

#include "app/main_menu.h"
#include "app/outline_view.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// One row of the table, kept as plain C strings so the array can be constexpr and its fields
// streamed straight into QTest rows.
struct ExpectedItem {
    const char* name;
    const char* caption; // "-" for a separator
    // In QKeySequence::PortableText spelling, such as "Shift+Ins"; an empty string means no
    // shortcut, and shortcutsActInTheOutline_data skips those rows by testing the first character.
    const char* shortcut;
    // This is the objectName of the QMenu whose own actions() list holds the item, so the items at
    // the top name the menu itself, "pmMeniu".
    const char* parent; // the menu that holds it
    // True when the icon yields a non-null 16x16 pixmap.
    bool icon;
};

// The whole menu in display order.
constexpr ExpectedItem expectedItems[] = {
    {"InsertAbove1", "Insert &Above", "Shift+Ins", "pmMeniu", true},
    {"InsertInside1", "Insert &Inside", "Ins", "pmMeniu", true},
    {"InsertBelow1", "Insert &Below", "Ctrl+Ins", "pmMeniu", true},
    {"N3", "-", "", "pmMeniu", false},
    {"File1", "&File", "", "pmMeniu", true},
    {"New1", "New", "", "File1", true},
    {"Open1", "Open", "Ctrl+O", "File1", true},
    {"N5", "-", "", "File1", false},
    {"Save1", "Save", "Ctrl+S", "File1", true},
    {"SaveAs1", "Save As...", "", "File1", true},
    {"N4", "-", "", "File1", false},
    {"AboutNodrix1", "About Nodrix", "", "File1", true},
    {"InstallNodrix1", "Install Nodrix", "", "File1", true},
    {"Exit1", "Exit", "F4", "File1", true},
    {"N1", "-", "", "pmMeniu", false},
    {"Rename1", "&Rename", "F2", "pmMeniu", true},
    {"Delete1", "&Delete", "Del", "pmMeniu", true},
    {"WithSelected1", "&With Selected", "", "pmMeniu", true},
    {"ExpandNodes1", "Expand Nodes", "F1", "WithSelected1", true},
    {"CollapseNodes1", "Collapse Nodes", "F3", "WithSelected1", true},
    {"N9", "-", "", "WithSelected1", false},
    {"SearchOnline1", "Search Online", "F8", "WithSelected1", true},
    {"OpenURL1", "Open URL", "F9", "WithSelected1", true},
    {"N8", "-", "", "WithSelected1", false},
    {"MakeDateStamp1", "Make DateStamp", "F10", "WithSelected1", true},
    {"RemoveDateStamp1", "Remove DateStamp", "F11", "WithSelected1", true},
    {"N11", "-", "", "WithSelected1", false},
    {"MoveUp1", "Move Ctrl+Up", "", "WithSelected1", false},
    {"MoveDown1", "Move Ctrl+Down", "", "WithSelected1", false},
    {"MakeParentCtrlLeft1", "To Parent Ctrl+Left", "", "WithSelected1", false},
    {"N2", "-", "", "pmMeniu", false},
    {"Appearance1", "Appearance", "", "pmMeniu", true},
    {"More1", "More", "", "Appearance1", false},
    {"White1", "White", "", "More1", false},
    {"Fruit1", "Fruit", "", "More1", false},
    {"Black1", "Black", "", "More1", false},
    {"BlueXP1", "BlueXP", "", "More1", false},
    {"Unix1", "Unix", "", "More1", false},
    {"N12", "-", "", "More1", false},
    {"IncreaseIndent1", "Indent size +", "Ctrl+F7", "More1", false},
    {"DecreaseIndent1", "Indent size -", "Ctrl+F6", "More1", false},
    {"N7", "-", "", "Appearance1", false},
    {"FontsColors1", "Fonts && Colors", "", "Appearance1", true},
    {"extsize1", "Text size +", "F7", "Appearance1", true},
    {"extsize2", "Text size -", "F6", "Appearance1", true},
    {"N10", "-", "", "Appearance1", false},
    {"OnTop1", "On Top", "F5", "Appearance1", true},
    {"FullScreen1", "Full Screen", "F12", "Appearance1", true},
};

// Item names in display order, each submenu followed by its own items.
void collectNames(const QMenu* menu, QStringList& names) {
    // The walk is pre-order: a submenu's action is added before the submenu's own items, so
    // "File1" lands just before "New1" and "More1" sits between "Appearance1" and "White1".
    for (const QAction* action : menu->actions()) {
        names.append(action->objectName());
        if (action->menu())
            collectNames(action->menu(), names);
    }
}

// Searches depth first for the menu whose direct actions contain item, or returns nullptr when
// none does. For "White1" the top menu does not list it, so the search goes down through
// "Appearance1" and then "More1", which does.
const QMenu* menuHolding(const QMenu* menu, const QAction* item) {
    if (menu->actions().contains(item))
        return menu;
    // Only actions that carry a submenu are searched; separators and plain items give nullptr and
    // the loop moves on.
    for (const QAction* action : menu->actions())
        if (const QMenu* holder = action->menu() ? menuHolding(action->menu(), item) : nullptr)
            return holder;
    return nullptr;
}

// Shows the form and waits until it is the active window, so that shortcut keys sent afterwards
// are handled as the user's would be.
void showActive(TMainForm& form) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // One comparison of the whole flattened list, so a missing, extra or reordered item fails
    // here, separators included.
    void displayOrder() {
        MainMenu menu;
        QStringList names;
        collectNames(&menu, names);
        QStringList expected;
        for (const ExpectedItem& item : expectedItems)
            expected.append(QLatin1String(item.name));
        QCOMPARE(names, expected);
    }

    // Gives one row per table entry, named after the item, with its columns in the same order as
    // the struct's fields.
    void items_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("icon");
        for (const ExpectedItem& item : expectedItems)
            QTest::newRow(item.name) << item.name << item.caption << item.shortcut << item.parent
                                     << item.icon;
    }
    // Only name and caption are fetched by hand; QTEST reads the other columns by name when it
    // compares.
    void items() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        MainMenu menu;
        const QAction* item = menu.item(name);
        // Separators are recognised by the "-" caption, and their text is not compared.
        QCOMPARE(item->isSeparator(), caption == "-");
        if (!item->isSeparator())
            QCOMPARE(item->text(), caption);
        // PortableText makes the comparison use the table's "Ctrl+O" spelling whatever the
        // platform's own names for keys are.
        QTEST(item->shortcut().toString(QKeySequence::PortableText), "shortcut");
        QTEST(menuHolding(&menu, item)->objectName(), "parent");
        // The icon check asks for a pixmap at menu size, so an icon with no image at 16x16 counts
        // as missing.
        QTEST(!item->icon().pixmap(16, 16).isNull(), "icon");
    }

    // These are properties the table does not carry: the bold default item, a checkable item, tips
    // and a submenu title.
    void itemDetails() {
        MainMenu menu;
        QCOMPARE(menu.defaultAction(), menu.item("InsertInside1")); // drawn bold
        QVERIFY(menu.item("OnTop1")->isCheckable());
        QCOMPARE(menu.item("InstallNodrix1")->statusTip(), "Opens install dialog with options");
        QCOMPARE(menu.item("InstallNodrix1")->toolTip(), "Opens install dialog with options");
        // The submenu is found by its objectName, the same name menuHolding reports as the parent
        // of its items.
        QCOMPARE(menu.findChild<QMenu*>("File1")->title(), "&File");
    }

    // Only rows with a shortcut are kept; separators and items without a key get no row.
    void shortcutsActInTheOutline_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortcut");
        for (const ExpectedItem& item : expectedItems)
            if (*item.shortcut)
                QTest::newRow(item.name) << item.name << item.shortcut;
    }
    // Each shortcut, pressed while tvMedis has focus, must fire its action exactly once, so a key
    // that reaches no action fails, and so does one that fires twice.
    void shortcutsActInTheOutline() {
        QFETCH(QString, name);
        QFETCH(QString, shortcut);
        MainFormFixture app;
        showActive(app.form());
        app.form().tvMedis->setFocus();
        // The spy is attached before the key is sent so that the trigger is caught; for Exit1 the
        // form closes, but the trigger is still counted.
        QSignalSpy triggered(app.form().pmMeniu->item(name), &QAction::triggered);
        QTest::keySequence(app.form().tvMedis, QKeySequence(shortcut));
        QCOMPARE(triggered.size(), 1);
    }

    // The same F4 sent while mPreview has focus must not reach Exit1, so the form stays visible.
    void shortcutsStayOutOfThePreview() {
        MainFormFixture app;
        showActive(app.form());
        app.form().mPreview->setFocus();
        QTest::keyClick(app.form().mPreview, Qt::Key_F4);
        QVERIFY(app.form().isVisible());
    }

    // The counterpart of the test above: with the outline focused, F4 does close the window.
    void exitClosesTheWindow() {
        MainFormFixture app;
        showActive(app.form());
        app.form().tvMedis->setFocus();
        QTest::keyClick(app.form().tvMedis, Qt::Key_F4);
        QVERIFY(!app.form().isVisible());
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
