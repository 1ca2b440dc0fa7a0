/*
 * Exposes the view to assistive technology as a Tree whose children are its shown rows, numbered
 * as VisibleRows numbers them. A row's interface is made on first request, registered with
 * QAccessible and cached in m_rows by NodeId, so repeat queries return the same one. The view's
 * accessible is destroyed with its row interfaces. Each row interface holds only the tree and its
 * NodeId and rechecks the view and model on every query. It reports itself invalid once its node
 * is gone or hidden in a collapsed subtree.
 */
#include "app/outline_view_accessible.h"

#include "app/outline_model.h"
#include "app/outline_view.h"
#include "app/row_label.h"

namespace {

// One shown row, known by its node handle; it turns invalid when the node goes or hides.
class OutlineRowAccessible : public QAccessibleInterface {
public:
    OutlineRowAccessible(OutlineViewAccessible* tree, NodeId id) : m_tree(tree), m_id(id) {}

    // A row holds only while a model exists, its node is in the outline and no collapsed ancestor
    // hides it.
    bool isValid() const override { return outline() && outline()->contains(m_id) && rows().isShown(m_id); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_tree->window(); }
    QAccessibleInterface* parent() const override { return m_tree; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return tooltipText(outline()->textUtf8(m_id));
        if (kind == QAccessible::Description)
            return QStringLiteral("level %1").arg(outline()->depth(m_id) + 1);
        return {};
    }

    QRect rect() const override {
        OutlineView* view = m_tree->view();
        const QRect label = view->visualRect(model()->indexOf(m_id));
        if (label.isEmpty())
            return {};
        // The row spans the whole viewport width at the label's height. It is reported in screen
        // coordinates, as QAccessible expects.
        const QRect row(0, label.top(), view->viewport()->width(), label.height());
        return QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        OutlineView* view = m_tree->view();
        const QModelIndex index = model()->indexOf(m_id);
        state.selectable = true;
        state.focusable = true;
        state.selected = view->selectionModel()->isSelected(index);
        state.focused = view->hasFocus() && view->currentIndex() == index;
        // Only a node with children is expandable, and then it is exactly one of expanded or
        // collapsed.
        if (outline()->childCount(m_id) > 0) {
            state.expandable = true;
            state.expanded = rows().isExpanded(m_id);
            state.collapsed = !state.expanded;
        }
        const QRect shown = view->visualRect(index);
        // Rows scrolled out of view are still children but are marked offscreen.
        state.offscreen = !view->viewport()->rect().intersects(shown);
        return state;
    }

    NodeId node() const { return m_id; }

private:
    // Looked up on every call, so a model swapped into the view is seen at once.
    const OutlineModel* model() const { return qobject_cast<const OutlineModel*>(m_tree->view()->model()); }
    const Outline* outline() const { return model() ? &model()->outline() : nullptr; }
    const VisibleRows& rows() const { return m_tree->view()->visibleRows(); }

    OutlineViewAccessible* m_tree;
    NodeId m_id;
};

} // namespace

OutlineViewAccessible::OutlineViewAccessible(OutlineView* view)
    : QAccessibleWidget(view, QAccessible::Tree) {}

OutlineViewAccessible::~OutlineViewAccessible() {
    forgetRows();
}

QAccessibleInterface* OutlineViewAccessible::create(const QString& className, QObject* object) {
    auto* view = qobject_cast<OutlineView*>(object);
    // The factory is asked about every object, so anything that is not exactly an OutlineView gets
    // null and is left to other factories.
    if (view && className == QLatin1String(OutlineView::staticMetaObject.className()))
        return new OutlineViewAccessible(view);
    return nullptr;
}

OutlineView* OutlineViewAccessible::view() const {
    return static_cast<OutlineView*>(widget());
}

int OutlineViewAccessible::childCount() const {
    // The shown-row count is clamped to int, the type QAccessible counts children in.
    return int(std::min<qsizetype>(view()->visibleRows().rowCount(), std::numeric_limits<int>::max()));
}

QAccessibleInterface* OutlineViewAccessible::rowInterface(NodeId id) const {
    if (id == NoNode)
        return nullptr;
    // A node already handed out returns its registered interface, so a row keeps one identity
    // across queries.
    if (const auto known = m_rows.constFind(id); known != m_rows.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto* row = new OutlineRowAccessible(const_cast<OutlineViewAccessible*>(this), id);
    // Registering gives QAccessible ownership of the interface. The Id kept here is what
    // forgetRows later deletes by.
    m_rows.insert(id, QAccessible::registerAccessibleInterface(row));
    return row;
}

void OutlineViewAccessible::forgetRows() {
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
    m_rows.clear();
}

QAccessibleInterface* OutlineViewAccessible::child(int index) const {
    return rowInterface(view()->visibleRows().nodeAt(index));
}

int OutlineViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const OutlineRowAccessible*>(child);
    // Interfaces not made here give -1.
    return row ? int(view()->visibleRows().rowOf(row->node())) : -1;
}

QAccessibleInterface* OutlineViewAccessible::childAt(int x, int y) const {
    // QAccessible passes screen coordinates, but hitTest works in viewport pixels.
    const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const OutlineHit hit = view()->hitTest(at);
    const auto* model = qobject_cast<const OutlineModel*>(view()->model());
    // Only a point on a row gives a child. The space below the last row gives none.
    return model && hit.index.isValid() ? rowInterface(model->nodeAt(hit.index)) : nullptr;
}

QAccessibleInterface* OutlineViewAccessible::focusChild() const {
    const auto* model = qobject_cast<const OutlineModel*>(view()->model());
    if (!model || !view()->currentIndex().isValid())
        return nullptr;
    // The current index is the focused row, since the selected node and the current index are the
    // same.
    return rowInterface(model->nodeAt(view()->currentIndex()));
}
