#pragma once

#include <QList>
#include <QRect>

class QWidget;

// A window's outer bounds: its frame included, as the settings store keeps them. Before the
// window is framed the frame is unknown: the bounds then go to the client area until the frame
// shows, and are given again then.
QRect outerBounds(const QWidget& window);
void setOuterBounds(QWidget& window, const QRect& bounds);

// The bounds a window is given for stored ones: a width or height of 0 or below keeps the current
// one, and a place where no part of the window would be on any screen keeps the current place.
QRect acceptedBounds(const QRect& current, const QRect& stored, const QList<QRect>& screens);
