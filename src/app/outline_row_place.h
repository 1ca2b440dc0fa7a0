#pragma once

#include "app/outline_view.h"

// Between a label's highlight and its text.
inline constexpr int LabelPad = 2;

// How far a long text can be scrolled to the side.
inline constexpr int LabelWidthLimit = 1 << 15;

// Where a shown node's row and its parts lie in the viewport.
struct OutlineView::RowPlace {
    qsizetype row = -1;
    int top = 0;        // in viewport pixels
    int depth = 0;      // 0 for a top-level node
    int indentLeft = 0; // where the row's indentation starts
    int buttonLeft = 0; // the expand button's column
    int labelLeft = 0;
};
