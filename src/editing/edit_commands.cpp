/*
 * Carries out the outline's edits on OutlineModel. Public commands check the node they are handed,
 * then go through the private insert, setText or moveTo helpers. Those helpers change the model
 * and emit changed with the node's parent, row and text before and after. The commands then count
 * the edit and ask OutlineDisplay to expand, collapse, select or preview. MoveNode is the only
 * path into moveTo; the up, down, to-parent and drop commands turn their request into a target and
 * a Placement. Counting stays in the callers, so a move the model refuses can still be counted.
 */
#include "editing/edit_commands.h"

#include "app/document_commands.h"
#include "app/outline_model.h"
#include "core/date_text.h"
#include "core/node_text.h"
#include "editing/outline_display.h"
#include "platform/system_services.h"

EditCommands::EditCommands(OutlineModel& model, DocumentCommands& documents, const Clock& clock,
                           OutlineDisplay& display, QObject* parent)
    : QObject(parent), m_model(model), m_documents(documents), m_clock(clock), m_display(display) {}

// NoNode and a node already removed both fail here.
bool EditCommands::isNode(NodeId id) const {
    return m_model.outline().contains(id);
}

// The member pointer picks which ChangeCounters field DocumentCommands increments, e.g.
// &ChangeCounters::Inserted.
void EditCommands::count(std::int32_t ChangeCounters::*kind) {
    m_documents.countEdit(kind);
}

// changed is emitted only when the model returns a real node; an insert has no earlier place
// (NoNode, -1), and its parent is read back from the outline after the insert.
NodeId EditCommands::insert(NodeId parent, int row, const QString& text) {
    const NodeId node = m_model.insertNode(parent, row, text);
    if (node != NoNode)
        emit changed(
            {OutlineChange::Kind::Inserted, node, NoNode, -1, m_model.outline().parent(node), row, {}, text});
    return node;
}

void EditCommands::setText(NodeId node, const QString& text) {
    // Read before the model changes so the change carries both texts; nothing is emitted when
    // setNodeText reports no change.
    const QString before = m_model.outline().text(node);
    if (m_model.setNodeText(node, text)) {
        const Outline& outline = m_model.outline();
        const NodeId parent = outline.parent(node);
        emit changed({OutlineChange::Kind::TextSet, node, parent, outline.row(node), parent,
                      outline.row(node), before, text});
    }
}

bool EditCommands::ApplyValue(ValueKind kind, NodeId selected, const QString& value) {
    const QString text = cleanNodeText(value);
    if (text.isEmpty())
        return false;
    const Outline& outline = m_model.outline();
    const bool hasSelection = isNode(selected);
    switch (kind) {
    case vkInsertInside: {
        const NodeId parent = hasSelection ? selected : outline.root();
        if (insert(parent, outline.childCount(parent), text) == NoNode)
            return false;
        count(&ChangeCounters::Inserted);
        if (hasSelection)
            m_display.expandNode(selected);
        return true;
    }
    case vkInsertAbove:
        // Taking the selected node's own row puts the new node above it and pushes it one row
        // down.
        if (!hasSelection || insert(outline.parent(selected), outline.row(selected), text) == NoNode)
            return false;
        count(&ChangeCounters::Inserted);
        return true;
    case vkInsertBelow: {
        // Below means the end of the selected node's sibling group, not the row after it: with
        // siblings A, B, C and B selected the new node lands after C, at row 3.
        const NodeId parent = hasSelection ? outline.parent(selected) : outline.root();
        if (insert(parent, outline.childCount(parent), text) == NoNode)
            return false;
        count(&ChangeCounters::Inserted);
        return true;
    }
    case vkRename:
        if (!hasSelection)
            return false;
        setText(selected, text); // counted also when the text stays as it was
        count(&ChangeCounters::Renamed);
        m_display.showPreview(text);
        return true;
    }
    return false;
}

bool EditCommands::Delete(NodeId selected) {
    if (!isNode(selected))
        return false;
    const Outline& outline = m_model.outline();
    const NodeId parent = outline.parent(selected);
    const int row = outline.row(selected);
    // The parent is the fallback only below the top level; next sibling beats previous one.
    // Deleting row 2 of three children picks row 1; a lone top-level node leaves NoNode.
    NodeId neighbour = parent == outline.root() ? NoNode : parent;
    if (row + 1 < outline.childCount(parent))
        neighbour = outline.child(parent, row + 1);
    else if (row > 0)
        neighbour = outline.child(parent, row - 1);
    // Text, parent and row are all read before removal, because the Removed change reports the
    // node's old place and label.
    const QString text = outline.text(selected);
    // The neighbour is chosen first, from rows counted in the outline before removal shifts them.
    m_model.removeNode(selected);
    emit changed({OutlineChange::Kind::Removed, selected, parent, row, NoNode, -1, text, {}});
    count(&ChangeCounters::Deleted);
    m_display.selectNode(neighbour);
    return true;
}

bool EditCommands::RenameInPlace(NodeId node, const QString& value) {
    const QString text = cleanNodeText(value);
    // Unlike a rename through the value dialog, unchanged text is refused and not counted.
    if (!isNode(node) || text.isEmpty() || text == m_model.outline().text(node))
        return false;
    setText(node, text);
    count(&ChangeCounters::Renamed);
    m_display.showPreview(text);
    return true;
}

