#include "appearance/view_commands.h"

#include "app/outline_view.h"
#include "appearance/pane_fonts.h"

#include <QWidget>
#include <QWindow>

void changeTextSize(QWidget& outline, int step) {
    setFontPointSize(outline, outline.font().pointSize() + step);
}

void changeIndent(OutlineView& outline, int step) {
    const int indent = outline.indentation();
    if ((step > 0 && indent < LargestIndent) || (step < 0 && indent > SmallestIndent))
        outline.setIndentation(indent + step);
}

void setStayOnTop(QWidget& window, bool onTop) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // QWidget::setWindowFlags would hide and recreate the window; the native window takes the
    // flag as it is, and the widget only records it.
    window.overrideWindowFlags(flags);
    if (QWindow* native = window.windowHandle())
        native->setFlags(flags);
}

void toggleMaximized(QWidget& window) {
    const Qt::WindowStates sizing = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window.windowState() & sizing)
        window.setWindowState(window.windowState() & ~sizing);
    else
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
