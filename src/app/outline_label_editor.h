#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

// The in-place editor of a node's label. While it is open every key is its own: no shortcut of
// the window acts (F10 would stamp the node under the editor, F4 would end the program), and no
// key reaches the outline behind it.
class OutlineLabelEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit OutlineLabelEditor(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Opens OutlineLabelEditor over a label and places it from the view's own label rectangle,
// without laying out the node's whole text as the default delegate would.
class OutlineLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString editorText(const QWidget* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
