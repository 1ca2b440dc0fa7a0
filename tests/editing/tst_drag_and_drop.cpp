/*
 * Drives drag and drop in the real outline view with synthesized mouse events and checks where the
 * dragged node lands. The Window fixture loads an outline from the test notation, shows the window
 * and expands each top-level subtree so every node has a visible row. pointOf scans the viewport
 * with the view's own hitTest to find a pixel in the wanted zone, and dragTo presses on a label,
 * crosses the drag distance and moves to that pixel. Each dropZones row gives the zone, the cursor
 * expected mid-drag, the outline after release and the move count; dragWithoutDrop covers Escape
 * and a release outside.
 */
#include "../app/main_form_fixture.h"
#include "app/outline_hit.h"
#include "outline_notation.h"

#include <QApplication>
#include <QTest>

// Registering the enum lets QTest::addColumn<Area> and QFETCH store it in the data table's
// QVariant values.
Q_DECLARE_METATYPE(OutlineHit::Area)

namespace {

using Area = OutlineHit::Area;

// The real main window over an outline in the test notation, every node expanded.
struct Window : MainFormFixture {
    explicit Window(const QString& notation) {
        form().model().replaceOutline(outlineFrom(notation));
        showActive();
        // Only top-level rows are walked because expandSubtree opens all their descendants, which
        // leaves no hidden node for pointOf to miss.
        for (int row = 0; row < form().model().rowCount(); ++row)
            view()->expandSubtree(form().model().index(row, 0));
    }
    OutlineView* view() { return form().tvMedis; }
    QWidget* viewport() { return view()->viewport(); }
    QModelIndex index(const QString& text) {
        return form().model().indexOf(nodeNamed(form().model().outline(), text));
    }
    QString outline() { return notationOf(form().model().outline()); }

    // A point of the node's row (or of the empty area below the rows) where the view's own hit
    // test finds `area`.
    QPoint pointOf(const QString& node, Area area) {
        // The empty area holds no node, so a fixed point three pixels above the viewport's bottom
        // is used; it is below the last row only while the rows do not fill the viewport.
        if (area == Area::BelowLastRow)
            return QPoint(10, viewport()->height() - 3);
        const QModelIndex target = index(node);
        // Every pixel is tried row by row, left to right, and the first one whose hit matches both
        // zone and node wins, so the search does not depend on row height or indentation; the
        // point handed back lies two pixels below that first match.
        for (int y = 0; y < viewport()->height(); ++y)
            for (int x = 0; x < viewport()->width(); ++x) {
                const OutlineHit hit = view()->hitTest(QPoint(x, y));
                if (hit.area == area && hit.index == target)
                    return QPoint(x, y + 2);
            }
        // qFatal ends the whole run, for example when the name is not in the outline or its row
        // has no pixel in that zone.
        qFatal("no such point in the outline");
    }

    // Presses on the label of `dragged`, moves past the drag distance, then to `over`.
    void dragTo(const QString& dragged, const QPoint& over) {
        const QPoint start = pointOf(dragged, Area::Label);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, start);
        // Moving two pixels past the platform's start distance on both axes makes the view start
        // its drag before the pointer reaches the target; with a start distance of 10 the first
        // move goes 12 pixels right and 12 down from the press.
        const int distance = QApplication::startDragDistance() + 2;
        QTest::mouseMove(viewport(), start + QPoint(distance, distance));
        QTest::mouseMove(viewport(), over);
    }
};

} // namespace

