#pragma once

#include "core/colour_value.h"

#include <QColor>
#include <QPalette>

class QWidget;

// The colour a ColourValue stands for: an explicit colour as it is, a system colour as the
// nearest role of the desktop's palette (window background: Base, window text: Text, button face:
// Button, ...).
QColor toColor(ColourValue colour, const QPalette& desktop);
// An explicit ColourValue; the alpha channel is dropped.
ColourValue toColourValue(const QColor& color);

// The text and background colours of a pane (the outline, the preview and the dialog's samples).
// A pane keeps the ColourValues themselves, so a system colour stays a system colour until it is
// replaced; until then the pane shows the desktop's window text on the window background.
ColourValue textColour(const QWidget& pane);
ColourValue backgroundColour(const QWidget& pane);
void setTextColour(QWidget& pane, ColourValue colour);
void setBackgroundColour(QWidget& pane, ColourValue colour);

// The palette a pane paints with: Base for the background, Text for the text. Roles that show a
// system colour of their own kind are left to follow the desktop. When the background is dark on a
// light desktop (or light on a dark one), the scroll bars and frames take shades between the two
// colours, and a selection colour that would vanish on the background gives way to the text colour.
QPalette panePalette(ColourValue background, ColourValue text, const QPalette& desktop);

// Keeps `follower` (the splitter between the panes) in the pane's window colour, so a dark pane
// has no bright bar beside it.
void followPaneWindowColour(QWidget& follower, QWidget& pane);
