/*
 * Draws the outline as a flat run of shown rows taken from m_rows, a VisibleRows index over the
 * model's Outline, instead of asking the model row by row. The vertical scroll bar counts rows,
 * and the horizontal one counts pixels. placeOf turns a shown row into pixel columns, and
 * labelRect and hitTest use those to find labels and what lies under a point. Model signals update
 * m_rows, then the geometry is refreshed and the viewport repainted. Every expand or collapse ends
 * in stateChanged, which moves the selection out of hidden subtrees.
 */
#include "app/outline_view.h"

#include "app/outline_label_editor.h"
#include "app/outline_model.h"
#include "app/outline_row_place.h"
#include "app/outline_view_accessible.h"
#include "app/row_label.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {} // namespace

OutlineView::OutlineView(QWidget* parent) : QAbstractItemView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view opens its editor itself: on a second, slow click on the selected node's label.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new OutlineLabelDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setFont(QFont(QStringLiteral("Tahoma"), 12));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Keep the selection as visible when the focus is elsewhere (in the preview, for instance).
    QPalette keepSelection = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        keepSelection.setColor(QPalette::Inactive, role, keepSelection.color(QPalette::Active, role));
    setPalette(keepSelection);

    // The static initializer runs once per process, however many views are made. The comma
    // expression only gives the flag a value.
    static const bool accessible = (QAccessible::installFactory(&OutlineViewAccessible::create), true);
    Q_UNUSED(accessible);

    m_editDelay.setSingleShot(true);
    // When the delay runs out, the editor opens only if the pressed node is still current, so a
    // selection that moved in the meantime cancels the edit.
    connect(&m_editDelay, &QTimer::timeout, this, [this] {
        if (m_pressed.isValid() && m_pressed == currentIndex())
            edit(m_pressed);
    });
}

OutlineView::~OutlineView() = default;

void OutlineView::setModel(QAbstractItemModel* model) {
    // Cuts only the connections the old model made to this view, so its signals no longer reach
    // m_rows.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    // A model that is not an OutlineModel leaves m_model null. Debug builds stop at the assertion.
    m_model = qobject_cast<OutlineModel*>(model);
    Q_ASSERT(m_model || !model);
    m_rows.reset(m_model ? &m_model->outline() : nullptr);
    QAbstractItemView::setModel(model);
    if (!m_model)
        return;
    // The base class has no overridable slot for moves or finished removals, so these are
    // connected here.
    connect(
        m_model, &QAbstractItemModel::rowsAboutToBeMoved, this,
        [this](const QModelIndex& parent, int start, int end) { rowsAboutToBeMovedOut(parent, start, end); });
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [this] { rowsMovedIn(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        updateGeometries();
        viewport()->update();
    });
}

NodeId OutlineView::nodeOf(const QModelIndex& index) const {
    return m_model && index.isValid() ? m_model->nodeAt(index) : NoNode;
}

QModelIndex OutlineView::indexOf(NodeId id) const {
    return m_model ? m_model->indexOf(id) : QModelIndex();
}

// ---- expanded state -------------------------------------------------------------------------

bool OutlineView::isExpanded(const QModelIndex& index) const {
    // A node is expanded or not by its NodeId in m_rows. An invalid index asks about NoNode.
    return m_rows.isExpanded(nodeOf(index));
}

void OutlineView::setExpanded(const QModelIndex& index, bool expanded) {
    const NodeId id = nodeOf(index);
    if (id == NoNode || m_rows.isExpanded(id) == expanded)
        return;
    m_rows.setExpanded(id, expanded);
    stateChanged();
}

void OutlineView::expandSubtree(const QModelIndex& index) {
    if (const NodeId id = nodeOf(index); id != NoNode) {
        m_rows.setSubtreeExpanded(id, true);
        stateChanged();
    }
}

void OutlineView::collapseSubtree(const QModelIndex& index) {
    if (const NodeId id = nodeOf(index); id != NoNode) {
        m_rows.setSubtreeExpanded(id, false);
        stateChanged();
    }
}

void OutlineView::stateChanged() {
    // The selection never hides in a collapsed subtree: it goes to the nearest shown ancestor.
    NodeId current = nodeOf(currentIndex());
    // Climbing parents from a hidden node reaches a shown ancestor, which then becomes the single
    // selection.
    if (current != NoNode && !m_rows.isShown(current)) {
        const Outline& outline = m_model->outline();
        while (!m_rows.isShown(current))
            current = outline.parent(current);
        select(current);
    }
    updateGeometries();
    viewport()->update();
}

