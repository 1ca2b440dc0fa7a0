/*
 * Stores the outline as plain arrays. Nodes sit in one array indexed by NodeId. Each child list is
 * a run in one shared pool. Each text is a byte range, either in the loaded file's bytes or in an
 * append-only pool whose offsets continue after those bytes. Removed nodes join a free list linked
 * through childStart. Runs and pool bytes that nothing owns any more are counted as garbage, and
 * compaction rewrites a pool once that garbage is large enough. Every change to a child list
 * renumbers the rows from the point of change, so row() and parent() stay O(1).
 */
#include "core/outline.h"

#include <QtGlobal>
#include <stdexcept>
#include <vector>

namespace {
// Garbage in the shared pools is only collected when it is both this big and larger than what is
// still in use, so edits stay O(1) amortised.
constexpr std::size_t MinChildGarbage = 1 << 16;
constexpr std::size_t MinTextGarbage = 1 << 20;
} // namespace

Outline::Outline() {
    // clear() creates the root in slot 0, so even a newly constructed outline has a valid root().
    clear();
}

Outline::~Outline() = default;

// Delegating to the default constructor first means the swap leaves `other` holding an empty
// outline with a root, still usable.
Outline::Outline(Outline&& other) noexcept : Outline() {
    *this = std::move(other);
}

Outline& Outline::operator=(Outline&& other) noexcept {
    // Every member is swapped, so the source receives this object's former contents rather than
    // being emptied.
    m_nodes.swap(other.m_nodes);
    m_children.swap(other.m_children);
    m_fileText.swap(other.m_fileText);
    m_textPool.swap(other.m_textPool);
    std::swap(m_count, other.m_count);
    std::swap(m_freeSlots, other.m_freeSlots);
    std::swap(m_childGarbage, other.m_childGarbage);
    std::swap(m_textGarbage, other.m_textGarbage);
    return *this;
}

void Outline::clear() {
    m_nodes = {};
    m_children = {};
    m_fileText = {};
    m_textPool = {};
    m_count = 0;
    m_freeSlots = NoNode;
    m_childGarbage = 0;
    m_textGarbage = 0;
    // The root's parent is NoNode, which is what ends the upward walk in isInSubtree().
    m_nodes.push_back(Node{0, 0, NoNode, 0, 0, 0, 0});
}

bool Outline::contains(NodeId id) const {
    // Slot 0 and freed slots (parent FreeSlot) are rejected, and an id past the array is rejected
    // before it is read.
    return id != root() && id < m_nodes.size() && m_nodes[id].parent != FreeSlot;
}

int Outline::depth(NodeId id) const {
    // Starts at -1 because the loop counts the node itself but not the root: a top-level node
    // takes one step and gives 0.
    int depth = -1;
    for (NodeId at = id; at != root(); at = m_nodes[at].parent)
        ++depth;
    return depth;
}

bool Outline::isInSubtree(NodeId node, NodeId ancestor) const {
    // The node itself counts, and every node lies in the subtree of root(), since the walk always
    // reaches slot 0 before NoNode.
    for (NodeId at = node; at != NoNode; at = m_nodes[at].parent) {
        if (at == ancestor)
            return true;
    }
    return false;
}

qsizetype Outline::subtreeSize(NodeId id) const {
    qsizetype size = 0;
    // Costs a full pre-order walk of the subtree, O(its size).
    forEachInSubtree(id, [&size](NodeId, int) { ++size; });
    return size;
}

QByteArrayView Outline::textUtf8(NodeId id) const {
    const Node& node = m_nodes[id];
    // An empty text returns an empty view without touching either buffer, since both may have no
    // data.
    if (node.textLength == 0)
        return {};
    // Offsets below the file size index the file bytes; the rest are shifted by that size into the
    // pool. Example: with 1000 file bytes, offset 1040 reads pool byte 40.
    if (node.textOffset < m_fileText.size())
        return QByteArrayView(m_fileText.data() + node.textOffset, node.textLength);
    return QByteArrayView(m_textPool.data() + (node.textOffset - m_fileText.size()), node.textLength);
}

