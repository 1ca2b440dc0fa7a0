/*
 * Tests that OutlineView keeps its index of visible rows in step with the model. plainWalk works
 * out the expected rows with a depth-first walk that descends only into expanded nodes, and
 * differences checks every query of the view's VisibleRows against that list. One test runs 600
 * random edit and expand or collapse steps per seed and checks after each step. The other checks
 * row counts after expanding subtrees and after replacing the whole outline.
 */
#include "app/outline_model.h"
#include "app/outline_view.h"
#include "core/outline_builder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The rows a tree shows, found the plain way: every top-level node, and below each expanded node
// its children, in order.
std::vector<NodeId> plainWalk(const Outline& outline, const OutlineView& view) {
    // Uses an explicit stack: children are pushed last to first so the first child pops next,
    // giving pre-order; top nodes A and B with A expanded over A1 and A2 yield A, A1, A2, B.
    std::vector<NodeId> rows;
    std::vector<NodeId> pending;
    for (int row = outline.childCount(outline.root()) - 1; row >= 0; --row)
        pending.push_back(outline.child(outline.root(), row));
    while (!pending.empty()) {
        const NodeId id = pending.back();
        pending.pop_back();
        rows.push_back(id);
        if (view.visibleRows().isExpanded(id)) {
            for (int row = outline.childCount(id) - 1; row >= 0; --row)
                pending.push_back(outline.child(id, row));
        }
    }
    return rows;
}

// Every answer of the view's index against the plain walk; the first difference, or empty.
QString differences(const Outline& outline, const OutlineView& view) {
    // Checks the row count first, then for each row that nodeAt and rowOf agree and the node
    // counts as shown, then its neighbours with NoNode past either end, and finally lastShown;
    // only the first mismatch is reported.
    const VisibleRows& index = view.visibleRows();
    const std::vector<NodeId> rows = plainWalk(outline, view);
    if (index.rowCount() != qsizetype(rows.size()))
        return QStringLiteral("%1 rows, expected %2").arg(index.rowCount()).arg(rows.size());
    for (qsizetype row = 0; row < qsizetype(rows.size()); ++row) {
        const NodeId id = rows[row];
        if (index.nodeAt(row) != id || index.rowOf(id) != row || !index.isShown(id))
            return QStringLiteral("row %1 (node %2): node %3, row %4")
                .arg(row)
                .arg(id)
                .arg(index.nodeAt(row))
                .arg(index.rowOf(id));
        const NodeId next = row + 1 < qsizetype(rows.size()) ? rows[row + 1] : NoNode;
        const NodeId previous = row > 0 ? rows[row - 1] : NoNode;
        if (index.nextShown(id) != next || index.previousShown(id) != previous)
            return QStringLiteral("neighbours of row %1").arg(row);
    }
    if (index.lastShown() != (rows.empty() ? NoNode : rows.back()))
        return QStringLiteral("last row");
    return {};
}

// Appends nodes tagged by depth, 0 for top nodes, 1 for children and 2 for grandchildren, each
// named by its position such as 2.1.0; balancedOutline(3, 4, 5) holds 3 + 12 + 60 = 75 nodes.
Outline balancedOutline(int topLevel, int children, int grandChildren) {
    OutlineBuilder builder;
    for (int top = 0; top < topLevel; ++top) {
        builder.append(0, QString::number(top));
        for (int child = 0; child < children; ++child) {
            builder.append(1, QStringLiteral("%1.%2").arg(top).arg(child));
            for (int grandChild = 0; grandChild < grandChildren; ++grandChild)
                builder.append(2, QStringLiteral("%1.%2.%3").arg(top).arg(child).arg(grandChild));
        }
    }
    return builder.finish();
}

} // namespace

