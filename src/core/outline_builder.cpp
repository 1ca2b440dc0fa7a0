#include "core/outline_builder.h"

OutlineBuilder::OutlineBuilder(PodArray<char> fileText, qsizetype expectedNodes) {
    if (fileText.size() > 0x7FFFFFFFu)
        throw std::length_error("outline text too large");
    m_outline.m_fileText = std::move(fileText);
    m_outline.m_nodes.reserve(std::size_t(expectedNodes) + 1);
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
