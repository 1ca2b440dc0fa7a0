// The outline view's keyboard and mouse: navigation, type-ahead, clicks, drags, the context menu.
#include "app/outline_model.h"
#include "app/outline_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

QModelIndex OutlineView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    if (!m_model)
        return {};
    const NodeId current = nodeOf(currentIndex());
    // With nothing selected, the first navigation key selects the first row.
    if (current == NoNode || !m_rows.isShown(current))
        return indexOf(m_rows.nodeAt(0));
    const Outline& outline = m_model->outline();
    const bool hasChildren = outline.childCount(current) > 0;
    const bool expanded = hasChildren && m_rows.isExpanded(current);
    const auto rowTarget = [&](qsizetype row) {
        const qsizetype last = m_rows.rowCount() - 1;
        return indexOf(m_rows.nodeAt(std::clamp<qsizetype>(row, 0, last)));
    };
    switch (action) {
    case MoveUp:
    case MovePrevious: {
        const NodeId previous = m_rows.previousShown(current);
        return indexOf(previous == NoNode ? current : previous);
    }
    case MoveDown:
    case MoveNext: {
        const NodeId next = m_rows.nextShown(current);
        return indexOf(next == NoNode ? current : next);
    }
    case MoveHome:
        return rowTarget(0);
    case MoveEnd:
        return indexOf(m_rows.lastShown());
    case MovePageUp:
        return rowTarget(m_rows.rowOf(current) - (rowsPerPage() - 1));
    case MovePageDown:
        return rowTarget(m_rows.rowOf(current) + (rowsPerPage() - 1));
    case MoveLeft:
        if (expanded) {
            collapse(currentIndex());
            return currentIndex();
        }
        return outline.parent(current) == outline.root() ? currentIndex() : indexOf(outline.parent(current));
    case MoveRight:
        if (hasChildren && !expanded) {
            expand(currentIndex());
            return currentIndex();
        }
        return hasChildren ? indexOf(outline.child(current, 0)) : currentIndex();
    }
    return currentIndex();
}

bool OutlineView::navigate(QKeyEvent* event) {
    static const QHash<int, CursorAction> actions{
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},         {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight},   {Qt::Key_Home, MoveHome},         {Qt::Key_End, MoveEnd},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
    };
    const auto action = actions.constFind(event->key());
    if (action == actions.constEnd())
        return false;
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with an arrow moves nodes elsewhere; here it only scrolls and keeps the selection.
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Up ? QScrollBar::SliderSingleStepSub
                                                                          : QScrollBar::SliderSingleStepAdd);
        return true;
    }
    const QModelIndex target = moveCursor(*action, event->modifiers());
    if (target.isValid() && target != currentIndex())
        setCurrentIndex(target);
    else if (target.isValid())
        scrollTo(target);
    return true;
}

void OutlineView::keyPressEvent(QKeyEvent* event) {
    if (m_dragging && event->key() == Qt::Key_Escape) {
        cancelDrag();
        return;
    }
    if (!m_model || state() == EditingState || navigate(event))
        return;
    const QModelIndex current = currentIndex();
    if (event->modifiers() & Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
            return expand(current);
        case Qt::Key_Minus:
            return collapse(current);
        case Qt::Key_Asterisk:
            return expandSubtree(current);
        default:
            break;
        }
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        keyboardSearch(text);
        return;
    }
    event->ignore();
}

void OutlineView::keyboardSearch(const QString& search) {
    if (!m_model || m_rows.rowCount() == 0)
        return;
    const bool continues =
        m_sinceTyped.isValid() && m_sinceTyped.elapsed() < QApplication::keyboardInputInterval();
    m_sinceTyped.start();
    // Typing the same character again steps through the nodes that begin with it.
    const bool repeat = !continues || (m_typed.size() == 1 && search == m_typed);
    m_typed = continues && !repeat ? m_typed + search : search;

    NodeId start = nodeOf(currentIndex());
    if (start == NoNode || !m_rows.isShown(start))
        start = m_rows.nodeAt(0);
    else if (repeat)
        start = m_rows.nextShown(start);
    const Outline& outline = m_model->outline();
    const QByteArray wanted = m_typed.toUtf8();
    const auto matches = [&](NodeId id) {
        const QByteArrayView text = outline.textUtf8(id);
        if (text.size() < wanted.size())
            return false;
        return QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), wanted.size() * 4)))
            .startsWith(m_typed, Qt::CaseInsensitive);
    };
    // From the start to the last row, then around from the first.
    for (NodeId id = start; id != NoNode; id = m_rows.nextShown(id)) {
        if (matches(id))
            return setCurrentIndex(indexOf(id));
    }
    for (NodeId id = m_rows.nodeAt(0); id != start && id != NoNode; id = m_rows.nextShown(id)) {
        if (matches(id))
            return setCurrentIndex(indexOf(id));
    }
}

