/*
 * Checks the Outline tree: inserting, removing and moving nodes by parent and row; the parent,
 * row, depth and subtree queries; texts taken from a file buffer or from strings; very deep
 * chains; and a long random run against a plain map-based tree. Results are compared as nested
 * text from dump, which on each node also checks that parent, row and depth match where a
 * pre-order walk meets it.
 */
#include "core/outline.h"
#include "core/outline_builder.h"

#include <QRandomGenerator>
#include <QTest>
#include <map>
#include <vector>

namespace {

// The outline as nested text: "a(b c) d" is a with children b and c, then d. Checks on the way that
// every node's parent, row and depth agree with where the walk found it.
QString dump(const Outline& outline) {
    QString text;
    int previousDepth = -1;
    std::vector<NodeId> path;
    // Going one level deeper opens a bracket, going up closes one per level left, and a sibling or
    // a node after a closing gets a space; a depth 0, b and c depth 1, d depth 0 give "a(b c) d".
    outline.forEachPreOrder([&](NodeId id, int depth) {
        if (depth > previousDepth && previousDepth >= 0)
            text += u'(';
        for (int close = depth; close < previousDepth; ++close)
            text += u')';
        if (depth <= previousDepth)
            text += u' ';
        text += outline.text(id);
        // path holds the current node's ancestors by depth, so cutting it to depth leaves the
        // parent last; at depth 2 it keeps the depth-0 and depth-1 nodes.
        path.resize(std::size_t(depth));
        const NodeId parent = depth == 0 ? outline.root() : path.back();
        // A mismatch is written into the text so it shows in the compared string.
        if (outline.parent(id) != parent || outline.child(parent, outline.row(id)) != id ||
            outline.depth(id) != depth)
            text += QStringLiteral("<broken>");
        path.push_back(id);
        previousDepth = depth;
    });
    // Closes the brackets still open after the last node; an empty outline leaves previousDepth at
    // -1 and adds nothing.
    for (int close = 0; close < previousDepth; ++close)
        text += u')';
    return text;
}

// A plain tree the outline is checked against: children lists by node, the root as NoNode.
struct ReferenceTree {
    // Key 0 holds the top-level list; every live node has an entry, empty if it has no children.
    std::map<NodeId, std::vector<NodeId>> children;
    std::map<NodeId, QString> texts;

    // Drops the node and its whole subtree from both maps but leaves its id in the parent's list;
    // detach removes that.
    void erase(NodeId id) {
        for (NodeId child : children[id])
            erase(child);
        children.erase(id);
        texts.erase(id);
    }
    // Searches every list, since the reference keeps no parent links.
    void detach(NodeId id) {
        for (auto& [parent, list] : children)
            std::erase(list, id);
    }
    // Writes the same nested form as the outer dump, leaves without brackets, so the two can be
    // compared as strings.
    QString dump(NodeId at = 0) const {
        QString text;
        const auto found = children.find(at);
        if (found == children.end())
            return text;
        for (NodeId child : found->second) {
            if (!text.isEmpty())
                text += u' ';
            text += texts.at(child);
            const QString below = dump(child);
            if (!below.isEmpty())
                text += u'(' + below + u')';
        }
        return text;
    }
};

} // namespace

class TestOutline : public QObject {
    Q_OBJECT

private slots:
    // A row is a position among siblings at insert time: b at row 1 pushes c to row 2. Depth
    // starts at 0 on the top level, a node counts as in its own subtree, and the root is not a
    // contained node.
    void insertBuildsTheTree() {
        Outline outline;
        QVERIFY(outline.isEmpty());
        const NodeId a = outline.insert(outline.root(), 0, u"a");
        const NodeId c = outline.insert(outline.root(), 1, u"c");
        const NodeId b = outline.insert(outline.root(), 1, u"b");
        const NodeId b1 = outline.insert(b, 0, u"b1");
        outline.insert(b1, 0, u"Ąžuolas Ωμέγα 漢字");
        QCOMPARE(dump(outline), QStringLiteral("a b(b1(Ąžuolas Ωμέγα 漢字)) c"));
        QCOMPARE(outline.nodeCount(), 5);
        QCOMPARE(outline.row(c), 2);
        QCOMPARE(outline.parent(a), outline.root());
        QCOMPARE(outline.depth(b1), 1);
        QCOMPARE(outline.subtreeSize(b), 3);
        QVERIFY(outline.isInSubtree(b1, b));
        QVERIFY(outline.isInSubtree(b, b));
        QVERIFY(!outline.isInSubtree(b, b1));
        QVERIFY(outline.contains(a));
        QVERIFY(!outline.contains(outline.root()));
    }

