#pragma once

#include "core/pod_array.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

// Stable handle of a node: it stays valid across inserts, removals and moves of other nodes
// until the node itself is removed or the outline is cleared.
using NodeId = std::uint32_t;
inline constexpr NodeId NoNode = 0xFFFFFFFFu;

// The outline: an ordered forest of one-line text nodes, widget-free.
// Built for a million nodes: nodes live in contiguous storage, texts are kept as UTF-8 in shared
// pools (a loaded file's bytes are referenced, not copied per node), the node count is kept
// incrementally, and a node knows its row among its siblings so the model's parent() is O(1).
// Top-level nodes are the children of the invisible root().
class Outline {
public:
    Outline();
    ~Outline();
    Outline(Outline&&) noexcept;
    Outline& operator=(Outline&&) noexcept;
    Outline(const Outline&) = delete;
    Outline& operator=(const Outline&) = delete;

    NodeId root() const { return 0; }
    qsizetype nodeCount() const { return m_count; } // every node but the root, O(1)
    bool isEmpty() const { return nodeCount() == 0; }
    bool contains(NodeId id) const; // a live node other than the root

    NodeId parent(NodeId id) const { return m_nodes[id].parent; } // root() for a top-level node
    int childCount(NodeId id) const { return int(m_nodes[id].childCount); }
    NodeId child(NodeId parent, int row) const { return m_children[m_nodes[parent].childStart + row]; }
    int row(NodeId id) const { return int(m_nodes[id].row); } // place among its siblings, O(1)
    int depth(NodeId id) const;                               // 0 for a top-level node
    bool isInSubtree(NodeId node, NodeId ancestor) const;     // node is ancestor or lies below it
    qsizetype subtreeSize(NodeId id) const;                   // the node and all its descendants

    QString text(NodeId id) const;
    QByteArrayView textUtf8(NodeId id) const; // valid until the next change of the outline
    void setText(NodeId id, QStringView text);

    // Inserts a new childless node at `row` of `parent` (row == childCount(parent) appends).
    NodeId insert(NodeId parent, int row, QStringView text);
    // Removes the node with its whole subtree; returns how many nodes went.
    qsizetype remove(NodeId id);
    // Moves the node with its subtree to `row` of `newParent`, the row counted among newParent's
    // children without the node itself. The caller keeps a node out of its own subtree.
    void move(NodeId id, NodeId newParent, int row);
    void clear();

    // Depth-first pre-order over every node but the root: visit(NodeId, int depth).
    template <typename Visit> void forEachPreOrder(Visit&& visit) const;
    // The same over `top` and its descendants; depth counts from `top` (0).
    template <typename Visit> void forEachInSubtree(NodeId top, Visit&& visit) const;

private:
    friend class OutlineBuilder;

    // 28 bytes a node, plus one child-list entry: the text lives in the file bytes or the pool.
    struct Node {
        std::uint32_t textOffset; // below m_fileText.size(): into the file bytes; else into the pool
        std::uint32_t textLength;
        NodeId parent;            // NoNode for the root, FreeSlot for an unused slot
        std::uint32_t row;        // the node's place in its parent's child list
        std::uint32_t childStart; // first entry of the child list in m_children (next free slot
                                  // when the slot is unused)
        std::uint32_t childCount;
        std::uint32_t childCapacity;
    };
    static constexpr NodeId FreeSlot = 0xFFFFFFFEu;

    NodeId nextInPreOrder(NodeId id, NodeId top, int& depth) const;
    NodeId newNode(NodeId parent);
    void storeText(Node& node, QByteArrayView utf8);
    void releaseText(const Node& node);
    void insertChildEntry(NodeId parent, int row, NodeId id);
    void eraseChildEntry(NodeId parent, int row);
    void renumberRows(NodeId parent, int fromRow);
    void compactChildLists();
    void compactTextPool();

    PodArray<Node> m_nodes;         // index = NodeId; slot 0 is the root
    PodArray<NodeId> m_children;    // every child list, each a contiguous run
    PodArray<char> m_fileText;      // the bytes of the loaded file (UTF-8), referenced by nodes
    PodArray<char> m_textPool;      // texts set or inserted after the load, append-only
    qsizetype m_count = 0;          // live nodes but the root
    NodeId m_freeSlots = NoNode;    // unused node slots, linked through childStart
    std::size_t m_childGarbage = 0; // child-list entries no list owns any more
    std::size_t m_textGarbage = 0;  // pool bytes no node refers to any more
};

// Next node after `id` in pre-order without leaving the subtree of `top`; NoNode at its end.
inline NodeId Outline::nextInPreOrder(NodeId id, NodeId top, int& depth) const {
    const Node& node = m_nodes[id];
    if (node.childCount) {
        ++depth;
        return m_children[node.childStart];
    }
    while (id != top) {
        const Node& current = m_nodes[id];
        const Node& parentNode = m_nodes[current.parent];
        if (current.row + 1 < parentNode.childCount)
            return m_children[parentNode.childStart + current.row + 1];
        id = current.parent;
        --depth;
    }
    return NoNode;
}

template <typename Visit> void Outline::forEachInSubtree(NodeId top, Visit&& visit) const {
    int depth = 0;
    for (NodeId id = top; id != NoNode; id = nextInPreOrder(id, top, depth))
        visit(id, depth);
}

template <typename Visit> void Outline::forEachPreOrder(Visit&& visit) const {
    forEachInSubtree(root(), [&](NodeId id, int depth) {
        if (id != root())
            visit(id, depth - 1);
    });
}
