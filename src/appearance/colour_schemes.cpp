/*
 * Recolours the outline and then the preview from one scheme, setting each pane's background
 * before its text colour.
 */
#include "appearance/colour_schemes.h"

#include "appearance/pane_colours.h"

void applyScheme(const ColourScheme& scheme, QWidget& outline, QWidget& preview) {
    setBackgroundColour(outline, scheme.outlineBackground);
    setTextColour(outline, scheme.outlineText);
    setBackgroundColour(preview, scheme.previewBackground);
    setTextColour(preview, scheme.previewText);
}
