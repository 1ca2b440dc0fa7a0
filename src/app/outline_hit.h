#pragma once

#include <QModelIndex>

// What lies under a point of the outline view's viewport.
struct OutlineHit {
    QModelIndex index; // the row's node; invalid below the last row or outside
    enum class Area { Indent, Button, Label, RightOfLabel, BelowLastRow, Outside } area;
    bool upperHalf; // pointer in the upper half of the row
};
