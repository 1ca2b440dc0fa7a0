#include "appearance/window_bounds.h"

#include <QWidget>
#include <algorithm>

QRect outerBounds(const QWidget& window) {
    return window.frameGeometry();
}

void setOuterBounds(QWidget& window, const QRect& bounds) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(bounds.size() - frame);
    window.move(bounds.topLeft());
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
