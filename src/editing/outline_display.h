#pragma once

#include "core/outline.h"

#include <QString>

// What the edit commands ask of the screen after a change: the outline view's expansion and
// selection and the preview pane. The main window implements it over tvMedis and mPreview;
// tests and the benchmark use a recorder.
class OutlineDisplay {
public:
    virtual ~OutlineDisplay() = default;
    virtual void expandNode(NodeId node) = 0;      // one level; deeper levels keep their state
    virtual void collapseSubtree(NodeId node) = 0; // the node and every node below it
    virtual void selectNode(NodeId node) = 0;      // NoNode leaves nothing selected
    virtual void showPreview(const QString& text) = 0;
};
