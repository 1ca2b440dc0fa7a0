#include "app/outline_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// The desktop's style for everything but the tree's branches, which get dotted lines joining the
// nodes and +/- expand buttons, as an outline should show; the default style draws neither.
class BranchLineStyle : public QProxyStyle {
public:
    BranchLineStyle() : m_lines(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorBranch && m_lines)
            return m_lines->drawPrimitive(element, option, painter, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    std::unique_ptr<QStyle> m_lines;
};

} // namespace

OutlineView::OutlineView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems); // the label is marked, not the branch lines
    // Every row has the same height, which keeps scrolling through a million nodes instant.
    setUniformRowHeights(true);
    setIndentation(24);
    setRootIsDecorated(true);
    setFrameShape(QFrame::NoFrame);
    // F2 belongs to the rename command; a click on the selected node edits it in place.
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setFont(QFont(QStringLiteral("Tahoma"), 12));
    auto* style = new BranchLineStyle;
    style->setParent(this);
    setStyle(style);

    // Keep the selection as visible when the focus is elsewhere (in the preview, for instance).
    QPalette keepSelection = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    setPalette(keepSelection);
}

void OutlineView::setContextMenu(QMenu* menu) {
    m_contextMenu = menu;
}

void OutlineView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_contextMenu)
        return QTreeView::contextMenuEvent(event);
    // popup() rather than exec(): the menu's commands run from the event loop like any other.
    m_contextMenu->popup(event->globalPos());
    event->accept();
}
