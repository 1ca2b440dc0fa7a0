#include "appearance/window_bounds.h"

#include <QEvent>
#include <QWidget>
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
// be given to the client area. Once the frame shows, the bounds are given again, less the frame,
// so the window keeps the outer size it was given and does not grow by its frame at every start.
class FrameCorrection : public QObject {
public:
    FrameCorrection(QWidget& window, const QRect& bounds)
        : QObject(&window), m_window(window), m_bounds(bounds) {
        setObjectName(QStringLiteral("FrameCorrection"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        const QSize frame = frameSize(m_window);
        if (!frame.isNull()) {
            m_window.removeEventFilter(this);
            deleteLater();
            placeWithin(m_window, m_bounds, frame);
        }
        return false;
    }

private:
    QWidget& m_window;
    const QRect m_bounds;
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