class TestVisibleRows : public QObject {
    Q_OBJECT
private slots:
    // A random run of inserts, removes, moves, renames, expands and collapses through the model
    // and the view; after each step the view's index must agree with a plain walk of the outline.
    void indexFollowsEveryChange_data() {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make each random run repeat exactly, so a failing step can be replayed.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void indexFollowsEveryChange() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        OutlineModel model;
        model.replaceOutline(balancedOutline(4, 3, 2));
        OutlineView view;
        view.setModel(&model);
        const Outline& outline = model.outline();
        std::vector<NodeId> live;
        // Rebuilt every step, since inserts and removals change which nodes exist.
        const auto liveNodes = [&] {
            live.clear();
            outline.forEachPreOrder([&](NodeId id, int) { live.push_back(id); });
        };
        const auto anyNode = [&] { return live[random.bounded(int(live.size()))]; };

        for (int step = 0; step < 600; ++step) {
            liveNodes();
            // With no nodes left only an insert is possible; otherwise one of eight choices, where
            // 7 collapses a subtree.
            const int choice = live.empty() ? 0 : int(random.bounded(8));
            QString what;
            if (choice == 0) {
                // One insert in four goes under the root; the row runs from 0 to the child count,
                // so appending at the end is included.
                const NodeId parent = live.empty() || random.bounded(4) == 0 ? outline.root() : anyNode();
                const int row = int(random.bounded(outline.childCount(parent) + 1));
                const NodeId added = model.insertNode(parent, row, QStringLiteral("new"));
                QVERIFY2(!view.visibleRows().isExpanded(added), "a new node starts collapsed");
                what = QStringLiteral("insert under %1 at %2").arg(parent).arg(row);
            } else if (choice == 1 && live.size() > 4) {
                const NodeId gone = anyNode();
                model.removeNode(gone);
                what = QStringLiteral("remove %1").arg(gone);
            } else if (choice == 2) {
                const NodeId node = anyNode();
                // A parent inside the moved node's own subtree would make a cycle, so the move
                // then goes under the root.
                NodeId parent = random.bounded(3) == 0 ? outline.root() : anyNode();
                if (outline.isInSubtree(parent, node))
                    parent = outline.root();
                // Within the same parent the node's own slot does not count, so the row ranges
                // over the other siblings plus one end position.
                const int siblings = outline.childCount(parent) - (outline.parent(node) == parent ? 1 : 0);
                const int row = int(random.bounded(siblings + 1));
                model.moveNode(node, parent, row);
                what = QStringLiteral("move %1 under %2 at %3").arg(node).arg(parent).arg(row);
            } else if (choice == 3) {
                model.setNodeText(anyNode(), QStringLiteral("renamed"));
                what = QStringLiteral("rename");
            } else if (choice == 4 || choice == 5) {
                const NodeId node = anyNode();
                view.setExpanded(model.indexOf(node), choice == 4);
                what = QStringLiteral("%1 %2").arg(choice == 4 ? "expand" : "collapse").arg(node);
            } else if (choice == 6) {
                const NodeId node = anyNode();
                view.expandSubtree(model.indexOf(node));
                what = QStringLiteral("expand subtree %1").arg(node);
            } else {
                const NodeId node = anyNode();
                view.collapseSubtree(model.indexOf(node));
                what = QStringLiteral("collapse subtree %1").arg(node);
            }
            const QString difference = differences(outline, view);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(what, difference)));
        }
    }

    void loadStartsCollapsedAndExpandAllShowsEveryNode() {
        OutlineModel model;
        model.replaceOutline(balancedOutline(3, 4, 5));
        OutlineView view;
        view.setModel(&model);
        // Expanding the second top node's subtree shows the 3 top rows, its 4 children and their 4
        // * 5 grandchildren.
        view.expandSubtree(model.index(1, 0));
        QCOMPARE(view.visibleRows().rowCount(), 3 + 4 + 4 * 5);
        QVERIFY(differences(model.outline(), view).isEmpty());

        // Replacing the outline resets expansion: only the 2 top rows show and the second is
        // collapsed.
        model.replaceOutline(balancedOutline(2, 2, 2));
        QCOMPARE(view.visibleRows().rowCount(), 2);
        QVERIFY(!view.isExpanded(model.index(1, 0)));
        view.expandSubtree(QModelIndex()); // nothing for the invisible root
        // Expanding both top subtrees shows all 2 + 4 + 8 = 14 nodes.
        for (int row = 0; row < 2; ++row)
            view.expandSubtree(model.index(row, 0));
        QCOMPARE(view.visibleRows().rowCount(), model.outline().nodeCount());
        QVERIFY(differences(model.outline(), view).isEmpty());
    }
};

QTEST_MAIN(TestVisibleRows)
#include "tst_visible_rows.moc"
