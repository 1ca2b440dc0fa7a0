#include "editing/view_display.h"

#include "app/outline_model.h"
#include "app/outline_view.h"
#include "editing/view_features.h"

#include <QPlainTextEdit>

ViewDisplay::ViewDisplay(OutlineModel& model, OutlineView& view, QPlainTextEdit& preview)
    : m_model(model), m_view(view), m_preview(preview) {}

void ViewDisplay::expandNode(NodeId node) {
    m_view.expand(m_model.indexOf(node));
}

void ViewDisplay::collapseSubtree(NodeId node) {
    const Outline& outline = m_model.outline();
    if (!outline.contains(node) || viewFeatures::collapseSubtree(m_view, m_model.indexOf(node)))
        return;
    outline.forEachInSubtree(node, [&](NodeId id, int) {
        const QModelIndex index = m_model.indexOf(id);
        if (m_view.isExpanded(index))
            m_view.collapse(index);
    });
}

void ViewDisplay::expandSubtree(NodeId node) {
    if (m_model.outline().contains(node) && !viewFeatures::expandSubtree(m_view, m_model.indexOf(node)))
        m_view.expandRecursively(m_model.indexOf(node));
}

void ViewDisplay::selectNode(NodeId node) {
    if (node == NoNode)
        m_view.selectionModel()->clear();
    else
        m_view.setCurrentIndex(m_model.indexOf(node));
}

void ViewDisplay::showPreview(const QString& text) {
    m_preview.setPlainText(text);
}
