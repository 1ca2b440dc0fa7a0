#include "appearance/window_bounds.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QSize frameSize(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

void placeWithin(QWidget& window, const QRect& bounds, QSize frame) {
    window.resize(bounds.size() - frame);
    window.move(bounds.topLeft());
}

// Before the window manager has framed a new window its frame is unknown, and the bounds can only
// be given to the client area. The frame is looked for a little while after that; once it shows,
// the bounds are given again, less the frame, so the window keeps the outer bounds it was given
// and does not grow by its frame at every start.
class FrameCorrection : public QObject {
public:
    FrameCorrection(QWidget& window, const QRect& bounds)
        : QObject(&window), m_window(window), m_bounds(bounds) {
        setObjectName(QStringLiteral("FrameCorrection"));
        connect(&m_timer, &QTimer::timeout, this, &FrameCorrection::check);
        m_timer.start(Interval);
    }

private:
    static constexpr int Interval = 50;   // milliseconds
    static constexpr int LookFor = 60;    // times: three seconds
    static constexpr int MostFrame = 200; // pixels; more is no window border

    void check() {
        QWindow* native = m_window.windowHandle();
        if (++m_looks > LookFor || !native) {
            deleteLater();
            return;
        }
        if (!m_window.isVisible())
            return;
        const QMargins margins = native->frameMargins();
        const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
        // While the window manager is still taking the window in, the frame can read as the
        // distance to the screen's corner; only a frame of the size of window borders is one.
        if (frame.isNull() || frame.width() >= std::min(MostFrame, m_bounds.width()) ||
            frame.height() >= std::min(MostFrame, m_bounds.height()))
            return;
        m_timer.stop();
        deleteLater();
        m_window.resize(m_bounds.size() - frame);
        native->setFramePosition(m_bounds.topLeft());
    }

    QWidget& m_window;
    const QRect m_bounds;
    QTimer m_timer;
    int m_looks = 0;
};

} // namespace

QRect outerBounds(const QWidget& window) {
    return window.frameGeometry();
}

void setOuterBounds(QWidget& window, const QRect& bounds) {
    delete window.findChild<FrameCorrection*>(QStringLiteral("FrameCorrection"), Qt::FindDirectChildrenOnly);
    const QSize frame = frameSize(window);
    placeWithin(window, bounds, frame);
    if (frame.isNull())
        new FrameCorrection(window, bounds);
}

QRect acceptedBounds(const QRect& current, const QRect& stored, const QList<QRect>& screens) {
    QRect accepted(stored.topLeft(), QSize(stored.width() > 0 ? stored.width() : current.width(),
                                           stored.height() > 0 ? stored.height() : current.height()));
    const bool seen = std::any_of(screens.begin(), screens.end(),
                                  [&](const QRect& screen) { return screen.intersects(accepted); });
    if (!seen)
        accepted.moveTopLeft(current.topLeft());
    return accepted;
}
