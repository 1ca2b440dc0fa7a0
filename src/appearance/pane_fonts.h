#pragma once

#include <QString>

class QFont;
class QWidget;

// The face the windows are designed with. Where the desktop lacks it, it is drawn in the desktop's
// own sans-serif face, while the fonts keep naming it (so the settings still say "Tahoma").
extern const QString DesignedFace;
// Makes the designed face fall back to the desktop's sans-serif face when it is missing. Once per
// run, before the first window is built; later calls do nothing.
void installDesignedFaceFallback();
// The designed face at a size in points.
QFont designedFont(int points);

// Sets the face of a pane's font; an empty name leaves it as it is.
void setFontFace(QWidget& pane, const QString& face);
// Sets the size in points of a pane's font. Qt's font takes no size of 0 or below (it keeps its
// size); such a size is handed on all the same and changes nothing.
void setFontPointSize(QWidget& pane, int points);
// "Tahoma, 12": the face, a comma and a blank, and the size in whole points.
QString FontDescription(const QFont& font);
