#pragma once

#include "core/outline.h"

#include <vector>

// Builds an Outline node by node in pre-order, the way a file lists it: each node goes right
// after the previous one, at most one level deeper. Nodes can reference a block of UTF-8 bytes
// handed over at the start (the loaded file) instead of copying their texts.
class OutlineBuilder {
public:
    // `expectedNodes` only sizes the storage up front; more nodes still fit.
    explicit OutlineBuilder(PodArray<char> fileText = {}, qsizetype expectedNodes = 0);

    int lastDepth() const { return int(m_path.size()) - 1; } // -1 before the first node
    qsizetype nodeCount() const { return m_outline.nodeCount(); }

    // Appends a node at `depth` (0 .. lastDepth() + 1) whose text is `length` bytes of the file
    // text from `offset`.
    void appendFileText(int depth, qsizetype offset, qsizetype length) {
        Outline::Node& node = m_outline.m_nodes[appendNode(depth)];
        node.textOffset = std::uint32_t(offset);
        node.textLength = std::uint32_t(length);
    }
    // Appends a node at `depth` (0 .. lastDepth() + 1) with its own text.
    void append(int depth, QStringView text);

    // The outline built so far; the builder is spent.
    Outline finish();

private:
    // While building, childCount counts the children seen so far; finish() lays out the lists.
    NodeId appendNode(int depth) {
        Q_ASSERT(depth >= 0 && depth <= lastDepth() + 1);
        const NodeId parent = depth == 0 ? m_outline.root() : m_path[std::size_t(depth) - 1];
        const NodeId id = NodeId(m_outline.m_nodes.size());
        const std::uint32_t row = m_outline.m_nodes[parent].childCount++;
        m_outline.m_nodes.push_back(Outline::Node{0, 0, parent, row, 0, 0, 0});
        ++m_outline.m_count;
        m_path.resize(std::size_t(depth) + 1);
        m_path[std::size_t(depth)] = id;
        return id;
    }

    Outline m_outline;
    std::vector<NodeId> m_path; // the last node and its ancestors, indexed by depth
};
