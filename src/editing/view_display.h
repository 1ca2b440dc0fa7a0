#pragma once

#include "editing/outline_display.h"

class OutlineModel;
class OutlineView;
class QPlainTextEdit;

// The edit commands' display over the main window's outline view and preview pane.
class ViewDisplay : public OutlineDisplay {
public:
    ViewDisplay(OutlineModel& model, OutlineView& view, QPlainTextEdit& preview);

    void expandNode(NodeId node) override;
    void collapseSubtree(NodeId node) override;
    void selectNode(NodeId node) override;
    void showPreview(const QString& text) override;

    // Expand Nodes: the node and its whole subtree.
    void expandSubtree(NodeId node);

private:
    OutlineModel& m_model;
    OutlineView& m_view;
    QPlainTextEdit& m_preview;
};
