/*
 * Exercises the edit commands and the outline model directly through EditFixture, with no window:
 * each test builds an outline from the test notation, calls an EditCommands method with a node
 * handle, and compares the resulting notation, the caption and the log of display calls the
 * fixture keeps. The data-driven tests fix where each insert kind places the new node, how typed
 * texts are cleaned, when an in-place rename counts and which neighbour a delete selects. Further
 * tests check that stale handles and invalid model arguments change nothing, and that the records
 * sent by the changed signal undo every edit when replayed backwards.
 */
#include "edit_fixture.h"

#include <QSignalSpy>
#include <QTest>

// Registering ValueKind lets it be a column of the data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(ValueKind)

class TestEditCommands : public QObject {
    Q_OBJECT
private slots:
    // Where each kind puts the new node, what it counts and what it shows; S stays selected (the
    // commands never select the new node).
    void applyValue_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<ValueKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("display");
        // Green has one child and a following sibling, so the three insert kinds land in three
        // different places around it.
        const QString rgb = QStringLiteral("Red Green .g1 Blue");
        // Inside appends z after g1 and expands Green; the caption then counts one change, one
        // insert and 5 nodes (Red, Green, g1, z, Blue).
        QTest::newRow("inside: last child, S expanded")
            << rgb << "Green" << vkInsertInside << "z"
            << "Red Green .g1 .z Blue" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "expand Green";
        QTest::newRow("above: right before S")
            << rgb << "Green" << vkInsertAbove << "x"
            << "Red x Green .g1 Blue" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "";
        // Below does not go right after Green but to the end of Green's sibling list, after Blue.
        QTest::newRow("below: end of S's siblings")
            << rgb << "Green" << vkInsertBelow << "y"
            << "Red Green .g1 Blue y" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "";
        QTest::newRow("below the last sibling")
            << "Red Green Blue"
            << "Blue" << vkInsertBelow << "y"
            << "Red Green Blue y" << counted("1ch : 1ins 0ren 0del 0mov - 4 Nodes") << "";
        // For a nested node, below stays inside the same parent: y becomes Red's last child, not a
        // top-level node.
        QTest::newRow("below, nested")
            << "Red .r1 .r2 Green"
            << "r1" << vkInsertBelow << "y"
            << "Red .r1 .r2 .y Green" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "";
        QTest::newRow("above, nested first")
            << "Red .r1 Green"
            << "r1" << vkInsertAbove << "x"
            << "Red .x .r1 Green" << counted("1ch : 1ins 0ren 0del 0mov - 4 Nodes") << "";
        QTest::newRow("rename: preview follows")
            << rgb << "Green" << vkRename << "Lime"
            << "Red Lime .g1 Blue" << counted("1ch : 0ins 1ren 0del 0mov - 4 Nodes") << "preview Lime";
        // Through ApplyValue even an unchanged text counts as a rename, unlike RenameInPlace in
        // renameInPlace.
        QTest::newRow("rename to the same text counts")
            << rgb << "Green" << vkRename << "Green" << rgb << counted("1ch : 0ins 1ren 0del 0mov - 4 Nodes")
            << "preview Green";
        // An empty selected name stands for a call without a node; inside and below then append at
        // top level, and in an empty outline they create the only node.
        QTest::newRow("inside, nothing selected: top level")
            << rgb << "" << vkInsertInside << "z"
            << "Red Green .g1 Blue z" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "";
        QTest::newRow("below, nothing selected: top level")
            << rgb << "" << vkInsertBelow << "y"
            << "Red Green .g1 Blue y" << counted("1ch : 1ins 0ren 0del 0mov - 5 Nodes") << "";
        QTest::newRow("inside an empty outline")
            << ""
            << "" << vkInsertInside << "z"
            << "z" << counted("1ch : 1ins 0ren 0del 0mov - 1 Nodes") << "";
        QTest::newRow("below in an empty outline")
            << ""
            << "" << vkInsertBelow << "y"
            << "y" << counted("1ch : 1ins 0ren 0del 0mov - 1 Nodes") << "";
        // Above and rename have no place to act without a node, so outline, caption and display
        // log stay empty or unchanged.
        QTest::newRow("above needs a node") << rgb << "" << vkInsertAbove << "x" << rgb << ""
                                            << "";
        QTest::newRow("rename needs a node") << rgb << "" << vkRename << "x" << rgb << ""
                                             << "";
        // Text made only of blanks and line breaks is refused rather than creating a node with no
        // visible name.
        QTest::newRow("blank text refused") << rgb << "Green" << vkInsertInside << " \t\r\n"
                                            << rgb << ""
                                            << "";
        QTest::newRow("empty rename refused") << rgb << "Green" << vkRename << "" << rgb << ""
                                              << "";
    }
    void applyValue() {
        QFETCH(QString, outline);
        QFETCH(QString, selected);
        QFETCH(ValueKind, kind);
        QFETCH(QString, text);
        EditFixture app(outline);
        app.edits.ApplyValue(kind, app.node(selected), text);
        QTEST(app.outline(), "after");
        QTEST(app.caption, "caption");
        QTEST(app.displayCalls(), "display");
    }

    // Every way a text enters the outline cleans it, so it saves and reloads as shown.
    void textsAreCleaned_data() {
        // Each row shows one cleaning rule, traced through all three entry points below.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Every CR and LF becomes one space, so the CRLF pair gives the two spaces between "one"
        // and "two".
        QTest::newRow("line breaks") << "one\r\ntwo\nthree"
                                     << "one  two three";
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b"
                             << "a b";
        // Leading blanks are dropped while the trailing space is kept.
        QTest::newRow("leading blanks") << "\t \t x y "
                                        << "x y ";
        // The leading CRLF and tab are all dropped, leaving just "x".
        QTest::newRow("leading line break") << "\r\n\tx"
                                            << "x";
    }
    void textsAreCleaned() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditFixture app("Red");
        const NodeId red = app.node("Red");
        // The inserted node is the only child of Red, so row 0 is the one just created.
        app.edits.ApplyValue(vkInsertInside, red, typed);
        QCOMPARE(app.model.outline().text(app.model.outline().child(red, 0)), stored);
        app.edits.ApplyValue(vkRename, red, typed);
        QCOMPARE(app.model.outline().text(red), stored);
        // After the rename above, Red already holds the cleaned text, so it is reset first;
        // otherwise the last check could pass without RenameInPlace cleaning anything.
        app.edits.RenameInPlace(red, "Red");
        app.edits.RenameInPlace(red, typed);
        QCOMPARE(app.model.outline().text(red), stored);
    }

    // An in-place edit counts as a rename only when it changes the text.
    void renameInPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        QTest::newRow("changed") << "Lime"
                                 << "Lime" << counted("1ch : 0ins 1ren 0del 0mov - 2 Nodes");
        QTest::newRow("unchanged") << "Green"
                                   << "Green"
                                   << "";
        // " Green" cleans to "Green", equal to the current text, so nothing is counted and no
        // caption is set.
        QTest::newRow("unchanged after cleaning") << " Green"
                                                  << "Green"
                                                  << "";
        QTest::newRow("blank refused") << "  "
                                       << "Green"
                                       << "";
    }
    void renameInPlace() {
        QFETCH(QString, text);
        EditFixture app("Red Green");
        app.edits.RenameInPlace(app.node("Green"), text);
        // Green is read by position, as the root's second child (row 1), because a rename changes
        // the name the fixture would look it up by.
        QTEST(app.model.outline().text(app.model.outline().child(app.model.outline().root(), 1)), "after");
        QTEST(app.caption, "caption");
    }

    // Delete takes the whole subtree, counts one, and selects a neighbour.
    void deleteNode_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("display");
        // Green's whole subtree (g1, g11, g2) goes with it, leaving 2 nodes, yet only one delete
        // is counted; Blue, the next sibling, is selected.
        QTest::newRow("subtree, next sibling selected")
            << "Red Green .g1 ..g11 .g2 Blue"
            << "Green"
            << "Red Blue" << counted("1ch : 0ins 0ren 1del 0mov - 2 Nodes") << "select Blue";
        QTest::newRow("last sibling: previous selected")
            << "Red Green Blue"
            << "Blue"
            << "Red Green" << counted("1ch : 0ins 0ren 1del 0mov - 2 Nodes") << "select Green";
        QTest::newRow("only child: parent selected")
            << "Red .r1 Green"
            << "r1"
            << "Red Green" << counted("1ch : 0ins 0ren 1del 0mov - 2 Nodes") << "select Red";
        // Deleting the only top-level node takes its child too, leaving 0 nodes and no selection.
        QTest::newRow("only node: nothing selected")
            << "Red .r1"
            << "Red"
            << "" << counted("1ch : 0ins 0ren 1del 0mov - 0 Nodes") << "select none";
        QTest::newRow("nothing selected") << "Red"
                                          << ""
                                          << "Red"
                                          << ""
                                          << "";
    }
    void deleteNode() {
        QFETCH(QString, outline);
        QFETCH(QString, selected);
        EditFixture app(outline);
        app.edits.Delete(app.node(selected));
        QTEST(app.outline(), "after");
        QTEST(app.caption, "caption");
        QTEST(app.displayCalls(), "display");
    }

    // A handle kept from before a delete (a modeless dialog, a drag) finds nothing to change,
    // also once its slot holds a new node.
    void staleHandlesChangeNothing() {
        // Both handles are taken before Delete(red) removes Red with r1, so every later call gets
        // a handle whose node is gone.
        EditFixture app("Red .r1 Green");
        const NodeId r1 = app.node("r1");
        const NodeId red = app.node("Red");
        app.edits.Delete(red);
        const QString caption = app.caption;
        // Each command returns false for a stale handle, and the caption keeps the value the
        // delete left.
        QVERIFY(!app.edits.ApplyValue(vkRename, r1, "x"));
        QVERIFY(!app.edits.ApplyValue(vkInsertAbove, red, "x"));
        QVERIFY(!app.edits.Delete(r1));
        QVERIFY(!app.edits.MoveSelectedDown(red));
        QVERIFY(!app.edits.Drop(r1, DropZone::dzOnNode, app.node("Green")));
        QVERIFY(!app.edits.MakeDateStamp(r1));
        QCOMPARE(app.outline(), "Green");
        QCOMPARE(app.caption, caption);
        // removeNode reports how many nodes it took away, here 0 for the stale handle.
        QCOMPARE(app.model.removeNode(r1), 0);
    }

    // The model refuses what would break the outline, with no signal and no change.
    void modelRefusesBadArguments() {
        EditFixture app("Red .r1 Green");
        const NodeId red = app.node("Red");
        const NodeId r1 = app.node("r1");
        // The spies show that a refused call emits neither rowsMoved nor rowsInserted.
        QSignalSpy moved(&app.model, &QAbstractItemModel::rowsMoved);
        QSignalSpy inserted(&app.model, &QAbstractItemModel::rowsInserted);
        QVERIFY(!app.model.moveNode(red, r1, 0));                   // into its own subtree
        QVERIFY(!app.model.moveNode(red, red, 0));                  // into itself
        // With two top-level nodes, moving Red to row 2 is refused.
        QVERIFY(!app.model.moveNode(red, NoNode, 2));               // row out of range
        QVERIFY(!app.model.moveNode(NoNode, NoNode, 0));            // no node
        // r1 has no children, so 0 is its only valid insert row.
        QCOMPARE(app.model.insertNode(r1, 2, "x"), NoNode);         // row out of range
        QCOMPARE(app.model.insertNode(NodeId(99), 0, "x"), NoNode); // no such parent
        QVERIFY(!app.model.setNodeText(NodeId(99), "x"));
        // An unchanged text is reported as false, so a call that would change nothing gives no
        // change to count.
        QVERIFY(!app.model.setNodeText(red, "Red")); // no change
        QCOMPARE(app.model.removeNode(NoNode), 0);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(app.outline(), "Red .r1 Green");
    }

    // Each change describes what it was before: undoing the records in reverse order gives the
    // first outline back.
    void changesDescribeTheirInverse() {
        EditFixture app("Home Garden .Carrot ..c1 .Pea Work");
        QList<OutlineChange> changes;
        // Records are kept in the order the signal sends them, one per edit.
        connect(&app.edits, &EditCommands::changed,
                [&](const OutlineChange& change) { changes.append(change); });
        app.edits.ApplyValue(vkInsertInside, app.node("Pea"), "p1");
        app.edits.MoveSelectedToParent(app.node("Carrot"));
        app.edits.ApplyValue(vkRename, app.node("Work"), "Job");
        // Home is dropped on p1, a node the first insert created, so undoing requires moving Home
        // back before p1 is removed.
        app.edits.Drop(app.node("Home"), DropZone::dzOnNode, app.node("p1"));
        app.edits.MoveSelectedDown(app.node("Carrot"));
        QCOMPARE(changes.size(), 5);
        // Replayed last first: each record's parentBefore and rowBefore describe the outline just
        // before that change, which holds only once all later changes are undone.
        for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
            switch (change->kind) {
            case OutlineChange::Kind::Inserted:
                // By now Home has been moved out of p1, so removing p1 takes exactly one node.
                QCOMPARE(app.model.removeNode(change->node), 1);
                break;
            case OutlineChange::Kind::Moved:
                QVERIFY(app.model.moveNode(change->node, change->parentBefore, change->rowBefore));
                break;
            case OutlineChange::Kind::TextSet:
                QVERIFY(app.model.setNodeText(change->node, change->textBefore));
                break;
            case OutlineChange::Kind::Removed:
                // The sequence deletes nothing, so any Removed record fails the test.
                QFAIL("no removal made");
            }
        }
        QCOMPARE(app.outline(), "Home Garden .Carrot ..c1 .Pea Work");
    }
};

QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