void OutlineView::toggle(NodeId id) {
    // A leaf has nothing to show, so toggling it does nothing.
    if (m_model->outline().childCount(id) > 0)
        setExpanded(indexOf(id), !m_rows.isExpanded(id));
}

void OutlineView::setIndentation(int pixels) {
    // Negative widths are clamped to 0, which puts every level's button and label in the same
    // columns.
    m_indentation = std::max(pixels, 0);
    updateGeometries();
    viewport()->update();
}

void OutlineView::setLabelCommitter(std::function<void(const QModelIndex&, const QString&)> committer) {
    m_labelCommitter = std::move(committer);
}

// ---- model changes --------------------------------------------------------------------------

void OutlineView::reset() {
    // m_rows is rebuilt on the current outline. The drag, the scroll position and the measured
    // content width all belonged to the old rows.
    m_rows.reset(m_model ? &m_model->outline() : nullptr);
    cancelDrag();
    QAbstractItemView::reset();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    m_contentWidth = 0;
    updateGeometries();
}

void OutlineView::rowsInserted(const QModelIndex& parent, int start, int end) {
    // An invalid parent stands for the top level, whose node is the outline's root. m_rows takes
    // the new rows before the base handler and the geometry update run.
    m_rows.nodesInserted(
        m_model->nodeAt(parent) == NoNode ? m_model->outline().root() : m_model->nodeAt(parent), start, end);
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}

void OutlineView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The base class moves the current node off the removed rows while the index still has them.
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // This runs before the removal, so the children at start..end still exist and can be checked
    // and unindexed.
    const NodeId parentId = parent.isValid() ? m_model->nodeAt(parent) : m_model->outline().root();
    if (m_dragging) {
        const NodeId dragged = nodeOf(m_pressed);
        for (int row = start; row <= end; ++row) {
            // The drag stops when the dragged node is one of the removed nodes or lies below one.
            if (m_model->outline().isInSubtree(dragged, m_model->outline().child(parentId, row)))
                cancelDrag();
        }
    }
    m_rows.nodesAboutToLeave(parentId, start, end);
}

void OutlineView::rowsAboutToBeMovedOut(const QModelIndex& parent, int start, int end) {
    const Outline& outline = m_model->outline();
    const NodeId parentId = parent.isValid() ? m_model->nodeAt(parent) : outline.root();
    // The moving nodes are recorded by handle, because after the move their old rows no longer
    // find them.
    m_moving.clear();
    for (int row = start; row <= end; ++row)
        m_moving.push_back(outline.child(parentId, row));
    m_rows.nodesAboutToLeave(parentId, start, end);
}

void OutlineView::rowsMovedIn() {
    if (m_moving.empty())
        return;
    const Outline& outline = m_model->outline();
    // The model moves one row at a time, so the nodes land together. The first one's new row and
    // parent give the range: one node landing at row 2 makes nodesArrived(parent, 2, 2).
    const int first = outline.row(m_moving.front());
    m_rows.nodesArrived(outline.parent(m_moving.front()), first, first + int(m_moving.size()) - 1);
    m_moving.clear();
    updateGeometries();
    viewport()->update();
}

// ---- geometry -------------------------------------------------------------------------------

int OutlineView::rowHeight() const {
    // The row height is the font height plus 3, but never below 16. A 13-pixel font gives 16, and
    // a 19-pixel font gives 22.
    return std::max(fontMetrics().height() + 3, 16);
}

int OutlineView::rowsPerPage() const {
    // Gives at least one row even when the viewport is shorter than a row, so paging always moves.
    return std::max(1, viewport()->height() / rowHeight());
}

qsizetype OutlineView::topRow() const {
    // With per-item scrolling, the scroll bar's value is the first shown row, not a pixel offset.
    return verticalScrollBar()->value();
}

