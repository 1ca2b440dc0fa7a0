#pragma once

#include "core/outline.h"

#include <QString>

// One change of the outline as the edit commands made it, with what it was before, so that the
// change can be undone: an insert by removing `node`, a move by moving it back, a text change by
// setting `textBefore`. A removal names the place the subtree came from.
struct OutlineChange {
    enum class Kind { Inserted, Removed, Moved, TextSet };
    Kind kind;
    NodeId node = NoNode;
    NodeId parentBefore = NoNode; // the outline's root for the top level; NoNode for an insert
    int rowBefore = -1;
    NodeId parentAfter = NoNode; // NoNode for a removal
    int rowAfter = -1;
    QString textBefore; // text changes and removals
    QString textAfter;  // text changes and inserts
};
