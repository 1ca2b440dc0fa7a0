/*
 * Presents the Outline tree to Qt views as a one-column editable item model. Each index carries
 * its node's NodeId as its internal id, so the model keeps nothing per node besides the Outline.
 * The top level maps to the invalid QModelIndex, and NoNode given as a parent is turned into the
 * outline's root. Each edit checks its arguments first and then wraps the Outline change in the
 * matching begin/end row signals. A whole replacement goes through one reset instead.
 */
#include "app/outline_model.h"

#include "core/node_text.h"

OutlineModel::OutlineModel(QObject* parent) : QAbstractItemModel(parent) {}

OutlineModel::~OutlineModel() = default;

const Outline& OutlineModel::outline() const {
    return m_outline;
}

void OutlineModel::replaceOutline(Outline outline) {
    beginResetModel();
    m_outline = std::move(outline);
    endResetModel();
    // The old outline, now in `outline`, is freed after the views have let go of it.
}

void OutlineModel::clear() {
    replaceOutline(Outline());
}

NodeId OutlineModel::nodeAt(const QModelIndex& index) const {
    return index.isValid() ? NodeId(index.internalId()) : NoNode;
}

// The root and NoNode both give the invalid index, which Qt treats as the invisible top. Any other
// node gets its row among its siblings.
QModelIndex OutlineModel::indexOf(NodeId id) const {
    if (id == NoNode || id == m_outline.root())
        return {};
    return createIndex(m_outline.row(id), 0, quintptr(id));
}

// The outline's root stands for the invisible root index.
static NodeId nodeOrRoot(const Outline& outline, NodeId id) {
    return id == NoNode ? outline.root() : id;
}

NodeId OutlineModel::insertNode(NodeId parent, int row, const QString& text) {
    parent = nodeOrRoot(m_outline, parent);
    // The check comes before beginInsertRows, so a refused insert sends no signal at all.
    if ((parent != m_outline.root() && !m_outline.contains(parent)) || row < 0 ||
        row > m_outline.childCount(parent))
        return NoNode;
    // The signal must go out before the Outline changes, so that views still see the old rows when
    // they prepare.
    beginInsertRows(indexOf(parent), row, row);
    const NodeId id = m_outline.insert(parent, row, text);
    endInsertRows();
    return id;
}

qsizetype OutlineModel::removeNode(NodeId id) {
    if (!m_outline.contains(id))
        return 0;
    // Row and parent are read before the removal, because afterwards the node is no longer in the
    // outline.
    const int row = m_outline.row(id);
    beginRemoveRows(indexOf(m_outline.parent(id)), row, row);
    const qsizetype removed = m_outline.remove(id);
    endRemoveRows();
    return removed;
}

bool OutlineModel::moveNode(NodeId id, NodeId newParent, int row) {
    newParent = nodeOrRoot(m_outline, newParent);
    if (!m_outline.contains(id) || (newParent != m_outline.root() && !m_outline.contains(newParent)) ||
        m_outline.isInSubtree(newParent, id))
        return false;
    const NodeId oldParent = m_outline.parent(id);
    const int oldRow = m_outline.row(id);
    // A same-parent move frees one slot. With five children and the node among them, rows 0 to 4
    // are allowed.
    const int rowsWithoutNode = m_outline.childCount(newParent) - (oldParent == newParent ? 1 : 0);
    if (row < 0 || row > rowsWithoutNode || (oldParent == newParent && oldRow == row))
        return false;
    // The view counts the destination row with the node still in place.
    const int viewRow = oldParent == newParent && row > oldRow ? row + 1 : row;
    if (!beginMoveRows(indexOf(oldParent), oldRow, oldRow, indexOf(newParent), viewRow))
        return false;
    m_outline.move(id, newParent, row);
    endMoveRows();
    return true;
}

bool OutlineModel::setNodeText(NodeId id, const QString& text) {
    // The comparison is on the UTF-8 bytes, so an unchanged text sends no dataChanged.
    if (!m_outline.contains(id) || m_outline.textUtf8(id) == QByteArrayView(text.toUtf8()))
        return false;
    m_outline.setText(id, text);
    const QModelIndex index = indexOf(id);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 exists, and only column-0 indexes can have children.
    if (column != 0 || row < 0 || parent.column() > 0)
        return {};
    const NodeId parentId = nodeOrRoot(m_outline, nodeAt(parent));
    if (row >= m_outline.childCount(parentId))
        return {};
    return createIndex(row, 0, quintptr(m_outline.child(parentId, row)));
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const {
    const NodeId id = nodeAt(child);
    // A child of the root gets the invalid index from indexOf, which marks it as top-level.
    return id == NoNode ? QModelIndex() : indexOf(m_outline.parent(id));
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    // Indexes in other columns have no children.
    if (parent.column() > 0)
        return 0;
    return m_outline.childCount(nodeOrRoot(m_outline, nodeAt(parent)));
}

int OutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool OutlineModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // The view lays out only the part of a long text that shows; the model hands out all of it.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_outline.text(nodeAt(index));
    return {};
}

bool OutlineModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Cleaned so the file keeps the text as shown; a text that cleans to nothing is refused.
    const QString text = cleanNodeText(value.toString());
    if (text.isEmpty())
        return false;
    setNodeText(nodeAt(index), text);
    return true;
}

// The invalid index (the root) gets no flags, so it can be neither selected nor edited.
Qt::ItemFlags OutlineModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