bool EditCommands::moveTo(NodeId node, NodeId parent, int row) {
    const Outline& outline = m_model.outline();
    // The old place is captured first; once moveNode runs the outline reports only the new one.
    const NodeId parentBefore = outline.parent(node);
    const int rowBefore = outline.row(node);
    if (m_model.moveNode(node, parent, row))
        emit changed({OutlineChange::Kind::Moved, node, parentBefore, rowBefore, parent, row, {}, {}});
    // Shown collapsed among siblings that can be seen; the parent first, so that the node never
    // hides in a collapsed parent and the view need not move the selection off it.
    if (outline.parent(node) != outline.root())
        m_display.expandNode(outline.parent(node));
    m_display.collapseSubtree(node);
    return true;
}

bool EditCommands::MoveNode(NodeId node, NodeId target, Placement placement) {
    const Outline& outline = m_model.outline();
    if (!isNode(node) || (target != NoNode && !isNode(target)))
        return false;
    if (target == NoNode) {
        if (placement != Placement::plAsLastSibling)
            return false;
        // Without a target the root stands in, so plAsLastSibling appends to the top level.
        target = outline.root();
    }
    // Never into its own subtree; the target itself is allowed only for plBefore.
    if (outline.isInSubtree(target, node) && !(target == node && placement == Placement::plBefore))
        return false;
    // When the node already sits under the destination it is not counted: a parent with 4 children
    // including the node puts it at row 3, the end once it is taken out.
    const auto rowsWithout = [&](NodeId parent) {
        return outline.childCount(parent) - (outline.parent(node) == parent ? 1 : 0);
    };
    switch (placement) {
    case Placement::plAsLastChild:
        return moveTo(node, target, rowsWithout(target));
    case Placement::plAsLastSibling: {
        // With the root as target the root is itself the parent, since it has no parent of its
        // own.
        const NodeId parent = target == outline.root() ? target : outline.parent(target);
        return moveTo(node, parent, rowsWithout(parent));
    }
    case Placement::plBefore: {
        const NodeId parent = outline.parent(target);
        const int targetRow = outline.row(target);
        // With target equal to node, fromAbove is false and the destination row is its own row, so
        // the node stays where it is.
        if (target != node && outline.parent(node) == parent && outline.row(node) == targetRow - 1)
            return false; // already right before it
        // Removing a node above the target shifts the target up one: in A, B, C, D, moving A (row
        // 0) before D (row 3) ends at row 2.
        const bool fromAbove = outline.parent(node) == parent && outline.row(node) < targetRow;
        return moveTo(node, parent, fromAbove ? targetRow - 1 : targetRow);
    }
    }
    return false;
}

bool EditCommands::MoveSelectedUp(NodeId selected) {
    const Outline& outline = m_model.outline();
    if (!isNode(selected) || outline.row(selected) == 0)
        return false;
    // Up means right before the previous sibling; the move is counted whatever MoveNode returns.
    MoveNode(selected, outline.child(outline.parent(selected), outline.row(selected) - 1),
             Placement::plBefore);
    count(&ChangeCounters::Moved);
    return true;
}

bool EditCommands::MoveSelectedDown(NodeId selected) {
    const Outline& outline = m_model.outline();
    if (!isNode(selected))
        return false;
    const NodeId parent = outline.parent(selected);
    const int row = outline.row(selected);
    const int siblings = outline.childCount(parent);
    if (row + 1 >= siblings)
        return false;
    // Before the sibling two rows down lands one row lower: among four children, row 1 goes before
    // row 3 and ends at row 2. The second-to-last has no such sibling and goes to the end instead.
    if (row + 2 < siblings)
        MoveNode(selected, outline.child(parent, row + 2), Placement::plBefore);
    else
        MoveNode(selected, outline.child(parent, row + 1), Placement::plAsLastSibling);
    count(&ChangeCounters::Moved);
    return true;
}

bool EditCommands::MoveSelectedToParent(NodeId selected) {
    const Outline& outline = m_model.outline();
    // A top-level node is refused, since the root has no parent to move it under.
    if (!isNode(selected) || outline.parent(selected) == outline.root())
        return false;
    // plBefore with the parent as target puts the node right before its former parent, under the
    // grandparent.
    MoveNode(selected, outline.parent(selected), Placement::plBefore);
    count(&ChangeCounters::Moved);
    return true;
}

bool EditCommands::Drop(NodeId dragged, DropZone zone, NodeId target) {
    const std::optional<Placement> placement = dropPlacement(zone);
    if (!placement || !isNode(dragged))
        return false;
    // The zone alone decides here; the target is dropped so MoveNode appends to the top level.
    if (zone == DropZone::dzBelowLast)
        target = NoNode;
    else if (!isNode(target))
        return false;
    MoveNode(dragged, target, *placement); // a refused move still counts as the user's drop
    count(&ChangeCounters::Moved);
    return true;
}

bool EditCommands::MakeDateStamp(NodeId selected) {
    if (!isNode(selected))
        return false;
    setText(selected, WithDateStamp(m_model.outline().text(selected), m_clock.today()));
    count(&ChangeCounters::Renamed); // also when a same-day stamp leaves the text as it was
    return true;
}

bool EditCommands::RemoveDateStamp(NodeId selected) {
    if (!isNode(selected))
        return false;
    const QString text = m_model.outline().text(selected);
    // A text with no stamp is refused and not counted.
    if (!HasDateStamp(text))
        return false;
    setText(selected, WithoutDateStamp(text));
    count(&ChangeCounters::Renamed);
    return true;
}