    void removeTakesTheSubtree() {
        Outline outline;
        const NodeId a = outline.insert(outline.root(), 0, u"a");
        const NodeId b = outline.insert(outline.root(), 1, u"b");
        outline.insert(b, 0, u"b1");
        outline.insert(b, 1, u"b2");
        const NodeId c = outline.insert(outline.root(), 2, u"c");
        // remove returns how many nodes went: the node and all its descendants.
        QCOMPARE(outline.remove(b), 3);
        QCOMPARE(dump(outline), QStringLiteral("a c"));
        QCOMPARE(outline.nodeCount(), 2);
        QCOMPARE(outline.row(c), 1);
        QVERIFY(!outline.contains(b));
        // Freed slots are taken again; the other handles keep pointing at their nodes.
        outline.insert(a, 0, u"new");
        QCOMPARE(dump(outline), QStringLiteral("a(new) c"));
        QCOMPARE(outline.text(c), QStringLiteral("c"));
    }

    // The row is the position among the new siblings once the node is taken out: a moved to row 2
    // at the top goes last after b and c.
    void moveKeepsTheSubtree_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("newParent"); // empty: top level
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // Start: a(a1 a2) b(b1(x)) c
        QTest::newRow("down among siblings") << "a"
                                             << "" << 1 << "b(b1(x)) a(a1 a2) c";
        QTest::newRow("to the end") << "a"
                                    << "" << 2 << "b(b1(x)) c a(a1 a2)";
        QTest::newRow("up among siblings") << "c"
                                           << "" << 0 << "c a(a1 a2) b(b1(x))";
        QTest::newRow("into another node") << "b1"
                                           << "a" << 1 << "a(a1 b1(x) a2) b c";
        QTest::newRow("out to the top") << "a2"
                                        << "" << 3 << "a(a1) b(b1(x)) c a2";
        QTest::newRow("in place") << "a1"
                                  << "a" << 0 << "a(a1 a2) b(b1(x)) c";
        // A leaf can take children; c leaves the top level and goes below x.
        QTest::newRow("into a leaf") << "c"
                                     << "x" << 0 << "a(a1 a2) b(b1(x(c)))";
    }
    void moveKeepsTheSubtree() {
        QFETCH(QString, node);
        QFETCH(QString, newParent);
        QFETCH(int, row);
        Outline outline;
        std::map<QString, NodeId> ids;
        // Maps each text to its id so rows can name nodes; an empty parent name stands for the
        // root.
        const auto add = [&](const char* parent, int at, const char* text) {
            ids[QString::fromLatin1(text)] = outline.insert(
                *parent ? ids[QString::fromLatin1(parent)] : outline.root(), at, QString::fromLatin1(text));
        };
        add("", 0, "a");
        add("a", 0, "a1");
        add("a", 1, "a2");
        add("", 1, "b");
        add("b", 0, "b1");
        add("b1", 0, "x");
        add("", 2, "c");
        outline.move(ids[node], newParent.isEmpty() ? outline.root() : ids[newParent], row);
        QTEST(dump(outline), "expected");
        QCOMPARE(outline.nodeCount(), 7);
    }

    void builderPlacesByDepth() {
        PodArray<char> file;
        const QByteArray bytes = "rootchildgrandchild";
        file.append(bytes.constData(), std::size_t(bytes.size()));
        OutlineBuilder builder(std::move(file), 4);
        // Each call gives a depth and a slice of the file by offset and length: 0,4 is "root", 4,5
        // "child", 9,10 "grandchild".
        builder.appendFileText(0, 0, 4);
        builder.appendFileText(1, 4, 5);
        builder.appendFileText(2, 9, 10);
        builder.append(1, u"own text");
        // An empty top-level text is allowed and shows as the trailing space in the dump.
        builder.append(0, u"");
        QCOMPARE(builder.lastDepth(), 0);
        Outline outline = builder.finish();
        QCOMPARE(dump(outline), QStringLiteral("root(child(grandchild) own text) "));
        QCOMPARE(outline.nodeCount(), 5);
        // Texts from the file and from the pool can be changed alike.
        const NodeId child = outline.child(outline.child(outline.root(), 0), 0);
        outline.setText(child, u"renamed");
        // A renamed file-backed node reads back its new bytes.
        QCOMPARE(outline.textUtf8(child), QByteArrayView("renamed"));
        QCOMPARE(dump(outline), QStringLiteral("root(renamed(grandchild) own text) "));
    }

    // Depth far beyond any call stack: walks, depth and removal must not recurse.
    void deepChainNeedsNoRecursion() {
        // Each node is the only child of the one before, so the chain is 200000 levels deep.
        constexpr int Depth = 200000;
        OutlineBuilder builder;
        for (int depth = 0; depth < Depth; ++depth)
            builder.append(depth, u"x");
        Outline outline = builder.finish();
        // In a single chain the last node of the pre-order walk is the deepest one.
        NodeId deepest = NoNode;
        int deepestDepth = -1;
        outline.forEachPreOrder([&](NodeId id, int depth) {
            deepest = id;
            deepestDepth = depth;
        });
        QCOMPARE(deepestDepth, Depth - 1);
        QCOMPARE(outline.depth(deepest), Depth - 1);
        const NodeId top = outline.child(outline.root(), 0);
        QVERIFY(outline.isInSubtree(deepest, top));
        QCOMPARE(outline.subtreeSize(top), Depth);
        QCOMPARE(outline.remove(top), Depth);
        QVERIFY(outline.isEmpty());
    }

    // Removing a big list leaves enough garbage in the child pool to have it rewritten.
    void childPoolSurvivesCompaction() {
        Outline outline;
        const NodeId big = outline.insert(outline.root(), 0, u"big");
        const NodeId small = outline.insert(outline.root(), 1, u"small");
        for (int row = 0; row < 100000; ++row)
            outline.insert(big, row, u"x");
        for (int row = 0; row < 3; ++row)
            outline.insert(small, row, QString::number(row));
        outline.remove(big);
        // After the removal, small's list must keep its order and still take a fourth child.
        outline.insert(small, 3, u"3");
        QCOMPARE(dump(outline), QStringLiteral("small(0 1 2 3)"));
    }

    void moveLeavesTheSourceEmpty() {
        Outline outline;
        outline.insert(outline.root(), 0, u"a");
        // The moved-from outline must be empty and still usable, not just destructible.
        Outline moved = std::move(outline);
        QCOMPARE(moved.nodeCount(), 1);
        QCOMPARE(outline.nodeCount(), 0);
        outline.insert(outline.root(), 0, u"b"); // still usable
        QCOMPARE(dump(outline), QStringLiteral("b"));
        moved.clear();
        QVERIFY(moved.isEmpty());
    }

    // Many random edits against a plain tree: list growth and relocation, slot reuse and the
    // collection of pool garbage all happen on the way.
    void randomEditsMatchAPlainTree() {
        // A fixed seed makes every run, and so any failure, repeat the same edits.
        QRandomGenerator random(20240611);
        Outline outline;
        ReferenceTree reference;
        std::vector<NodeId> live;
        reference.children[0];
        // The root is picked a quarter of the time, and every time while no node is alive.
        const auto pickParent = [&] {
            return live.empty() || random.bounded(4) == 0 ? outline.root()
                                                          : live[random.bounded(quint32(live.size()))];
        };
        for (int step = 0; step < 20000; ++step) {
            // Half the steps insert, two in ten remove, two in ten move and one in ten renames; an
            // empty outline can only insert.
            const int action = live.empty() ? 0 : random.bounded(10);
            if (action < 5) {
                const NodeId parent = pickParent();
                // Any row from 0 to the child count, the end included.
                const int row = random.bounded(outline.childCount(parent) + 1);
                const QString text = QString::number(step);
                const NodeId id = outline.insert(parent, row, text);
                auto& list = reference.children[parent == outline.root() ? 0 : parent];
                list.insert(list.begin() + row, id);
                // Each new node gets an empty child list so erase and dump can find it.
                reference.children[id];
                reference.texts[id] = text;
                live.push_back(id);
            } else if (action < 7) {
                const NodeId id = live[random.bounded(quint32(live.size()))];
                const qsizetype size = outline.subtreeSize(id);
                QCOMPARE(outline.remove(id), size);
                reference.detach(id);
                reference.erase(id);
                // Removes from the live list every id the removal took, the whole subtree.
                std::erase_if(live, [&](NodeId n) { return !reference.texts.count(n); });
            } else if (action < 9) {
                const NodeId id = live[random.bounded(quint32(live.size()))];
                const NodeId parent = pickParent();
                // A node cannot move into itself or below itself, so such picks are skipped.
                if (outline.isInSubtree(parent, id))
                    continue;
                // Detaching first makes the reference's row range count siblings without the node,
                // the way move counts them.
                reference.detach(id);
                auto& list = reference.children[parent == outline.root() ? 0 : parent];
                const int row = random.bounded(int(list.size()) + 1);
                list.insert(list.begin() + row, id);
                outline.move(id, parent, row);
            } else {
                const NodeId id = live[random.bounded(quint32(live.size()))];
                // Texts from empty up to 2999 copies of a letter that takes two bytes in UTF-8.
                const QString text = QString(int(random.bounded(3000)), u'ž');
                outline.setText(id, text);
                reference.texts[id] = text;
            }
            // Checked after every step so a drift shows at the step that causes it.
            QCOMPARE(outline.nodeCount(), qsizetype(live.size()));
        }
        QCOMPARE(dump(outline), reference.dump());
    }
};

QTEST_APPLESS_MAIN(TestOutline)
#include "tst_outline.moc"