class TestDragAndDrop : public QObject {
    Q_OBJECT
private slots:
    // A drag lands where the pointer shows, with the zone's cursor on the way, and counts.
    void dropZones_data() {
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("over");
        QTest::addColumn<Area>("area");
        QTest::addColumn<int>("cursor"); // -1: left as it was
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("moved");
        // In the notation each leading dot adds one level under the nearest shallower node, so
        // dropping Blue on Red's label turns "Red Green Blue" into "Red .Blue Green".
        QTest::newRow("on a label: last child")
            << "Red Green Blue"
            << "Blue"
            << "Red" << Area::Label << int(Qt::DragCopyCursor) << "Red .Blue Green" << 1;
        QTest::newRow("on an indent: before")
            << "Garden .Carrot .Pea .Bean"
            << "Carrot"
            << "Bean" << Area::Indent << int(Qt::UpArrowCursor) << "Garden .Pea .Carrot .Bean" << 1;
        // r1 keeps its child r11 when dropped below the rows, becoming the last top-level node
        // after Green.
        QTest::newRow("below the last row: last top-level node")
            << "Red .r1 ..r11 Green"
            << "r1"
            << "" << Area::BelowLastRow << int(Qt::DragMoveCursor) << "Red Green r1 .r11" << 1;
        // A drop of Red onto its own child leaves the outline as it was, yet the move counter
        // still rises to 1 and the cursor still shows the label zone's copy shape.
        QTest::newRow("on its own child: refused, counted")
            << "Red .r1 Green"
            << "Red"
            << "r1" << Area::Label << int(Qt::DragCopyCursor) << "Red .r1 Green" << 1;
        // Button and right-of-label zones take no drop: the cursor is not compared (-1) and the
        // counter stays 0.
        QTest::newRow("on a button: nothing") << "Red .r1 Green"
                                              << "Green"
                                              << "Red" << Area::Button << -1 << "Red .r1 Green" << 0;
        QTest::newRow("right of a label: nothing") << "Red Green"
                                                   << "Green"
                                                   << "Red" << Area::RightOfLabel << -1 << "Red Green" << 0;
    }
    void dropZones() {
        QFETCH(QString, outline);
        QFETCH(QString, dragged);
        QFETCH(QString, over);
        QFETCH(Area, area);
        QFETCH(int, cursor);
        QFETCH(int, moved);
        Window app(outline);
        const QPoint target = app.pointOf(over, area);
        app.dragTo(dragged, target);
        // The drag must be running before release, otherwise the cursor and outline checks would
        // only test a plain click.
        QVERIFY(app.view()->isDragging());
        if (cursor >= 0)
            QCOMPARE(int(app.viewport()->cursor().shape()), cursor);
        QTest::mouseRelease(app.viewport(), Qt::LeftButton, {}, target);
        QTEST(app.outline(), "after");
        QCOMPARE(app.form().counters().Moved, moved);
        QCOMPARE(app.viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(app.view()->currentIndex().data().toString(), dragged); // dragged node stays selected
    }

    // Escape, or a release outside the outline, ends the drag: nothing moves, the cursor is back.
    void dragWithoutDrop_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("released outside") << false;
    }
    void dragWithoutDrop() {
        QFETCH(bool, escape);
        Window app("Red Green Blue");
        app.dragTo("Blue", app.pointOf("Red", Area::Label));
        QCOMPARE(app.viewport()->cursor().shape(), Qt::DragCopyCursor);
        if (escape) {
            QTest::keyClick(app.view(), Qt::Key_Escape);
            // The release after Escape happens over a label that accepts drops, so an unchanged
            // outline shows that Escape, not the position, cancelled the drop.
            QTest::mouseRelease(app.viewport(), Qt::LeftButton, {}, app.pointOf("Red", Area::Label));
        } else {
            // Horizontally centred and 40 pixels below the viewport's bottom edge, this point is
            // outside the outline.
            const QPoint outside(app.viewport()->width() / 2, app.viewport()->height() + 40);
            QTest::mouseMove(app.viewport(), outside);
            QTest::mouseRelease(app.viewport(), Qt::LeftButton, {}, outside);
        }
        QVERIFY(!app.view()->isDragging());
        QCOMPARE(app.outline(), "Red Green Blue");
        QCOMPARE(app.form().counters().Moved, 0);
        QCOMPARE(app.viewport()->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestDragAndDrop)
#include "tst_drag_and_drop.moc"
