#pragma once

#include <QByteArrayView>
#include <QString>

class QFontMetrics;

// The beginning of a node's text that can show in a given width: only that much is decoded and
// measured, so a row with a megabyte of text costs no more than one that fills the screen.
struct RowLabel {
    QString text;     // the part laid out
    int width = 0;    // its width in pixels
    bool cut = false; // the node's text goes on past `text`
};

// `width`: the pixels that can show; the label is laid out at least that far when the text is long.
RowLabel rowLabel(QByteArrayView utf8, const QFontMetrics& metrics, int width);
// The same text, not measured (width 0): for painting, which measures as it draws.
RowLabel rowLabelText(QByteArrayView utf8, int width);

// The text a tooltip shows for a node: the whole text, or its first few thousand characters.
QString tooltipText(QByteArrayView utf8);
