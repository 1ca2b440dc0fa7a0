#pragma once

#include "app/outline_hit.h"

#include <Qt>
#include <optional>

// Where MoveNode puts a node relative to its target.
enum class Placement {
    plAsLastChild,   // after the target's children
    plAsLastSibling, // at the end of the target's sibling group; the end of the top level without a target
    plBefore,        // right before the target, under the target's parent
};

// The part of the outline under the pointer during a drag, and so what a drop there does.
enum class DropZone {
    dzOnNode,    // a node's label: the dragged node becomes its last child
    dzBelowLast, // the empty area below the last row: the last top-level node
    dzOnIndent,  // the indentation left of a node's button: right before that node
    dzElsewhere, // a button, right of a label, outside: nothing
};

DropZone dropZoneAt(const OutlineHit& hit);

// The placement a drop in the zone asks for; none for dzElsewhere.
std::optional<Placement> dropPlacement(DropZone zone);

// The cursor shown over the zone; none leaves the cursor as it is.
std::optional<Qt::CursorShape> dropCursor(DropZone zone);