OutlineView::RowPlace OutlineView::placeOf(NodeId id, qsizetype row) const {
    RowPlace place;
    place.row = row;
    // top is negative for rows above the screen.
    place.top = int(row - topRow()) * rowHeight();
    place.depth = m_model->outline().depth(id);
    place.indentLeft = -horizontalOffset();
    // Example: indentation 24, depth 2, scrolled 10 pixels sideways. indentLeft is -10, buttonLeft
    // is 38 and labelLeft is 62.
    place.buttonLeft = place.indentLeft + place.depth * m_indentation;
    place.labelLeft = place.buttonLeft + m_indentation;
    return place;
}

RowLabel OutlineView::labelOf(NodeId id, const RowPlace& place) const {
    // The label is measured only against the room up to the viewport's right edge, capped at
    // LabelWidthLimit.
    const int room = std::min(viewport()->width() - place.labelLeft, LabelWidthLimit);
    return rowLabel(m_model->outline().textUtf8(id), fontMetrics(), room);
}

QRect OutlineView::labelRect(NodeId id, const RowPlace& place) const {
    const RowLabel label = labelOf(id, place);
    int width = label.width + 2 * LabelPad;
    if (label.cut)
        width = std::max(width, viewport()->width() - place.labelLeft);
    return QRect(place.labelLeft, place.top, width, rowHeight());
}

QRect OutlineView::visualRect(const QModelIndex& index) const {
    const NodeId id = nodeOf(index);
    // A hidden node, or one not in the outline, has no row and gets an empty rect.
    const qsizetype row = m_rows.rowOf(id);
    if (row < 0)
        return {};
    return labelRect(id, placeOf(id, row));
}

QModelIndex OutlineView::indexAt(const QPoint& point) const {
    const OutlineHit hit = hitTest(point);
    return hit.index;
}

OutlineHit OutlineView::hitTest(const QPoint& viewportPos) const {
    OutlineHit hit;
    if (!m_model || !viewport()->rect().contains(viewportPos))
        return hit;
    // Example: rowHeight 16, topRow 40 and y 37 give row 42.
    const qsizetype row = topRow() + viewportPos.y() / rowHeight();
    const NodeId id = m_rows.nodeAt(row);
    if (id == NoNode) {
        hit.area = OutlineHit::Area::BelowLastRow;
        return hit;
    }
    const RowPlace place = placeOf(id, row);
    hit.index = indexOf(id);
    // With a 16-pixel row, a point 7 pixels below the row's top counts as the upper half.
    hit.upperHalf = viewportPos.y() - place.top < rowHeight() / 2;
    const int x = viewportPos.x();
    if (x < place.buttonLeft)
        hit.area = OutlineHit::Area::Indent;
    else if (x < place.labelLeft)
        hit.area = OutlineHit::Area::Button;
    else if (x < labelRect(id, place).right() + 1)
        hit.area = OutlineHit::Area::Label;
    else
        hit.area = OutlineHit::Area::RightOfLabel;
    return hit;
}

void OutlineView::updateGeometries() {
    if (!m_model)
        return QAbstractItemView::updateGeometries();
    const int page = rowsPerPage();
    const qsizetype rows = m_rows.rowCount();
    // 100 shown rows with 20 per page give a range of 0 to 80, so the last page is a full one.
    verticalScrollBar()->setRange(0, int(std::max<qsizetype>(0, rows - page)));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);

    setContentWidth(m_contentWidth);
    horizontalScrollBar()->setPageStep(viewport()->width());
    // A step of one indentation, but at least 8 pixels.
    horizontalScrollBar()->setSingleStep(std::max(m_indentation, 8));
    QAbstractItemView::updateGeometries();
}

void OutlineView::setContentWidth(int width) {
    m_contentWidth = width;
    // Never below where the view stands, so that a narrower screenful does not jump sideways.
    horizontalScrollBar()->setRange(0, std::max(horizontalOffset(), m_contentWidth - viewport()->width()));
}

int OutlineView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int OutlineView::verticalOffset() const {
    // Row count times row height turns the row-based scroll value into pixels.
    return verticalScrollBar()->value() * rowHeight();
}

// The deltas are ignored: rows are placed from the scroll values, so the whole viewport is
// recomputed and repainted.
void OutlineView::scrollContentsBy(int, int) {
    updateGeometries();
    viewport()->update();
}

