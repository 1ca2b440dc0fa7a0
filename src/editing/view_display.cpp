/*
 * Carries the edit commands' display requests to the main window's outline view and preview pane,
 * turning each NodeId into a model index through OutlineModel before the view acts on it.
 */
#include "editing/view_display.h"

#include "app/outline_model.h"
#include "app/outline_view.h"

#include <QPlainTextEdit>

ViewDisplay::ViewDisplay(OutlineModel& model, OutlineView& view, QPlainTextEdit& preview)
    : m_model(model), m_view(view), m_preview(preview) {}

void ViewDisplay::expandNode(NodeId node) {
    m_view.expand(m_model.indexOf(node));
}

void ViewDisplay::collapseSubtree(NodeId node) {
    // The subtree calls first check that the node is still in the outline; expandNode passes its
    // index on without that check.
    if (m_model.outline().contains(node))
        m_view.collapseSubtree(m_model.indexOf(node));
}

void ViewDisplay::expandSubtree(NodeId node) {
    if (m_model.outline().contains(node))
        m_view.expandSubtree(m_model.indexOf(node));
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
