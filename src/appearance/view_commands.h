#pragma once

class OutlineView;
class QWidget;

// The view commands of the Appearance menu. None touches the outline's content.

// The outline font one point larger or smaller (`step` +1 or -1), without a bound.
void changeTextSize(QWidget& outline, int step);

// The outline's indent one pixel wider or narrower, within 8 to 64 pixels.
constexpr int SmallestIndent = 8;
constexpr int LargestIndent = 64;
void changeIndent(OutlineView& outline, int step);

// Keeps the window above all windows that are not topmost, or makes it normal again, without
// moving, resizing, activating or recreating it.
void setStayOnTop(QWidget& window, bool onTop);

// Maximizes a normal window; a maximized or minimized one becomes normal again.
void toggleMaximized(QWidget& window);