QString Outline::text(NodeId id) const {
    return QString::fromUtf8(textUtf8(id));
}

void Outline::setText(NodeId id, QStringView text) {
    // The old text is released first, so a pool text adds its length to the garbage. File-backed
    // texts never do, because the file bytes are never compacted.
    releaseText(m_nodes[id]);
    storeText(m_nodes[id], text.toUtf8());
    // Compaction runs only when garbage exceeds 1 MiB and is more than half the pool, which keeps
    // its cost amortised over the edits that caused it.
    if (m_textGarbage > MinTextGarbage && m_textGarbage > m_textPool.size() / 2)
        compactTextPool();
}

void Outline::storeText(Node& node, QByteArrayView utf8) {
    // Offsets into the pool start after the file bytes; both must stay addressable by 32 bits.
    const std::size_t offset = m_fileText.size() + m_textPool.size();
    // The check runs before any field is written, so a text that would end past 0xFFFFFFFF throws
    // and leaves the node's offset and length unchanged.
    if (offset + std::size_t(utf8.size()) > 0xFFFFFFFFu)
        throw std::length_error("outline text pool full");
    node.textOffset = std::uint32_t(offset);
    node.textLength = std::uint32_t(utf8.size());
    m_textPool.append(utf8.data(), std::size_t(utf8.size()));
}

void Outline::releaseText(const Node& node) {
    // Only pool texts can become garbage; a text in the file bytes is simply left in place.
    if (node.textOffset >= m_fileText.size())
        m_textGarbage += node.textLength;
}

NodeId Outline::newNode(NodeId parent) {
    NodeId id = m_freeSlots;
    if (id != NoNode) {
        // Pops the most recently freed slot; its childStart holds the next free slot.
        m_freeSlots = m_nodes[id].childStart;
    } else {
        // FreeSlot and NoNode are reserved as parent markers, so every id must stay below
        // FreeSlot.
        if (m_nodes.size() >= FreeSlot)
            throw std::length_error("outline full");
        id = NodeId(m_nodes.size());
        m_nodes.resize(m_nodes.size() + 1);
    }
    // A fresh node has capacity 0, so its first child always makes insertChildEntry allocate a new
    // run.
    m_nodes[id] = Node{0, 0, parent, 0, 0, 0, 0};
    ++m_count;
    return id;
}

NodeId Outline::insert(NodeId parent, int row, QStringView text) {
    Q_ASSERT(row >= 0 && row <= childCount(parent));
    const NodeId id = newNode(parent);
    storeText(m_nodes[id], text.toUtf8());
    insertChildEntry(parent, row, id);
    return id;
}

qsizetype Outline::remove(NodeId id) {
    Q_ASSERT(contains(id));
    // The node leaves its parent's list first, which renumbers its later siblings; only then is
    // its subtree freed.
    eraseChildEntry(m_nodes[id].parent, int(m_nodes[id].row));
    // Free the subtree with an explicit stack: outlines can be far deeper than the call stack.
    qsizetype removed = 0;
    std::vector<NodeId> pending{id};
    while (!pending.empty()) {
        const NodeId at = pending.back();
        pending.pop_back();
        Node& node = m_nodes[at];
        // The children must be read before childStart is overwritten below with the free-list
        // link.
        pending.insert(pending.end(), m_children.begin() + node.childStart,
                       m_children.begin() + node.childStart + node.childCount);
        releaseText(node);
        // The whole capacity becomes garbage, not just the used entries, because no list owns that
        // run any more.
        m_childGarbage += node.childCapacity;
        node.parent = FreeSlot;
        node.childStart = m_freeSlots;
        m_freeSlots = at;
        ++removed;
    }
    m_count -= removed;
    if (m_childGarbage > MinChildGarbage && m_childGarbage > m_children.size() / 2)
        compactChildLists();
    if (m_textGarbage > MinTextGarbage && m_textGarbage > m_textPool.size() / 2)
        compactTextPool();
    return removed;
}

