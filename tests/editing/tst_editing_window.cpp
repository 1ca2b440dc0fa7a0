/*
 * Drives the full main window and its modeless value dialog with keyboard and mouse events,
 * checking outline, window title, selection, preview pane and expansion state. The Window fixture
 * loads an outline, activates the form and selects a node by name; key sends a shortcut to the
 * outline view, answer types into the dialog and presses Return, and reactivate gives focus back
 * to the outline. Tests cover the insert, rename and delete keys, a dialog acting on the selection
 * at OK, double clicks, Ctrl moves read from the faked keyboard, menu moves, preview focus,
 * navigation, URL and search through the faked shell, commands with no selection, subtree expand
 * and collapse, and in-place edits.
 */
#include "../app/main_form_fixture.h"
#include "app/main_menu.h"
#include "editing/value_dialog.h"
#include "outline_notation.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The real windows over an outline in the test notation, the main window active with the
// outline focused and `selected` selected.
struct Window : MainFormFixture {
    Window(const QString& notation, const QString& selected) {
        form().model().replaceOutline(outlineFrom(notation));
        showActive();
        // An empty name selects nothing here; tests that need no selection also clear the
        // selection model themselves.
        if (!selected.isEmpty())
            select(selected);
    }
    OutlineModel& model() { return form().model(); }
    OutlineView* view() { return form().tvMedis; }
    TEditForm* dialog() { return windows.edit.get(); }
    QModelIndex index(const QString& text) { return model().indexOf(nodeNamed(model().outline(), text)); }
    void select(const QString& text) { view()->setCurrentIndex(index(text)); }
    QString selected() { return view()->currentIndex().data().toString(); }
    QString outline() { return notationOf(model().outline()); }
    QString preview() { return form().mPreview->toPlainText(); }
    void key(const QString& sequence) { QTest::keySequence(view(), QKeySequence(sequence)); }
    // Types into the open dialog and presses Enter.
    void answer(const QString& text) {
        // The dialog must be active before typing so the keys reach its edit; its being hidden
        // after Return shows that Return accepts it.
        QVERIFY(QTest::qWaitForWindowActive(dialog()));
        QTest::keyClicks(dialog()->edEditValue, text);
        QTest::keyClick(dialog()->edEditValue, Qt::Key_Return);
        QVERIFY(!dialog()->isVisible());
    }
    QRect rowRect(const QString& text) { return view()->visualRect(index(text)); }
    // Back to the main window after the dialog, as the desktop does when it hides.
    void reactivate() {
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        view()->setFocus();
    }
};

// Title prefix once an edit has been counted; the counters follow it.
const QString newFile = QStringLiteral("New Med File - ");

} // namespace

