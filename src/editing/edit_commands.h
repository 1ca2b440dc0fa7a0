#pragma once

#include "core/change_counters.h"
#include "core/outline.h"
#include "editing/drop_zone.h"
#include "editing/outline_change.h"
#include "editing/value_kind.h"

#include <QObject>

class Clock;
class DocumentCommands;
class OutlineDisplay;
class OutlineModel;

// Every change of the outline, without widgets: node commands, moves, drops, date stamps and
// in-place edits. Each one checks its arguments, changes the outline through OutlineModel (exact
// row signals, so the view keeps its expansion and scroll position), counts the edit through
// DocumentCommands and then asks the display for its follow-up. Each acts on the node it is
// handed (the selected node when the command runs); NoNode or a node no longer in the outline is
// "nothing selected". Each returns whether it changed or counted anything.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(OutlineModel& model, DocumentCommands& documents, const Clock& clock,
                 OutlineDisplay& display, QObject* parent = nullptr);

    // The confirmed value of the value entry dialog: an insert next to `selected` or its new text.
    // The text is cleaned first; one that cleans to nothing is refused. Insert Inside and Insert
    // Below work without a selected node (at the end of the top level); Insert Above and Rename
    // need one. The selection does not move; Insert Inside expands `selected` one level.
    bool ApplyValue(ValueKind kind, NodeId selected, const QString& text);
    // Deletes the node with its whole subtree and selects a neighbour: the next sibling, else the
    // previous one, else the parent.
    bool Delete(NodeId selected);
    // An edit of a label in place: counted as a rename only when the text changes.
    bool RenameInPlace(NodeId node, const QString& text);

    // The one move primitive. False when refused: the target in the node's own subtree, the node
    // as its own parent-to-be, or already right before the target. The moved subtree is shown
    // collapsed and its new parent expanded. Counts nothing.
    bool MoveNode(NodeId node, NodeId target, Placement placement);
    bool MoveSelectedUp(NodeId selected);
    bool MoveSelectedDown(NodeId selected);
    bool MoveSelectedToParent(NodeId selected);
    // A drag of `dragged` released over `zone` of the node `target`: counted for every zone but
    // dzElsewhere, also when the move itself is refused.
    bool Drop(NodeId dragged, DropZone zone, NodeId target);

    bool MakeDateStamp(NodeId selected);
    bool RemoveDateStamp(NodeId selected);

signals:
    void changed(const OutlineChange& change);

private:
    bool isNode(NodeId id) const;
    NodeId insert(NodeId parent, int row, const QString& text);
    void setText(NodeId node, const QString& text);
    bool moveTo(NodeId node, NodeId parent, int row);
    void count(std::int32_t ChangeCounters::*kind);

    OutlineModel& m_model;
    DocumentCommands& m_documents;
    const Clock& m_clock;
    OutlineDisplay& m_display;
};