void OutlineView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    NodeId id = nodeOf(index);
    if (id == NoNode)
        return;
    // A node inside collapsed nodes is shown by expanding them.
    const Outline& outline = m_model->outline();
    bool expanded = false;
    // Ancestors are expanded directly in m_rows, without stateChanged for each one, and the
    // geometry is updated once afterwards.
    for (NodeId at = outline.parent(id); at != outline.root(); at = outline.parent(at)) {
        if (!m_rows.isExpanded(at)) {
            m_rows.setExpanded(at, true);
            expanded = true;
        }
    }
    if (expanded)
        updateGeometries();
    const qsizetype row = m_rows.rowOf(id);
    const int page = rowsPerPage();
    qsizetype top = topRow();
    if (hint == PositionAtTop)
        top = row;
    else if (hint == PositionAtBottom)
        top = row - page + 1;
    else if (hint == PositionAtCenter)
        top = row - page / 2;
    else if (row < top)
        top = row;
    else if (row >= top + page)
        top = row - page + 1;
    verticalScrollBar()->setValue(int(std::max<qsizetype>(0, top)));

    // Sideways: bring the label's start into view.
    const RowPlace place = placeOf(id, row);
    // The content width is kept in content pixels, so the label's viewport right edge is shifted
    // by the current offset.
    setContentWidth(std::max(m_contentWidth, labelRect(id, place).right() + 1 + horizontalOffset()));
    const int labelStart = place.labelLeft + horizontalOffset();
    // The view scrolls sideways only when the button is cut off on the left or the label starts
    // within two indentations of the right edge. The label's start then lands one indentation from
    // the left.
    if (place.buttonLeft < 0 || place.labelLeft > viewport()->width() - 2 * m_indentation)
        horizontalScrollBar()->setValue(std::max(0, labelStart - m_indentation));
    viewport()->update();
}

bool OutlineView::isIndexHidden(const QModelIndex& index) const {
    return !m_rows.isShown(nodeOf(index));
}

void OutlineView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    // With single selection, only the node at the rectangle's top-left is taken.
    const QModelIndex index = indexAt(rect.topLeft());
    if (index.isValid())
        selectionModel()->select(index, command);
}

QRegion OutlineView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QModelIndex& index : selection.indexes())
        region += visualRect(index);
    return region;
}

void OutlineView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous); // scrolls the new current node into view
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The child number is the node's shown row, the same numbering
        // OutlineViewAccessible::child uses.
        event.setChild(int(m_rows.rowOf(nodeOf(current))));
        QAccessible::updateAccessibility(&event);
    }
}

void OutlineView::select(NodeId id) {
    if (id != NoNode)
        selectionModel()->setCurrentIndex(indexOf(id), QItemSelectionModel::ClearAndSelect);
}

bool OutlineView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_model) {
        // A row cut off at the window's edge shows its whole text in a tooltip.
        const auto* help = static_cast<QHelpEvent*>(event);
        const OutlineHit hit = hitTest(help->pos());
        const NodeId id = nodeOf(hit.index);
        if (id == NoNode || hit.area == OutlineHit::Area::RightOfLabel) {
            QToolTip::hideText();
            // The event is consumed and any tooltip hidden when the pointer is off a label.
            return true;
        }
        const QRect rect = visualRect(hit.index);
        // The tooltip shows only when the label runs past either edge of the viewport. Passing
        // rect hides it once the pointer leaves the label.
        if (rect.left() < 0 || rect.right() >= viewport()->width())
            QToolTip::showText(help->globalPos(), tooltipText(m_model->outline().textUtf8(id)), viewport(),
                               rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractItemView::viewportEvent(event);
}

// ---- in-place editing -----------------------------------------------------------------------

bool OutlineView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QAbstractItemView::edit(index, trigger, event))
        return false;
    // m_editing is recorded only when the base class actually opened an editor. As a persistent
    // index, it follows the node if rows change during the edit.
    m_editing = index;
    return true;
}

void OutlineView::commitData(QWidget* editor) {
    if (!m_labelCommitter || !m_editing.isValid())
        return QAbstractItemView::commitData(editor);
    // With a committer set, the text bypasses the model's setData. Without one, or outside an
    // edit, the base commit runs.
    m_labelCommitter(m_editing, OutlineLabelDelegate::editorText(editor));
}

void OutlineView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Cleared first, so a commit arriving after the close goes the base way.
    m_editing = QPersistentModelIndex();
    // Tab and Backtab end the edit without moving on to another node.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    QAbstractItemView::closeEditor(editor, hint);
}
