/*
 * Two arrays indexed by NodeId hold each node's expanded flag and the number of shown rows below
 * it; the root's count is the total row count. Expanding, collapsing and the model's change
 * reports rewrite one node's count and then pass the difference up through addRowsBelow. The row
 * look-ups only read these counts. nodesAboutToLeave must run while the leaving nodes are still
 * under their parent, and nodesInserted and nodesArrived must run after the nodes are in place,
 * because each reads the children through the outline.
 */
#include "app/visible_rows.h"

// With every node collapsed, only the root's children show, one row each.
void VisibleRows::reset(const Outline* outline) {
    m_outline = outline;
    m_expanded = {};
    m_below = {};
    if (m_outline) {
        grow(m_outline->root());
        m_below[m_outline->root()] = std::uint32_t(m_outline->childCount(m_outline->root()));
    }
}

// For example, 100 slots and id 150 give max(151, min(200, 65686)) = 200 slots. 100000 slots and
// id 100001 give 165537.
void VisibleRows::grow(NodeId id) {
    if (id < m_below.size())
        return;
    // In steps of at most 64 Ki nodes, each allocation exact: an expand-all sizes the arrays once
    // for the highest node, and no doubling leaves half of them unused.
    const std::size_t size =
        std::max<std::size_t>(id + 1, std::min<std::size_t>(m_below.size() * 2, id + 65536));
    m_expanded.reserve(size);
    m_below.reserve(size);
    m_expanded.resize(size, 0);
    m_below.resize(size, 0);
}

bool VisibleRows::isShown(NodeId id) const {
    if (!m_outline || id == NoNode || id == rootNode())
        return false;
    // Walks up to the root, so it costs O(depth).
    for (NodeId at = m_outline->parent(id); at != rootNode(); at = m_outline->parent(at)) {
        if (!isExpanded(at))
            return false;
    }
    return true;
}

// Each child counts its own row plus its rows below; a collapsed child counts 1.
qsizetype VisibleRows::rowsOfChildren(NodeId parent, int first, int last) const {
    qsizetype rows = 0;
    for (int row = first; row <= last; ++row)
        rows += 1 + rowsBelow(m_outline->child(parent, row));
    return rows;
}

// Stops at the first collapsed ancestor, whose count stays 0 because its rows are hidden, and
// after the root. A zero delta changes nothing. A negative delta is applied through signed
// arithmetic before the cast back.
void VisibleRows::addRowsBelow(NodeId parent, qsizetype delta) {
    for (NodeId at = parent; delta != 0 && showsChildren(at); at = m_outline->parent(at)) {
        grow(at);
        m_below[at] = std::uint32_t(qsizetype(m_below[at]) + delta);
        if (at == rootNode())
            break;
    }
}

// The children's counts survive a collapse, so expanding again brings back their expanded
// descendants. For example, expanding a node whose 3 children are collapsed adds 3 rows to every
// showing ancestor.
void VisibleRows::setExpanded(NodeId id, bool expanded) {
    if (!m_outline || id == rootNode() || isExpanded(id) == expanded)
        return;
    grow(id);
    const qsizetype before = m_below[id];
    m_expanded[id] = expanded;
    const int children = m_outline->childCount(id);
    const qsizetype after = expanded && children ? rowsOfChildren(id, 0, children - 1) : 0;
    m_below[id] = std::uint32_t(after);
    addRowsBelow(m_outline->parent(id), after - before);
}

void VisibleRows::setSubtreeExpanded(NodeId top, bool expanded) {
    if (!m_outline || top == NoNode)
        return;
    const bool wholeOutline = top == rootNode();
    const qsizetype before = wholeOutline ? 0 : rowsBelow(top);
    if (expanded) {
        // Sizes both arrays once: the walk below writes every node of the subtree.
        NodeId highest = top;
        // The highest id can be anywhere in the subtree, so the whole subtree is scanned before
        // the single grow.
        m_outline->forEachInSubtree(top, [&highest](NodeId id, int) { highest = std::max(highest, id); });
        grow(highest);
    }
    // Pre-order walk; a node's count is final when the walk leaves its subtree, and is then added
    // to its parent's. `open` holds the nodes whose subtree the walk is in.
    std::vector<NodeId> open;
    // Pops every node at toDepth or deeper and adds its own row plus its count to the node beneath
    // it on the stack. That node is the parent of the popped node.
    auto close = [&](int toDepth) {
        while (int(open.size()) > toDepth) {
            const NodeId done = open.back();
            open.pop_back();
            if (!open.empty())
                m_below[open.back()] += 1 + m_below[done];
        }
    };
    m_outline->forEachInSubtree(top, [&](NodeId id, int depth) {
        close(depth);
        // When collapsing, nodes past the arrays' end are already collapsed with a count of 0.
        if (id < m_below.size()) {
            // Unlike setExpanded, this leaves childless nodes and the root unflagged.
            m_expanded[id] = expanded && id != rootNode() && m_outline->childCount(id) > 0;
            m_below[id] = 0;
        }
        // When collapsing, nothing is pushed, so every count in the subtree stays 0.
        if (expanded)
            open.push_back(id);
    });
    close(0);
    if (wholeOutline) {
        // The walk zeroed the root's count, so it is set here: every node when expanding, or only
        // the root's children when collapsing.
        m_below[top] = std::uint32_t(expanded ? m_outline->nodeCount() : m_outline->childCount(top));
        return;
    }
    // After a collapse rowsBelow(top) is 0, so the ancestors lose all the rows they had before.
    addRowsBelow(m_outline->parent(top), rowsBelow(top) - before);
}

