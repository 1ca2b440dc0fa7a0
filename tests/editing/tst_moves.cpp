/*
 * Checks the editing layer's tree moves against an EditFixture built from a compact outline text,
 * where space-separated names with leading dots give depth, so "Red .r1 ..r11 Green" is Red
 * holding r1, which holds r11, followed by Green at top level. MoveNode is tested on its own: its
 * result, the outline afterwards and the expand and collapse calls it makes, with no counting. The
 * menu and key moves and the drops sit on top of it, and those tests also check that a counted
 * move raises the Moved counter and sets the caption. The last group maps a view hit test to a
 * drop zone.
 */
#include "edit_fixture.h"

#include <QTest>

// These enums go into QTest data columns and QFETCH, so each needs a metatype declaration or the
// columns will not compile.
Q_DECLARE_METATYPE(Placement)
Q_DECLARE_METATYPE(DropZone)
Q_DECLARE_METATYPE(OutlineHit::Area)

// The move primitive, the menu and key moves, and drops, without any window.
class TestMoves : public QObject {
    Q_OBJECT
private slots:
    // The move primitive: its three placements, its refusals, and what it shows afterwards.
    void moveNode_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("target");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("display"); // empty: refused
        // Short names keep each row on a few lines.
        const auto child = Placement::plAsLastChild;
        const auto sibling = Placement::plAsLastSibling;
        const auto before = Placement::plBefore;
        // Blue leaves the top level and becomes Red's last child; the new parent is expanded and
        // the moved node collapsed.
        QTest::newRow("last child") << "Red Green Blue"
                                    << "Blue"
                                    << "Red" << child << "Red .Blue Green"
                                    << "expand Red; collapse Blue";
        // Moving a node to the place it already holds still succeeds and still makes the display
        // calls, unlike the "before its next sibling" row below.
        QTest::newRow("last child, already there") << "Red .r1 .r2"
                                                   << "r2"
                                                   << "Red" << child << "Red .r1 .r2"
                                                   << "expand Red; collapse r2";
        // The three rows from here are refused because the target is the node itself or lies in
        // its subtree; a refusal leaves the outline alone and makes no display calls.
        QTest::newRow("last child of itself") << "Red Green"
                                              << "Red"
                                              << "Red" << child << "Red Green"
                                              << "";
        QTest::newRow("last child of its own child") << "Red .r1 Green"
                                                     << "Red"
                                                     << "r1" << child << "Red .r1 Green"
                                                     << "";
        QTest::newRow("last child of a grandchild") << "Red .r1 ..r11 Green"
                                                    << "Red"
                                                    << "r11" << child << "Red .r1 ..r11 Green"
                                                    << "";
        // An empty target name stands for no target; as last sibling that means the end of the top
        // level, with r1 taking r11 along, and only the moved node is collapsed because there is
        // no parent to expand.
        QTest::newRow("last sibling, no target: top level with subtree")
            << "Red .r1 ..r11 Green"
            << "r1"
            << "" << sibling << "Red Green r1 .r11"
            << "collapse r1";
        // Last sibling of g1 puts Red after g2 inside Green, carrying r1 with it, so Green is the
        // parent that gets expanded.
        QTest::newRow("last sibling of a nested node") << "Red .r1 Green .g1 .g2"
                                                       << "Red"
                                                       << "g1" << sibling << "Green .g1 .g2 .Red ..r1"
                                                       << "expand Green; collapse Red";
        QTest::newRow("last sibling of itself") << "Red Green"
                                                << "Red"
                                                << "Red" << sibling << "Red Green"
                                                << "";
        QTest::newRow("last sibling inside its own subtree") << "Red .r1 ..r11 Green"
                                                             << "Red"
                                                             << "r11" << sibling << "Red .r1 ..r11 Green"
                                                             << "";
        QTest::newRow("before a later sibling") << "Garden .Carrot .Pea .Bean"
                                                << "Carrot"
                                                << "Bean" << before << "Garden .Pea .Carrot .Bean"
                                                << "expand Garden; collapse Carrot";
        QTest::newRow("before an earlier sibling") << "Red Green Blue"
                                                   << "Blue"
                                                   << "Red" << before << "Blue Red Green"
                                                   << "collapse Blue";
        // Pea already sits right before Bean, and this case is refused (false, no display calls).
        QTest::newRow("before its next sibling: already there")
            << "Garden .Carrot .Pea .Bean"
            << "Pea"
            << "Bean" << before << "Garden .Carrot .Pea .Bean"
            << "";
        // Before itself is not refused: it reports success and collapses the node, although the
        // outline does not change.
        QTest::newRow("before itself: put back") << "Red Green"
                                                 << "Green"
                                                 << "Green" << before << "Red Green"
                                                 << "collapse Green";
        QTest::newRow("before its own child") << "Red .r1 Green"
                                              << "Red"
                                              << "r1" << before << "Red .r1 Green"
                                              << "";
        // Carrot leaves Garden and lands just before it at top level, keeping its child c1.
        QTest::newRow("before its parent") << "Home Garden .Carrot ..c1 Work"
                                           << "Carrot"
                                           << "Garden" << before << "Home Carrot .c1 Garden Work"
                                           << "collapse Carrot";
        // Unlike the last-sibling placement, a before placement needs a target and is refused
        // without one.
        QTest::newRow("before without a target") << "Red Green"
                                                 << "Red"
                                                 << "" << before << "Red Green"
                                                 << "";
    }
    void moveNode() {
        QFETCH(QString, outline);
        QFETCH(QString, node);
        QFETCH(QString, target);
        QFETCH(Placement, placement);
        QFETCH(QString, display);
        EditFixture app(outline);
        // The return value must be true exactly when the row expects display calls, so every
        // refusal returns false.
        QCOMPARE(app.edits.MoveNode(app.node(node), app.node(target), placement), !display.isEmpty());
        QTEST(app.outline(), "after");
        QCOMPARE(app.displayCalls(), display);
        QCOMPARE(app.caption, QString()); // the primitive counts nothing
    }

    // The menu and key moves: what moves, and only a move counts.
    void moveSelected_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("counted");
        const QString rgb = QStringLiteral("Red Green Blue");
        // Up swaps the selected node with its previous sibling.
        QTest::newRow("up") << rgb << "Green"
                            << "up"
                            << "Green Red Blue" << true;
        QTest::newRow("up the first") << rgb << "Red"
                                      << "up" << rgb << false;
        // Down moves the node past its next sibling: Red ends up second, not last.
        QTest::newRow("down, two places left") << rgb << "Red"
                                               << "down"
                                               << "Green Red Blue" << true;
        QTest::newRow("down to the end") << rgb << "Green"
                                         << "down"
                                         << "Red Blue Green" << true;
        QTest::newRow("down the last") << rgb << "Blue"
                                       << "down" << rgb << false;
        QTest::newRow("down with subtree") << "Red .r1 Green"
                                           << "Red"
                                           << "down"
                                           << "Green Red .r1" << true;
        // To parent puts Carrot just before Garden, with its subtree, like MoveNode's "before its
        // parent" row.
        QTest::newRow("to parent") << "Home Garden .Carrot ..c1 .Pea Work"
                                   << "Carrot"
                                   << "parent"
                                   << "Home Carrot .c1 Garden .Pea Work" << true;
        QTest::newRow("to parent at the top") << rgb << "Green"
                                              << "parent" << rgb << false;
        // One row for each command with no selection, all uncounted; the row name is built from
        // the command.
        for (const char* command : {"up", "down", "parent"})
            QTest::newRow(qPrintable(QStringLiteral("%1, nothing selected").arg(command)))
                << "Red .r1 .r2 Green"
                << "" << command << "Red .r1 .r2 Green" << false;
    }
    void moveSelected() {
        QFETCH(QString, outline);
        QFETCH(QString, selected);
        QFETCH(QString, command);
        EditFixture app(outline);
        const NodeId node = app.node(selected);
        // Any command other than "up" or "down" goes to MoveSelectedToParent.
        const bool moved = command == "up"     ? app.edits.MoveSelectedUp(node)
                           : command == "down" ? app.edits.MoveSelectedDown(node)
                                               : app.edits.MoveSelectedToParent(node);
        QTEST(moved, "counted");
        QTEST(app.outline(), "after");
        // A move that returns true is counted once and sets the caption; one that returns false
        // leaves both untouched.
        QCOMPARE(app.documents.counters().Moved, moved ? 1 : 0);
        QCOMPARE(app.caption.isEmpty(), !moved);
    }

    // Three presses of Down on Red: the third press finds Red already last, so the outline repeats
    // and only two moves are counted.
    void moveDownRepeatedly() {
        EditFixture app("Red Green Blue");
        const NodeId red = app.node("Red");
        QStringList outlines;
        for (int press = 0; press < 3; ++press) {
            app.edits.MoveSelectedDown(red);
            outlines << app.outline();
        }
        QCOMPARE(outlines, QStringList({"Green Red Blue", "Green Blue Red", "Green Blue Red"}));
        // The caption reflects the two counted moves from three presses.
        QCOMPARE(app.caption, counted("2ch : 0ins 0ren 0del 2mov - 3 Nodes"));
    }

    // A drop counts in every zone but elsewhere, also when the move itself is refused.
    void drop_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<DropZone>("zone");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("counted");
        // A label drop makes the dragged node the target's last child, like MoveNode's "last
        // child" row.
        QTest::newRow("on a label") << "Red Green Blue"
                                    << "Blue" << DropZone::dzOnNode << "Red"
                                    << "Red .Blue Green" << true;
        // An indent drop places the dragged node before the target, like "before a later sibling".
        QTest::newRow("on an indent") << "Garden .Carrot .Pea .Bean"
                                      << "Carrot" << DropZone::dzOnIndent << "Bean"
                                      << "Garden .Pea .Carrot .Bean" << true;
        // Below the last row sends the node to the end of the top level with its subtree.
        QTest::newRow("below the last row") << "Red .r1 ..r11 Green"
                                            << "r1" << DropZone::dzBelowLast << ""
                                            << "Red Green r1 .r11" << true;
        // The target given with a below-last drop plays no part: r1 still goes to the top-level
        // end.
        QTest::newRow("below the last row, a target ignored") << "Red .r1 Green"
                                                              << "r1" << DropZone::dzBelowLast << "Red"
                                                              << "Red Green r1" << true;
        // This row and the next two are moves that MoveNode refuses, yet the drop is still counted
        // because the zone is not elsewhere.
        QTest::newRow("on its own child") << "Red .r1 Green"
                                          << "Red" << DropZone::dzOnNode << "r1"
                                          << "Red .r1 Green" << true;
        QTest::newRow("on its own label") << "Red Green"
                                          << "Red" << DropZone::dzOnNode << "Red"
                                          << "Red Green" << true;
        QTest::newRow("on the indent of its next sibling") << "Red Green"
                                                           << "Red" << DropZone::dzOnIndent << "Green"
                                                           << "Red Green" << true;
        QTest::newRow("elsewhere") << "Red Green"
                                   << "Red" << DropZone::dzElsewhere << "Green"
                                   << "Red Green" << false;
        // With no dragged node, or with a label drop that has no target node, nothing is counted.
        QTest::newRow("nothing dragged") << "Red Green"
                                         << "" << DropZone::dzOnNode << "Green"
                                         << "Red Green" << false;
        QTest::newRow("on a label, no node") << "Red Green"
                                             << "Red" << DropZone::dzOnNode << ""
                                             << "Red Green" << false;
    }
    void drop() {
        QFETCH(QString, outline);
        QFETCH(QString, dragged);
        QFETCH(DropZone, zone);
        QFETCH(QString, target);
        QFETCH(bool, counted);
        EditFixture app(outline);
        // Drop's return tells whether it counted, which can be true even when the outline stays
        // the same.
        QCOMPARE(app.edits.Drop(app.node(dragged), zone, app.node(target)), counted);
        QTEST(app.outline(), "after");
        QCOMPARE(app.documents.counters().Moved, counted ? 1 : 0);
        QCOMPARE(app.caption.isEmpty(), !counted);
    }

    // The zone comes from the view's hit test; a label or indent without a node is no zone.
    void dropZoneFromHit_data() {
        QTest::addColumn<OutlineHit::Area>("area");
        QTest::addColumn<bool>("onNode");
        QTest::addColumn<DropZone>("zone");
        using Area = OutlineHit::Area;
        // Label and indent map to their zones only when the hit carries a node.
        QTest::newRow("label") << Area::Label << true << DropZone::dzOnNode;
        // Below the last row maps to its zone with no node at all.
        QTest::newRow("below the last row") << Area::BelowLastRow << false << DropZone::dzBelowLast;
        QTest::newRow("indent") << Area::Indent << true << DropZone::dzOnIndent;
        QTest::newRow("button") << Area::Button << true << DropZone::dzElsewhere;
        QTest::newRow("right of the label") << Area::RightOfLabel << true << DropZone::dzElsewhere;
        QTest::newRow("outside") << Area::Outside << false << DropZone::dzElsewhere;
        QTest::newRow("label without a node") << Area::Label << false << DropZone::dzElsewhere;
        QTest::newRow("indent without a node") << Area::Indent << false << DropZone::dzElsewhere;
    }
    void dropZoneFromHit() {
        QFETCH(OutlineHit::Area, area);
        QFETCH(bool, onNode);
        EditFixture app("Red");
        // The node case uses the first row of the one-row model; otherwise an invalid index stands
        // for no node.
        const OutlineHit hit{onNode ? app.model.index(0, 0) : QModelIndex(), area, true};
        QTEST(dropZoneAt(hit), "zone");
    }
};

QTEST_MAIN(TestMoves)
#include "tst_moves.moc"
