#pragma once

#include "core/outline.h"

#include <cstdint>
#include <vector>

// Which nodes of an outline are expanded, and where each shown node sits in the list of rows a
// tree view shows, without ever building that list.
//
// Per node it keeps one expanded flag and the number of rows shown below it (0 when collapsed):
// five bytes a node, allocated only up to the highest node that was ever expanded. A change of
// the outline or of one node's state corrects the counts along the ancestor chain only, so it
// costs O(depth); row <-> node look-ups walk down or up the chain, summing the counts of the
// siblings before it.
class VisibleRows {
public:
    explicit VisibleRows(const Outline* outline = nullptr) : m_outline(outline) {}

    // Starts over on `outline` (after a load): every node collapsed.
    void reset(const Outline* outline);

    qsizetype rowCount() const { return rowsBelow(rootNode()); }
    bool isExpanded(NodeId id) const { return id < m_expanded.size() && m_expanded[id]; }
    // Whether every ancestor of the node is expanded, so it has a row.
    bool isShown(NodeId id) const;

    // Expanding a node without children is remembered but shows nothing more.
    void setExpanded(NodeId id, bool expanded);
    // The node and every node below it, in one walk of the subtree.
    void setSubtreeExpanded(NodeId top, bool expanded);

    qsizetype rowOf(NodeId id) const;   // -1 when the node has no row
    NodeId nodeAt(qsizetype row) const; // NoNode outside the rows
    NodeId nextShown(NodeId id) const;  // NoNode after the last row
    NodeId previousShown(NodeId id) const;
    NodeId lastShown() const;

    // The outline's changes, reported by the model around each one.
    void nodesInserted(NodeId parent, int first, int last);
    void nodesAboutToLeave(NodeId parent, int first, int last); // removed, or about to move
    void nodesArrived(NodeId parent, int first, int last);      // moved in

    std::size_t memoryBytes() const;

private:
    NodeId rootNode() const { return m_outline ? m_outline->root() : NoNode; }
    qsizetype rowsBelow(NodeId id) const { return id < m_below.size() ? qsizetype(m_below[id]) : 0; }
    qsizetype rowsOfChildren(NodeId parent, int first, int last) const;
    bool showsChildren(NodeId id) const { return id == rootNode() || isExpanded(id); }
    void grow(NodeId id);
    // Adds `delta` rows below `parent` and every expanded ancestor that shows them.
    void addRowsBelow(NodeId parent, qsizetype delta);

    const Outline* m_outline = nullptr;
    std::vector<std::uint8_t> m_expanded;
    std::vector<std::uint32_t> m_below; // rows shown below the node (0 when collapsed)
};