void Outline::move(NodeId id, NodeId newParent, int row) {
    Q_ASSERT(contains(id) && !isInSubtree(newParent, id));
    // Erasing first is what makes `row` count without the node. Example: siblings A B C D with B
    // moved to row 2 of the same parent give A C B D.
    eraseChildEntry(m_nodes[id].parent, int(m_nodes[id].row));
    Q_ASSERT(row >= 0 && row <= childCount(newParent));
    m_nodes[id].parent = newParent;
    insertChildEntry(newParent, row, id);
}

void Outline::insertChildEntry(NodeId parent, int row, NodeId id) {
    Node& list = m_nodes[parent];
    if (list.childCount == list.childCapacity) {
        // A full list doubles its capacity, starting at 4.
        const std::uint32_t grown = std::max<std::uint32_t>(4, list.childCapacity * 2);
        // Only the run that ends the pool can grow in place. A list with capacity 0 is always
        // relocated.
        if (list.childStart + list.childCapacity == m_children.size() && list.childCapacity) {
            m_children.resize(m_children.size() + (grown - list.childCapacity)); // last list: grow in place
        } else {
            // Relocate the list to the end of the pool; its old run becomes garbage.
            const std::size_t start = m_children.size();
            m_children.resize(start + grown);
            // The source pointer is taken after the resize, because resize may move the pool's
            // block.
            std::memmove(m_children.data() + start, m_children.data() + list.childStart,
                         list.childCount * sizeof(NodeId));
            m_childGarbage += list.childCapacity;
            list.childStart = std::uint32_t(start);
        }
        list.childCapacity = grown;
    }
    NodeId* entries = m_children.data() + list.childStart;
    // Shifts the entries from `row` up by one into the room ensured above; the rows from `row`
    // onward are renumbered next.
    std::memmove(entries + row + 1, entries + row, (list.childCount - row) * sizeof(NodeId));
    entries[row] = id;
    ++list.childCount;
    renumberRows(parent, row);
}

void Outline::eraseChildEntry(NodeId parent, int row) {
    Node& list = m_nodes[parent];
    NodeId* entries = m_children.data() + list.childStart;
    // Erasing never shrinks the capacity; the freed entry stays as spare room at the list's end.
    std::memmove(entries + row, entries + row + 1, (list.childCount - row - 1) * sizeof(NodeId));
    --list.childCount;
    renumberRows(parent, row);
}

void Outline::renumberRows(NodeId parent, int fromRow) {
    const Node& list = m_nodes[parent];
    const NodeId* entries = m_children.data() + list.childStart;
    // Costs one write per later sibling, so an edit near the front of a long list is linear in its
    // length.
    for (std::uint32_t row = std::uint32_t(fromRow); row < list.childCount; ++row)
        m_nodes[entries[row]].row = row;
}

// Rewrites the child pool with only the lists in use, each at its exact size.
void Outline::compactChildLists() {
    PodArray<NodeId> compact;
    compact.reserve(m_children.size() - m_childGarbage);
    // Lists are laid out again in node-id order. Free slots are skipped, which leaves their
    // childStart, the free-list link, untouched.
    for (Node& node : m_nodes) {
        if (node.parent == FreeSlot)
            continue;
        const std::size_t start = compact.size();
        compact.append(m_children.data() + node.childStart, node.childCount);
        node.childStart = std::uint32_t(start);
        // With capacity trimmed to the count, the next insert into such a list relocates it unless
        // its run ends the pool.
        node.childCapacity = node.childCount;
    }
    m_children = std::move(compact);
    m_childGarbage = 0;
}

// Rewrites the text pool with only the texts in use.
void Outline::compactTextPool() {
    PodArray<char> compact;
    compact.reserve(m_textPool.size() - m_textGarbage);
    for (Node& node : m_nodes) {
        // File-backed texts keep their offsets. Pool texts are copied, and their new offsets stay
        // shifted by the file size.
        if (node.parent == FreeSlot || node.textOffset < m_fileText.size())
            continue;
        const std::size_t start = compact.size();
        compact.append(m_textPool.data() + (node.textOffset - m_fileText.size()), node.textLength);
        node.textOffset = std::uint32_t(m_fileText.size() + start);
    }
    m_textPool = std::move(compact);
    m_textGarbage = 0;
}