// Sums the rows before the node at each level. For a root with children A, expanded with A1 and
// A2, then B: A2 gets 1 for A1 plus 1 for A's own row, which is row 2.
qsizetype VisibleRows::rowOf(NodeId id) const {
    if (!isShown(id))
        return -1;
    qsizetype row = 0;
    for (NodeId at = id; at != rootNode(); at = m_outline->parent(at)) {
        const NodeId parent = m_outline->parent(at);
        const int place = m_outline->row(at);
        if (place > 0)
            row += rowsOfChildren(parent, 0, place - 1);
        if (parent != rootNode())
            row += 1; // the parent's own row
    }
    return row;
}

// Skips each sibling whose block of 1 + rowsBelow rows lies wholly before the row, then stops at
// that child or goes down into it. In the tree above, row 2 enters A with 1 left and passes A1 to
// A2.
NodeId VisibleRows::nodeAt(qsizetype row) const {
    if (!m_outline || row < 0 || row >= rowCount())
        return NoNode;
    NodeId parent = rootNode();
    for (bool found = true; found;) {
        found = false;
        const int children = m_outline->childCount(parent);
        for (int place = 0; place < children && !found; ++place) {
            const NodeId child = m_outline->child(parent, place);
            const qsizetype rows = 1 + rowsBelow(child);
            if (row >= rows) {
                row -= rows;
                continue;
            }
            if (row == 0)
                return child;
            row -= 1;
            parent = child;
            found = true;
        }
    }
    return NoNode; // only when the counts went wrong
}

// Returns the first child of an expanded node, or otherwise the next sibling of the node or of its
// nearest ancestor that has one. It does not check that the node itself is shown.
NodeId VisibleRows::nextShown(NodeId id) const {
    if (!m_outline || id == NoNode)
        return NoNode;
    if (isExpanded(id) && m_outline->childCount(id) > 0)
        return m_outline->child(id, 0);
    for (NodeId at = id; at != rootNode(); at = m_outline->parent(at)) {
        const NodeId parent = m_outline->parent(at);
        const int next = m_outline->row(at) + 1;
        if (next < m_outline->childCount(parent))
            return m_outline->child(parent, next);
    }
    return NoNode;
}

// A previous sibling is followed down to its last shown descendant.
NodeId VisibleRows::previousShown(NodeId id) const {
    if (!m_outline || id == NoNode || id == rootNode())
        return NoNode;
    const NodeId parent = m_outline->parent(id);
    const int place = m_outline->row(id);
    if (place == 0)
        return parent == rootNode() ? NoNode : parent;
    NodeId at = m_outline->child(parent, place - 1);
    while (isExpanded(at) && m_outline->childCount(at) > 0)
        at = m_outline->child(at, m_outline->childCount(at) - 1);
    return at;
}

NodeId VisibleRows::lastShown() const {
    if (!m_outline || m_outline->childCount(rootNode()) == 0)
        return NoNode;
    NodeId at = rootNode();
    while (showsChildren(at) && m_outline->childCount(at) > 0)
        at = m_outline->child(at, m_outline->childCount(at) - 1);
    return at;
}

// Each new node starts collapsed with one row, even in a slot an earlier node used.
void VisibleRows::nodesInserted(NodeId parent, int first, int last) {
    if (!m_outline)
        return;
    // A reused slot may still hold the state of a removed node.
    for (int row = first; row <= last; ++row) {
        const NodeId id = m_outline->child(parent, row);
        if (id < m_below.size()) {
            m_expanded[id] = 0;
            m_below[id] = 0;
        }
    }
    addRowsBelow(parent, qsizetype(last - first + 1));
}

// Subtracts the leaving nodes' rows, including those of their expanded descendants.
void VisibleRows::nodesAboutToLeave(NodeId parent, int first, int last) {
    if (m_outline)
        addRowsBelow(parent, -rowsOfChildren(parent, first, last));
}

// Moved nodes keep their flags and counts, so they bring their shown descendants with them.
void VisibleRows::nodesArrived(NodeId parent, int first, int last) {
    if (m_outline)
        addRowsBelow(parent, rowsOfChildren(parent, first, last));
}

// Counts capacity, so reserved but unused slots are included.
std::size_t VisibleRows::memoryBytes() const {
    return m_expanded.capacity() * sizeof(std::uint8_t) + m_below.capacity() * sizeof(std::uint32_t);
}
