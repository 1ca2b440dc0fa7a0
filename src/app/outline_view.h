#pragma once

#include "app/outline_hit.h"
#include "app/visible_rows.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class OutlineModel;
class QMenu;
struct RowLabel;

// The outline's tree view (tvMedis), over an OutlineModel. It keeps its own index of the shown
// rows (VisibleRows), so a change of the outline or an expand costs the same at ten nodes or a
// million, and it paints only the rows on screen, each laid out only as far as it shows.
//
// Single selection: the selected node is the current index. Dotted tree lines and +/- buttons,
// the navigation keys of a tree, type-ahead, in-place editing on a second slow click, a context
// menu that first selects the node under the pointer, and drags run from mouse events.
class OutlineView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit OutlineView(QWidget* parent = nullptr);
    ~OutlineView() override;

    void setModel(QAbstractItemModel* model) override; // an OutlineModel

    bool isExpanded(const QModelIndex& index) const;
    void setExpanded(const QModelIndex& index, bool expanded);
    void expand(const QModelIndex& index) { setExpanded(index, true); }
    void collapse(const QModelIndex& index) { setExpanded(index, false); }
    // The node and its whole subtree, in one walk of it.
    void expandSubtree(const QModelIndex& index);
    void collapseSubtree(const QModelIndex& index);

    int indentation() const { return m_indentation; }
    void setIndentation(int pixels);
    int rowHeight() const;

    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }
    // When set, a committed in-place edit hands the editor's text to it instead of setData.
    void setLabelCommitter(std::function<void(const QModelIndex&, const QString&)> committer);

    OutlineHit hitTest(const QPoint& viewportPos) const;
    bool isDragging() const { return m_dragging; }

    const VisibleRows& visibleRows() const { return m_rows; }

    // QAbstractItemView
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void keyboardSearch(const QString& search) override;
    using QAbstractItemView::edit;

signals:
    // A drag over the outline: each move of the pointer, the release over the outline (nothing
    // changes by itself), and its end after a drop, a cancel with Escape or a release elsewhere.
    void dragMovedOver(const OutlineHit& hit);
    void dropped(const OutlineHit& hit);
    void dragEnded();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

protected slots:
    void reset() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    struct RowPlace; // where a shown node's row and its parts lie
    friend class OutlineViewAccessible;

    NodeId nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(NodeId id) const;
    RowPlace placeOf(NodeId id, qsizetype row) const;
    RowLabel labelOf(NodeId id, const RowPlace& place) const;
    QRect labelRect(NodeId id, const RowPlace& place) const;
    int rowsPerPage() const;
    qsizetype topRow() const;
    void select(NodeId id);
    void toggle(NodeId id);
    void stateChanged(); // after an expand or collapse
    // Paints the row; returns the right end of its label, in viewport pixels.
    int paintRow(QPainter& painter, NodeId id, const RowPlace& place);
    // The sideways range: enough to read the widest label seen on screen (content pixels).
    void setContentWidth(int width);
    bool navigate(QKeyEvent* event);
    void cancelDrag();
    void rowsAboutToBeMovedOut(const QModelIndex& parent, int start, int end);
    void rowsMovedIn();

    OutlineModel* m_model = nullptr;
    VisibleRows m_rows;
    int m_indentation = 24;
    int m_contentWidth = 0; // the widest row seen on screen, measured as it was painted
    QMenu* m_contextMenu = nullptr;
    std::function<void(const QModelIndex&, const QString&)> m_labelCommitter;
    QPersistentModelIndex m_editing;
    std::vector<NodeId> m_moving; // nodes of a move under way

    // Mouse: the press that may become a drag or a slow second click that edits.
    QPoint m_pressPos;
    QPersistentModelIndex m_pressed;
    bool m_pressOnLabel = false;
    bool m_pressOnSelected = false;
    bool m_dragging = false;
    QTimer m_editDelay;

    QString m_typed; // type-ahead: the characters typed in quick succession
    QElapsedTimer m_sinceTyped;
};
