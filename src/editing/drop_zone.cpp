/*
 * Maps the hit under the pointer to a drop zone, then each zone to the placement a drop there asks
 * for and to the cursor shown while dragging. Label and indent hits need a valid index; a hit
 * below the last row does not.
 */
#include "editing/drop_zone.h"

DropZone dropZoneAt(const OutlineHit& hit) {
    using Area = OutlineHit::Area;
    if (hit.area == Area::Label && hit.index.isValid())
        return DropZone::dzOnNode;
    if (hit.area == Area::BelowLastRow)
        return DropZone::dzBelowLast;
    if (hit.area == Area::Indent && hit.index.isValid())
        return DropZone::dzOnIndent;
    // A label or indent hit without a valid index also ends here.
    return DropZone::dzElsewhere;
}

std::optional<Placement> dropPlacement(DropZone zone) {
    switch (zone) {
    case DropZone::dzOnNode:
        return Placement::plAsLastChild;
    case DropZone::dzBelowLast:
        return Placement::plAsLastSibling;
    case DropZone::dzOnIndent:
        return Placement::plBefore;
    case DropZone::dzElsewhere:
        break;
    }
    return std::nullopt;
}

std::optional<Qt::CursorShape> dropCursor(DropZone zone) {
    switch (zone) {
    case DropZone::dzOnNode:
        return Qt::DragCopyCursor; // "into": the platform's multi-drag look
    case DropZone::dzBelowLast:
        return Qt::DragMoveCursor;
    case DropZone::dzOnIndent:
        return Qt::UpArrowCursor;
    case DropZone::dzElsewhere:
        break;
    }
    return std::nullopt;
}