void OutlineView::focusInEvent(QFocusEvent* event) {
    // Like the platform's tree: the outline taking the focus with nothing selected selects its
    // first row, so the first key acts. (The base class would make it current without selecting it.)
    QAbstractScrollArea::focusInEvent(event);
    if (m_model && !currentIndex().isValid() && m_rows.rowCount() > 0 &&
        event->reason() != Qt::PopupFocusReason)
        select(m_rows.nodeAt(0));
    viewport()->update();
}

void OutlineView::mousePressEvent(QMouseEvent* event) {
    m_editDelay.stop();
    const OutlineHit hit = hitTest(event->position().toPoint());
    m_pressed = hit.index;
    m_pressPos = event->position().toPoint();
    m_pressOnLabel = hit.area == OutlineHit::Area::Label;
    m_pressOnSelected = hit.index.isValid() && hit.index == currentIndex();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (!hit.index.isValid())
        return;
    if (event->button() == Qt::LeftButton && hit.area == OutlineHit::Area::Button) {
        toggle(nodeOf(hit.index));
        m_pressed = QPersistentModelIndex();
        return;
    }
    // A left click selects on the label or right of it; a right click anywhere on the row.
    if (hit.area == OutlineHit::Area::Label || hit.area == OutlineHit::Area::RightOfLabel ||
        event->button() == Qt::RightButton)
        select(nodeOf(hit.index));
}

void OutlineView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragging)
        return emit dragMovedOver(hitTest(pos));
    if (!(event->buttons() & Qt::LeftButton) || !m_pressOnLabel || !m_pressed.isValid())
        return;
    if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    select(nodeOf(m_pressed));
    emit dragMovedOver(hitTest(pos));
}

void OutlineView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        m_dragging = false;
        if (viewport()->rect().contains(pos)) // a release elsewhere is not a drop
            emit dropped(hitTest(pos));
        emit dragEnded();
        return;
    }
    // A second, slow click on the selected node's label edits it, once a double click is ruled out.
    if (event->button() == Qt::LeftButton && m_pressOnLabel && m_pressOnSelected &&
        hitTest(pos).index == m_pressed)
        m_editDelay.start(QApplication::doubleClickInterval());
}

void OutlineView::mouseDoubleClickEvent(QMouseEvent* event) {
    m_editDelay.stop();
    if (event->button() != Qt::LeftButton)
        return;
    const OutlineHit hit = hitTest(event->position().toPoint());
    // The tree's own double-click behaviour: a node with children opens or closes.
    if (hit.area == OutlineHit::Area::Label) {
        select(nodeOf(hit.index));
        toggle(nodeOf(hit.index));
    }
    // Also on the empty part of the outline, with an invalid index: the command then acts on the
    // selected node.
    emit doubleClicked(hit.area == OutlineHit::Area::Label ? hit.index : QModelIndex());
    m_pressOnLabel = false;
}

void OutlineView::cancelDrag() {
    if (!m_dragging)
        return;
    m_dragging = false;
    emit dragEnded();
}

void OutlineView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_contextMenu)
        return QAbstractItemView::contextMenuEvent(event);
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard && currentIndex().isValid())
        at = viewport()->mapToGlobal(visualRect(currentIndex()).bottomLeft());
    // popup() rather than exec(): the menu's commands run from the event loop like any other.
    m_contextMenu->popup(at);
    event->accept();
}
