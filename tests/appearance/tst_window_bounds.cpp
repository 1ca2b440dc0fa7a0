/*
 * Checks how stored window bounds are accepted against a list of screen rectangles, and how outer
 * bounds are set on a real widget and read back. acceptedBounds takes the current bounds, the
 * stored ones and the screens. setOuterBounds and outerBounds work on the frame geometry rather
 * than the inner size.
 */
#include "appearance/window_bounds.h"

#include <QTest>
#include <QWidget>

class TestWindowBounds : public QObject {
    Q_OBJECT
private slots:
    void accepted_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("accepted");
        const QRect current(10, 20, 300, 200);
        QTest::newRow("on the first screen") << QRect(100, 50, 500, 400) << QRect(100, 50, 500, 400);
        QTest::newRow("on the second screen") << QRect(2000, -500, 500, 400) << QRect(2000, -500, 500, 400);
        QTest::newRow("one pixel on a screen") << QRect(-499, -399, 500, 400) << QRect(-499, -399, 500, 400);
        // The stored position is kept only if the rectangle shares at least one pixel with a
        // screen; otherwise the current position is used. The span -499..0 touches pixel 0,0.
        // Neither -500..-1 nor x 1920..2019 at rows 100..199 touches a screen.
        QTest::newRow("just off the screens") << QRect(-500, 0, 500, 400) << QRect(10, 20, 500, 400);
        QTest::newRow("in the gap between screens") << QRect(1920, 100, 100, 100) << QRect(10, 20, 100, 100);
        // A width or height that is not positive is taken from the current bounds (300 wide, 200
        // high), while the stored position stays.
        QTest::newRow("no width") << QRect(100, 50, 0, 400) << QRect(100, 50, 300, 400);
        QTest::newRow("negative height")
            << QRect(QPoint(100, 50), QSize(500, -5)) << QRect(100, 50, 500, 200);
    }
    void accepted() {
        QFETCH(QRect, stored);
        // A 1920 x 1080 screen and a second one above and to the right of it.
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(2000, -1080, 1920, 1080)};
        QTEST(acceptedBounds(QRect(10, 20, 300, 200), stored, screens), "accepted");
    }

    // Bounds given before the window is framed are given again once the frame shows.
    void outerBoundsBeforeTheFrame() {
        QWidget window;
        setOuterBounds(window, QRect(40, 30, 400, 300));
        QCOMPARE(window.size(), QSize(400, 300)); // no frame known yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame's size is the outer size less the inner size; if the platform adds none, there
        // is nothing for this test to show.
        const QSize frame = window.frameGeometry().size() - window.size();
        if (frame.isNull())
            QSKIP("this platform draws no window frame");
        QTRY_COMPARE(window.frameGeometry(), QRect(40, 30, 400, 300));
        QCOMPARE(outerBounds(window), QRect(40, 30, 400, 300));
    }
};

QTEST_MAIN(TestWindowBounds)
#include "tst_window_bounds.moc"