class TestEditingWindow : public QObject {
    Q_OBJECT
private slots:
    // The keys of the node commands, from the key to the caption; the selection stays on S.
    void commandKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("dialogCaption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("preview");
        // Each row gives the key, the dialog title it opens, the text typed, the outline
        // afterwards, the counters shown in the title and the preview; Ins puts z after g1 as
        // Green's last child, 5 nodes in all.
        QTest::newRow("Ins") << "Ins"
                             << "Insert Value Inside - Nodrix"
                             << "z"
                             << "Red Green .g1 .z Blue"
                             << "1ch : 1ins 0ren 0del 0mov - 5 Nodes"
                             << "Green";
        QTest::newRow("Shift+Ins") << "Shift+Ins"
                                   << "Insert Value Above - Nodrix"
                                   << "x"
                                   << "Red x Green .g1 Blue"
                                   << "1ch : 1ins 0ren 0del 0mov - 5 Nodes"
                                   << "Green";
        QTest::newRow("Ctrl+Ins") << "Ctrl+Ins"
                                  << "Inser Value Below - Nodrix"
                                  << "y"
                                  << "Red Green .g1 Blue y"
                                  << "1ch : 1ins 0ren 0del 0mov - 5 Nodes"
                                  << "Green";
        QTest::newRow("F2") << "F2"
                            << "Rename Value - Nodrix"
                            << "Lime"
                            << "Red Lime .g1 Blue"
                            << "1ch : 0ins 1ren 0del 0mov - 4 Nodes"
                            << "Lime";
    }
    void commandKeys() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        Window app("Red Green .g1 Blue", "Green");
        app.key(key);
        QVERIFY(app.dialog()->isVisible());
        QTEST(app.dialog()->windowTitle(), "dialogCaption");
        app.answer(typed);
        // Polling is needed because the main window becomes active again only some time after the
        // dialog hides.
        QTRY_VERIFY(app.form().isActiveWindow()); // the keys go back to the outline
        QVERIFY(app.view()->hasFocus());
        QTEST(app.outline(), "after");
        QFETCH(QString, caption);
        QCOMPARE(app.form().windowTitle(), newFile + caption);
        // Only F2 changes the selected node's own text; the inserts leave Green selected with
        // Green in the preview.
        QCOMPARE(app.selected(), key == "F2" ? "Lime" : "Green");
        QTEST(app.preview(), "preview");
        // Only Ins expands Green, to show the child it added.
        QCOMPARE(app.view()->isExpanded(app.view()->currentIndex()), key == "Ins");
    }

    void deleteKey() {
        Window app("Red Green .g1 ..g11 Blue", "Green");
        // Del removes Green with g1 and g11 and selects Blue, the next sibling.
        app.key("Del");
        QCOMPARE(app.outline(), "Red Blue");
        QCOMPARE(app.form().windowTitle(), newFile + "1ch : 0ins 0ren 1del 0mov - 2 Nodes");
        QCOMPARE(app.selected(), "Blue");
        QCOMPARE(app.preview(), "Blue");
        // Blue is then the last sibling, so its delete selects Red, and deleting Red empties the
        // outline with no current index.
        app.key("Del");
        app.key("Del");
        QCOMPARE(app.outline(), "");
        QVERIFY(!app.view()->currentIndex().isValid());
        QCOMPARE(app.preview(), "");
        // The counter staying at 3 shows this fourth Del found no node.
        app.key("Del"); // nothing left: nothing happens
        QCOMPARE(app.form().counters().Deleted, 3);
    }

    // The dialog is modeless: OK acts on the node selected when it is pressed.
    void okActsOnTheNodeSelectedThen() {
        Window app("Red Green Blue", "Red");
        app.key("F2");
        // The dialog opens filled with the text of the node selected at the time.
        QCOMPARE(app.dialog()->edEditValue->text(), "Red");
        // Selecting Blue while the dialog is open redirects the rename from Red to Blue.
        app.select("Blue");
        app.answer("Teal");
        QCOMPARE(app.outline(), "Red Green Teal");
        QCOMPARE(app.preview(), "Teal");

        QTRY_VERIFY(app.form().isActiveWindow());
        app.key("Ins");
        // Clearing the selection after opening Insert Inside makes OK append at top level, after
        // Teal.
        app.view()->selectionModel()->clear(); // nothing selected at OK: the top level
        app.answer("top");
        QCOMPARE(app.outline(), "Red Green Teal top");
    }

    // A double click on a collapsed node both expands it and opens Insert Inside for it; on the
    // empty area it opens the dialog for the selected node.
    void doubleClick() {
        Window app("Red Green .g1 Blue", "Red");
        // Green is collapsed at this point, since the fixture expands nothing; the double click
        // both expands it and opens the dialog.
        QTest::mouseDClick(app.view()->viewport(), Qt::LeftButton, {}, app.rowRect("Green").center());
        QTRY_VERIFY(app.dialog()->isVisible());
        QCOMPARE(app.dialog()->windowTitle(), "Insert Value Inside - Nodrix");
        QCOMPARE(app.selected(), "Green");
        QVERIFY(app.view()->isExpanded(app.index("Green")));
        app.answer("g2");
        QCOMPARE(app.outline(), "Red Green .g1 .g2 Blue");

        // The second double click must reach the main window, which lost activation to the dialog.
        app.reactivate();
        // This point lies in the empty area below the rows, so the dialog acts on Green, still
        // selected, and g3 follows g2.
        QTest::mouseDClick(app.view()->viewport(), Qt::LeftButton, {},
                           QPoint(5, app.view()->viewport()->height() - 5));
        QTRY_VERIFY(app.dialog()->isVisible());
        app.answer("g3");
        QCOMPARE(app.outline(), "Red Green .g1 .g2 .g3 Blue");
    }

    // Ctrl+Up/Down/Left move the selected node by the live state of Ctrl, whatever else is held.
    void ctrlMoves_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("liveModifiers");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        // The key event always carries Ctrl; liveModifiers is what the fake keyboard reports, and
        // only it decides whether a move happens.
        const int ctrl = Qt::ControlModifier;
        const QString start = QStringLiteral("Home Garden .Carrot ..c1 .Pea Work");
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << "Work"
                                 << "Home Work Garden .Carrot ..c1 .Pea";
        // Home is first among its siblings, so it cannot move up and the outline stays as it
        // started.
        QTest::newRow("Ctrl+Up on the first") << int(Qt::Key_Up) << ctrl << "Home" << start;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << "Carrot"
                                   << "Home Garden .Pea .Carrot ..c1 Work";
        QTest::newRow("Ctrl+Shift+Down") << int(Qt::Key_Down) << int(ctrl | Qt::ShiftModifier) << "Carrot"
                                         << "Home Garden .Pea .Carrot ..c1 Work";
        // Ctrl+Left puts Carrot just above its former parent Garden, with c1 still under it.
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << "Carrot"
                                   << "Home Carrot .c1 Garden .Pea Work";
        // Garden is already top level, so it has no parent to move to.
        QTest::newRow("Ctrl+Left at the top") << int(Qt::Key_Left) << ctrl << "Garden" << start;
        // The event says Ctrl but the live state has none, so nothing moves.
        QTest::newRow("Ctrl not held any more") << int(Qt::Key_Down) << 0 << "Carrot" << start;
    }
    void ctrlMoves() {
        QFETCH(int, key);
        QFETCH(int, liveModifiers);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        Window app("Home Garden .Carrot ..c1 .Pea Work", selected);
        // Every node starts expanded, so the later check shows a moved node is explicitly shown
        // collapsed.
        for (int row = 0; row < app.model().rowCount(); ++row)
            app.view()->expandSubtree(app.model().index(row, 0));
        app.fake.keyboard->pressed = Qt::KeyboardModifiers(liveModifiers);
        QTest::keyClick(app.view(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(app.outline(), after);
        // A row counts as a move exactly when its expected outline differs from the start.
        const bool moved = after != "Home Garden .Carrot ..c1 .Pea Work";
        QCOMPARE(app.form().counters().Moved, moved ? 1 : 0);
        if (liveModifiers)
            QCOMPARE(app.selected(), selected); // the moved node stays selected
        if (moved) {
            // The moved node is collapsed while its new parent, if it has one, is expanded so the
            // node stays visible.
            QVERIFY(!app.view()->isExpanded(app.view()->currentIndex())); // shown collapsed
            const QModelIndex parent = app.view()->currentIndex().parent();
            QVERIFY(!parent.isValid() || app.view()->isExpanded(parent));
        }
    }

    void menuMoves_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        // Pea is the middle child, so up, down and to-parent each give a different outline;
        // to-parent puts Pea above Garden.
        QTest::newRow("Move Ctrl+Up") << "MoveUp1"
                                      << "Garden .Pea .Carrot .Bean";
        QTest::newRow("Move Ctrl+Down") << "MoveDown1"
                                        << "Garden .Carrot .Bean .Pea";
        QTest::newRow("To Parent Ctrl+Left") << "MakeParentCtrlLeft1"
                                             << "Pea Garden .Carrot .Bean";
    }
    void menuMoves() {
        QFETCH(QString, item);
        Window app("Garden .Carrot .Pea .Bean", "Pea");
        // Menu items are found by their internal names and triggered directly, with no key
        // involved.
        app.form().pmMeniu->item(item)->trigger();
        QTEST(app.outline(), "after");
        QCOMPARE(app.form().counters().Moved, 1);
    }

    // The outline's shortcuts do nothing while the preview has the focus: its keys edit the pane.
    void previewKeepsItsKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("previewAfter");
        // With focus in the preview and the cursor at its start, Del removes the "G" of the pane's
        // text only; the other keys change nothing.
        QTest::newRow("Del") << "Del"
                             << "reen";
        QTest::newRow("F2") << "F2"
                            << "Green";
        QTest::newRow("Ins") << "Ins"
                             << "Green";
        QTest::newRow("F10") << "F10"
                             << "Green";
    }
    void previewKeepsItsKeys() {
        QFETCH(QString, key);
        Window app("Red Green", "Green");
        app.form().mPreview->setFocus();
        app.form().mPreview->moveCursor(QTextCursor::Start);
        QTest::keySequence(app.form().mPreview, QKeySequence(key));
        QTEST(app.preview(), "previewAfter");
        QCOMPARE(app.outline(), "Red Green");
        QVERIFY(!app.dialog()->isVisible());
        QCOMPARE(app.form().counters().Total, 0);
        // Selecting another node rewrites the pane, discarding the edit made there.
        app.select("Red"); // the pane is rewritten from the node
        QCOMPARE(app.preview(), "Red");
    }

    // Standard navigation: Left goes to the parent or collapses, type-ahead finds a node.
    void navigation() {
        // "%done" makes the type-ahead search start with a character that is not a letter.
        Window app("Home Garden .Carrot .%done Work", "Carrot");
        app.view()->expand(app.index("Garden"));
        // Left on a child moves to the parent and leaves the parent expanded; the second Left
        // collapses it.
        QTest::keyClick(app.view(), Qt::Key_Left);
        QCOMPARE(app.selected(), "Garden");
        QCOMPARE(app.preview(), "Garden");
        QVERIFY(app.view()->isExpanded(app.index("Garden")));
        QTest::keyClick(app.view(), Qt::Key_Left);
        QVERIFY(!app.view()->isExpanded(app.index("Garden")));
        QCOMPARE(app.selected(), "Garden");
        // Right re-expands Garden so %done is visible for the type-ahead search.
        QTest::keyClick(app.view(), Qt::Key_Right);
        QTest::keyClicks(app.view(), "%");
        QCOMPARE(app.selected(), "%done");
        QCOMPARE(app.outline(), "Home Garden .Carrot .%done Work");
        QTest::keyClick(app.view(), Qt::Key_Home);
        QCOMPARE(app.selected(), "Home");
    }

    void openUrlAndSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("opened");
        // F9 opens the node text as a URL and an empty text opens nothing; F8 builds a search
        // query with percent-encoding, so the space, "&", "#" and "+" become %20, %26, %23 and
        // %2B.
        QTest::newRow("Open URL") << "http://example.org/a"
                                  << "F9" << QStringList{"http://example.org/a"};
        QTest::newRow("Open URL, empty text") << ""
                                              << "F9" << QStringList{};
        QTest::newRow("Search Online") << "red apples"
                                       << "F8" << QStringList{"http://www.google.com/search?q=red%20apples"};
        QTest::newRow("Search Online, encoded")
            << "R&D #1+2"
            << "F8" << QStringList{"http://www.google.com/search?q=R%26D%20%231%2B2"};
    }
    void openUrlAndSearch() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        Window app("Red", "Red");
        app.model().setNodeText(nodeNamed(app.model().outline(), "Red"), text);
        app.key(key);
        // The fake shell records each URL it is asked to open instead of launching anything.
        QTEST(app.fake.shell->opened, "opened");
        // Opening a URL or searching is not an edit, so no change is counted.
        QCOMPARE(app.form().counters().Total, 0);
    }

    // Without a selected node the commands that need one do nothing.
    void nothingSelected_data() {
        QTest::addColumn<QString>("key");
        // Each key is one row; none of these commands may act while no node is selected.
        for (const char* key : {"Shift+Ins", "F2", "Del", "F1", "F3", "F8", "F9", "F10", "F11"})
            QTest::newRow(key) << key;
    }
    void nothingSelected() {
        QFETCH(QString, key);
        Window app("Red .r1", "");
        app.view()->selectionModel()->clear();
        app.key(key);
        QCOMPARE(app.outline(), "Red .r1");
        QVERIFY(!app.dialog()->isVisible());
        QVERIFY(app.fake.shell->opened.isEmpty());
        // Red still collapsed shows that F1 did not expand anything without a selection.
        QVERIFY(!app.view()->isExpanded(app.index("Red")));
        QCOMPARE(app.form().counters().Total, 0);
    }

    // Expand Nodes opens the whole subtree; Collapse Nodes closes it, so a later one-level expand
    // shows the children collapsed.
    void expandAndCollapseNodes() {
        // The branches are exactly the nodes that have children under Top; Other is outside Top's
        // subtree and must stay collapsed.
        Window app("Top .a ..a1 ...a11 .b ..b1 Other .o1", "Top");
        const QStringList branches{"Top", "a", "a1", "b"};
        app.key("F1");
        for (const QString& node : branches)
            QVERIFY2(app.view()->isExpanded(app.index(node)), qPrintable(node));
        QVERIFY(!app.view()->isExpanded(app.index("Other")));
        app.key("F3");
        for (const QString& node : branches)
            QVERIFY2(!app.view()->isExpanded(app.index(node)), qPrintable(node));
        // Expanding Top alone after F3 leaves a collapsed, which shows F3 closed the descendants
        // and not only Top.
        app.view()->expand(app.index("Top"));
        QVERIFY(!app.view()->isExpanded(app.index("a")));
        QCOMPARE(app.selected(), "Top");
        QCOMPARE(app.form().counters().Total, 0);
    }

    // A changed in-place edit counts as a rename and shows in the preview; an unchanged one counts
    // nothing.
    void inPlaceEditCounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("changed") << "Lime" << newFile + "1ch : 0ins 1ren 0del 0mov - 2 Nodes";
        // An unchanged edit leaves the title as it was at start, with no counters.
        QTest::newRow("unchanged") << "Green"
                                   << "Nodrix - portable mode";
    }
    void inPlaceEditCounts() {
        QFETCH(QString, typed);
        Window app("Red Green", "Green");
        // The in-place editor is created after edit() returns, hence the polling lookup of the
        // line edit.
        app.view()->edit(app.view()->currentIndex());
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = app.view()->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
        // Selecting the old text first makes the typed text replace it rather than add to it.
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The commit may reach the model only after the editor closes, so the outline is polled.
        QTRY_COMPARE(app.outline(), "Red " + typed);
        QTEST(app.form().windowTitle(), "caption");
        QCOMPARE(app.preview(), typed);
    }
};

QTEST_MAIN(TestEditingWindow)
#include "tst_editing_window.moc"
