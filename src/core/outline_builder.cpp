#include "core/outline_builder.h"

OutlineBuilder::OutlineBuilder(PodArray<char> fileText, qsizetype expectedNodes) {
    if (fileText.size() > 0x7FFFFFFFu)
        throw std::length_error("outline text too large");
    m_outline.m_fileText = std::move(fileText);
    m_outline.m_nodes.reserve(std::size_t(expectedNodes) + 1);
}

NodeId OutlineBuilder::appendNode(int depth) {
    Q_ASSERT(depth >= 0 && depth <= lastDepth() + 1);
    // While building, childCount counts the children seen so far; finish() lays out the lists.
    const NodeId parent = depth == 0 ? m_outline.root() : m_path[std::size_t(depth) - 1];
    const NodeId id = NodeId(m_outline.m_nodes.size());
    Outline::Node& parentNode = m_outline.m_nodes[parent];
    const std::uint32_t row = parentNode.childCount++;
    m_outline.m_nodes.push_back(Outline::Node{0, 0, parent, row, 0, 0, 0});
    ++m_outline.m_count;
    m_path.resize(std::size_t(depth));
    m_path.push_back(id);
    return id;
}

void OutlineBuilder::appendFileText(int depth, qsizetype offset, qsizetype length) {
    Outline::Node& node = m_outline.m_nodes[appendNode(depth)];
    node.textOffset = std::uint32_t(offset);
    node.textLength = std::uint32_t(length);
}

void OutlineBuilder::append(int depth, QStringView text) {
    const NodeId id = appendNode(depth);
    m_outline.storeText(m_outline.m_nodes[id], text.toUtf8());
}

Outline OutlineBuilder::finish() {
    // Every child list gets a contiguous run of exactly its size, in node order, then the runs
    // are filled: one pass to place, one to fill.
    PodArray<Outline::Node>& nodes = m_outline.m_nodes;
    std::uint32_t start = 0;
    for (Outline::Node& node : nodes) {
        node.childStart = start;
        node.childCapacity = node.childCount;
        start += node.childCount;
    }
    PodArray<NodeId>& children = m_outline.m_children;
    children = PodArray<NodeId>(start);
    for (NodeId id = 1; id < nodes.size(); ++id) {
        const Outline::Node& node = nodes[id];
        children[nodes[node.parent].childStart + node.row] = id;
    }
    m_path.clear();
    return std::move(m_outline);
}
