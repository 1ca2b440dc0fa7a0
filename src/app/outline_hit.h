#pragma once

#include <QModelIndex>

// What lies under a point of the outline view: the node of the row there and the part of that row.
struct OutlineHit {
    QModelIndex index; // the row's node; invalid below the last row or outside
    enum class Area {
        Indent,       // the indentation left of the node's expand button
        Button,       // the +/- button, or where it would be
        Label,        // the node's text
        RightOfLabel, // the row right of the text
        BelowLastRow, // the empty part below the last row
        Outside,      // outside the view's rows
    } area = Area::Outside;
    bool upperHalf = false; // the point lies in the upper half of the row
};

Q_DECLARE_METATYPE(OutlineHit)
