/*
 * Builds the starting tutorial outline from a fixed table of depth and text pairs listed in
 * pre-order. GuidanceOutline walks the table once, keeping the latest node at each depth as the
 * parent for deeper lines, and appends each line as the last child of its parent.
 */
#include "core/guidance_outline.h"

#include <vector>

namespace {

// One table row: `depth` is 0 for the top-level node, and each deeper line is one more than its
// parent.
struct GuidanceLine {
    int depth;
    const char* text;
};

// In pre-order, each line at its depth below the line before it.
constexpr GuidanceLine guidanceLines[] = {
    {0, "Welcome, press right to expand and continue guidance."},
    {1, "Arrow keys on keyboard - navigation"},
    {1, "Insert key - Makes new node inside selected one"},
    {2, "To Insert node above selected - Shift + Insert"},
    {2, "To Insert below selected - Ctrl + Insert"},
    {2, "To Move Items around - Drag & Drop"},
    {1, "F2 key - Renames selected node"},
    {1, "Delete key - Deletes selected node however stuffed it might be."},
    {1, "Save current File by pressing Ctrl + S"},
    {1, "Open Context Menu for more Functions and Hot Keys"},
    {1, "Ideas on organizing data and creating brainmaps"},
    {2, "Recomended Nodes on Main Level"},
    {3, "Priority One Tasks"},
    {4, "Second Priority Tasks"},
    {3, "Reocuring Task"},
    {3, "Thoughts"},
    {3, "Work Stuff"},
    {3, "Organizing "},
    {4, "stuff to buy"},
    {3, "Planning"},
    {4, "Week"},
    {5, "Monday"},
    {5, "Tuesday"},
    {5, "Thursday"},
    {5, "Wednesday"},
    {5, "Friday"},
    {5, "Saturday"},
    {5, "Sunday"},
    {4, "Everyday"},
    {4, "Today"},
    {4, "Have Done Alredy"},
    {2, "Dont forget to use Datestamps with F10 key, or remove with F11"},
    {2, "Program title explaination"},
    {3, "ch - means changes done from last save"},
    {3, "ins - Inserted nodes"},
    {3, "ren - renamed nodes"},
    {3, "mov - moved nodes"},
    {3, "del - deleted nodes"},
    {2, "http://nodrix.example.org"},
    {3, "To open website link given in parent node press F9 key"},
    {1, "How to link *.med files with Nodrix program"},
    {2, "Right click on the file, and choose Open With..."},
    {2, "Select Nodrix.exe to open this type of file"},
    {2, "Click Always use this application to open this type of file"},
    {2, "Click Ok"},
    {1, "To clear this info - Just Delete the Welcome node with Delete key."},
};

} // namespace

Outline GuidanceOutline() {
    Outline outline;
    // Entry d is the node that lines of depth d + 1 go under. The root is at index 0, so depth-0
    // lines become top-level nodes.
    std::vector<NodeId> parentAtDepth{outline.root()};
    for (const GuidanceLine& line : guidanceLines) {
        // Needs depth to be at most one more than the previous line's depth, since only depth + 1
        // entries exist at this point.
        const NodeId parent = parentAtDepth[line.depth];
        // Inserting at childCount(parent) appends, which keeps the table order among siblings.
        const NodeId node = outline.insert(parent, outline.childCount(parent), QString::fromUtf8(line.text));
        // Drops the parents of deeper, finished branches before the new node becomes the parent at
        // depth + 1. Trace: with [root, N0, N1], a depth-1 line goes under N0, the list is cut to
        // [root, N0], then the new node is pushed.
        parentAtDepth.resize(line.depth + 1);
        parentAtDepth.push_back(node);
    }
    return outline;
}
