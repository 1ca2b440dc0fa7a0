/*
 * Exercises OutlineModel, the item model over an Outline, on a four-node sample built with
 * OutlineBuilder. Qt's model tester watches a series of inserts, moves, renames and removals, and
 * further tests check the rowsMoved arguments a view depends on, the mapping between indexes and
 * NodeIds, and how setData cleans typed text before it is stored.
 */
#include "app/outline_model.h"
#include "core/outline_builder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// a(a1 a2) b
Outline sampleOutline() {
    // Each append gives a depth, and a depth-1 node goes under the last depth-0 node appended, so
    // a gets a1 and a2 as children.
    OutlineBuilder builder;
    builder.append(0, u"a");
    builder.append(1, u"a1");
    builder.append(1, u"a2");
    builder.append(0, u"b");
    return builder.finish();
}

QString textAt(const OutlineModel& model, const QModelIndex& index) {
    return model.data(index).toString();
}

} // namespace

class TestOutlineModel : public QObject {
    Q_OBJECT

private slots:
    // The tester checks every signal and answer of the model while each kind of edit runs.
    void editsKeepTheModelConsistent() {
        // The tester is attached before any edit, so it checks every signal while that signal is
        // being emitted.
        OutlineModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.replaceOutline(sampleOutline());
        const NodeId a = model.nodeAt(model.index(0, 0));
        const NodeId b = model.nodeAt(model.index(1, 0));
        const NodeId a1 = model.outline().child(a, 0);
        const NodeId b1 = model.insertNode(b, 0, QStringLiteral("b1"));
        // The top level now reads top, a, b.
        model.insertNode(model.outline().root(), 0, QStringLiteral("top"));
        model.moveNode(a1, a, 1);                     // down among siblings
        model.moveNode(a1, a, 0);                     // and back up
        model.moveNode(a1, b1, 0);                    // into another node
        // moveNode takes the node's position after the move, so this gives b, top, a; the next
        // call puts b last again, giving top, a, b, and the third call leaves it where it is.
        model.moveNode(b, model.outline().root(), 0); // up at the top
        model.moveNode(b, model.outline().root(), 2); // down at the top
        model.moveNode(b, model.outline().root(), 2); // where it is already
        model.setNodeText(a, QStringLiteral("renamed"));
        // Removing b also removes b1 and the a1 moved under it, which leaves top, a and a2: three
        // nodes, two of them at the top.
        model.removeNode(b);
        QCOMPARE(model.outline().nodeCount(), 3); // top, a(a2)
        QCOMPARE(model.rowCount(), 2);
        // Row 1 at the top is a, which was renamed above.
        QCOMPARE(textAt(model, model.index(1, 0)), QStringLiteral("renamed"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void moveSignalsNameTheViewRows() {
        OutlineModel model;
        model.replaceOutline(sampleOutline());
        const QPersistentModelIndex a = model.index(0, 0);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        // moveNode counts position 1 as the place after the move, so the top level goes from a, b
        // to b, a.
        model.moveNode(model.nodeAt(a), model.outline().root(), 1); // a after b
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0][1].toInt(), 0); // source row
        // Qt's rowsMoved counts the destination before the row is taken out, so moving row 0 below
        // row 1 is reported as destination 2, not the 1 that moveNode was given.
        QCOMPARE(moved[0][4].toInt(), 2); // destination as counted before the move
        // The persistent index follows a to row 1 only because the model emitted the move signals.
        QCOMPARE(a.row(), 1);             // the view's selection follows the node
        QCOMPARE(textAt(model, a), QStringLiteral("a"));
        // a still has both of its children after the move.
        QCOMPARE(model.rowCount(a), 2);
    }

    void indexesMapToNodes() {
        OutlineModel model;
        model.replaceOutline(sampleOutline());
        const QModelIndex a = model.index(0, 0);
        const QModelIndex a2 = model.index(1, 0, a);
        QCOMPARE(textAt(model, a2), QStringLiteral("a2"));
        QCOMPARE(model.parent(a2), a);
        QCOMPARE(model.indexOf(model.nodeAt(a2)), a2);
        // The root has no index of its own, since it is the invisible parent of the top rows, and
        // the invalid index maps back to NoNode.
        QVERIFY(!model.indexOf(model.outline().root()).isValid());
        QCOMPARE(model.nodeAt(QModelIndex()), NoNode);
        // a has two children, so row 2 is out of range; a column other than 0 gives no index
        // either.
        QVERIFY(!model.index(2, 0, a).isValid());
        QVERIFY(!model.index(0, 1).isValid());
        QVERIFY(model.hasChildren(a));
        QVERIFY(!model.hasChildren(a2));
        QVERIFY(model.flags(a2) & Qt::ItemIsEditable);
    }

    // Worked examples: " \t x  y " loses only its leading blanks and tab and keeps the inner and
    // trailing spaces. "one\r\ntwo\0three" (14 units) turns each of \r, \n and NUL into a blank,
    // giving "one  two three". In "\nx" the break does not survive at the front.
    void inPlaceEditCleansTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "new text"
                               << "new text";
        QTest::newRow("leading blanks") << " \t x  y "
                                        << "x  y ";
        QTest::newRow("line breaks and NUL")
            << QString::fromUtf16(u"one\r\ntwo\0three", 14) << "one  two three";
        QTest::newRow("break first") << "\nx"
                                     << "x";
        QTest::newRow("non-Latin") << "Ąžuolas Ωμέγα 漢字"
                                   << "Ąžuolas Ωμέγα 漢字";
    }
    void inPlaceEditCleansTheText() {
        QFETCH(QString, typed);
        OutlineModel model;
        model.replaceOutline(sampleOutline());
        const QModelIndex a1 = model.index(0, 0, model.index(0, 0));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // setData must accept the text and return true.
        QVERIFY(model.setData(a1, typed));
        QTEST(textAt(model, a1), "stored");
        // EditRole returns the stored text, so an editor opens on exactly what is displayed.
        QCOMPARE(model.data(a1, Qt::EditRole), model.data(a1, Qt::DisplayRole));
        // One edit must emit exactly one dataChanged.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.outline().nodeCount(), 4); // the text only
    }
};

QTEST_MAIN(TestOutlineModel)
#include "tst_outline_model.moc"
