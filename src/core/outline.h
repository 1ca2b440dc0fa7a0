#pragma once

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
    qsizetype nodeCount() const; // every node but the root, O(1)
    bool isEmpty() const { return nodeCount() == 0; }
    bool contains(NodeId id) const; // a live node other than the root

    NodeId parent(NodeId id) const; // root() for a top-level node, NoNode for the root
    int childCount(NodeId id) const;
    NodeId child(NodeId parent, int row) const;
    int row(NodeId id) const;   // place among its siblings, O(1)
    int depth(NodeId id) const; // 0 for a top-level node
    bool isInSubtree(NodeId node, NodeId ancestor) const; // node is ancestor or lies below it
    qsizetype subtreeSize(NodeId id) const;               // the node and all its descendants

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

private:
    struct Data;
    Data* d;
    friend class OutlineBuilder;
};
