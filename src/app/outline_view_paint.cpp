// The outline view's painting: only the rows on screen, each label laid out only as far as it shows.
#include "app/outline_model.h"
#include "app/outline_row_place.h"
#include "app/row_label.h"

#include <QPainter>
#include <QScrollBar>

namespace {

// Tree lines and buttons: halfway between the text and the background.
QColor lineColour(const QPalette& palette) {
    // Each channel is the mean of the two colours, so black text on a white base (0 and 255) gives
    // a grey of 127 in every channel.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2,
                  (text.blue() + base.blue()) / 2);
}

} // namespace

// Paints from the top row down to one row past a full page, so a partly shown last row is still
// drawn. It keeps the largest right edge that paintRow reports.
void OutlineView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!m_model)
        return;
    const int page = rowsPerPage();
    qsizetype row = topRow();
    int widest = 0;
    // The loop ends at the last shown row or after page + 1 rows. placeOf is given the running row
    // number, which advances with each painted node.
    for (NodeId id = m_rows.nodeAt(row); id != NoNode && row <= topRow() + page; id = m_rows.nextShown(id))
        widest = std::max(widest, paintRow(painter, id, placeOf(id, row++)));
    // The sideways range follows the rows on screen; set after the paint, not inside it.
    widest += horizontalOffset();
    // Queueing only when the width has changed keeps a paint from queueing another content-width
    // change each time.
    if (widest != m_contentWidth)
        QMetaObject::invokeMethod(
            this, [this, widest] { setContentWidth(widest); }, Qt::QueuedConnection);
}

// Draws the tree lines, the expand box and the label of one row. It returns the label's right edge
// plus both pads, in viewport pixels.
int OutlineView::paintRow(QPainter& painter, NodeId id, const RowPlace& place) {
    const Outline& outline = m_model->outline();
    const int height = rowHeight();
    const int middle = place.top + height / 2;
    // The centre of the indentation column for a depth. With indentLeft 0 and an indentation of
    // 20, depth 2 gives 50.
    const auto column = [this, &place](int depth) {
        return place.indentLeft + depth * m_indentation + m_indentation / 2;
    };
    const auto hasNextSibling = [&outline](NodeId at) {
        return outline.row(at) + 1 < outline.childCount(outline.parent(at));
    };

    QPen dotted(lineColour(palette()), 1, Qt::DotLine);
    painter.setPen(dotted);
    // The lines of the ancestors that have siblings further down pass through this row.
    int depth = place.depth - 1;
    // depth goes down by one per ancestor, so each ancestor's line is drawn in that ancestor's own
    // column.
    for (NodeId at = outline.parent(id); at != outline.root(); at = outline.parent(at), --depth) {
        if (hasNextSibling(at))
            painter.drawLine(column(depth), place.top, column(depth), place.top + height);
    }
    const int x = column(place.depth);
    const bool firstOfAll = outline.parent(id) == outline.root() && outline.row(id) == 0;
    // The first top-level row's line starts at its middle because nothing is above it. A last
    // child's line stops at its middle, which makes the corner.
    painter.drawLine(x, firstOfAll ? middle : place.top, x, hasNextSibling(id) ? place.top + height : middle);
    painter.drawLine(x, middle, place.labelLeft - 1, middle);

    if (outline.childCount(id) > 0) {
        // The box's half size stays between 2 and 4 pixels. An indentation of 20 gives 4, and an
        // indentation of 6 gives 2.
        const int half = std::min(4, std::max(2, m_indentation / 2 - 2));
        const QRect box(x - half, middle - half, 2 * half, 2 * half);
        // The base-colour fill hides the dotted lines inside the box.
        painter.fillRect(box, palette().color(QPalette::Base));
        painter.setPen(QPen(lineColour(palette()), 1));
        painter.drawRect(box);
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawLine(box.left() + 2, middle, box.right() - 2, middle);
        // The vertical stroke turns the minus into a plus, and it is drawn only while the node is
        // collapsed.
        if (!m_rows.isExpanded(id))
            painter.drawLine(x, box.top() + 2, x, box.bottom() - 2);
    }

    // Only the selected row is measured before drawing (for its highlight); the others are
    // measured by the drawing itself.
    const QModelIndex index = indexOf(id);
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QByteArrayView text = outline.textUtf8(id);
    // room can be negative when the label starts past the viewport's right edge.
    const int room = std::min(viewport()->width() - place.labelLeft, LabelWidthLimit);
    const RowLabel label = selected ? rowLabel(text, fontMetrics(), room) : rowLabelText(text, room);
    if (selected) {
        QRect marked(place.labelLeft, place.top, label.width + 2 * LabelPad, height);
        painter.fillRect(marked, palette().color(group, QPalette::Highlight));
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(group, QPalette::HighlightedText), 1, Qt::DotLine));
            painter.drawRect(marked.adjusted(0, 0, -1, -1));
        }
    }
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    QRect drawn;
    // The rectangle reaches four row heights past the room, because rowLabelText decodes more
    // characters than fit. drawn receives the bounds of the text actually drawn.
    painter.drawText(QRect(place.labelLeft + LabelPad, place.top, std::max(room, 0) + 4 * height, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label.text, &drawn);
    return place.labelLeft + drawn.width() + 2 * LabelPad;
}
