#include "app/row_label.h"

#include <QFontMetrics>

namespace {

// No glyph of a label font is narrower than this; it bounds how many characters can fit.
constexpr int NarrowestGlyph = 2;
constexpr qsizetype TooltipChars = 4000;

// The first `chars` characters of the UTF-8 text (or fewer), cut at a character boundary.
QString decodePrefix(QByteArrayView utf8, qsizetype chars, bool& cut) {
    qsizetype bytes = std::min(utf8.size(), chars * 4);
    while (bytes < utf8.size() && bytes > 0 && (quint8(utf8[bytes]) & 0xC0) == 0x80)
        --bytes; // never split a character's bytes
    QString text = QString::fromUtf8(utf8.first(bytes));
    cut = bytes < utf8.size();
    if (text.size() > chars) {
        qsizetype keep = chars;
        if (text.at(keep - 1).isHighSurrogate())
            --keep;
        text.truncate(keep);
        cut = true;
    }
    return text;
}

} // namespace

RowLabel rowLabelText(QByteArrayView utf8, int width) {
    RowLabel label;
    label.text = decodePrefix(utf8, qsizetype(std::max(width, 0) / NarrowestGlyph) + 8, label.cut);
    return label;
}

RowLabel rowLabel(QByteArrayView utf8, const QFontMetrics& metrics, int width) {
    RowLabel label = rowLabelText(utf8, width);
    label.width = metrics.horizontalAdvance(label.text);
    return label;
}

QString tooltipText(QByteArrayView utf8) {
    bool cut = false;
    QString text = decodePrefix(utf8, TooltipChars, cut);
    if (cut)
        text += QChar(0x2026); // an ellipsis: the rest is in the preview
    return text;
}
