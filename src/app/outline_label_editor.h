#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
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

// The in-place editor of a long text (a line edit lays out its whole text on every key, which
// takes seconds for a megabyte). The text is shown wrapped, in pieces of about a thousand
// characters each laid out on its own, so a key costs the same as in a short text. Every key is
// its own, as in OutlineLabelEditor; Enter ends the edit, and line breaks typed or pasted become
// blanks, so the pieces join back into exactly the text edited.
class OutlineLongLabelEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit OutlineLongLabelEditor(QWidget* parent = nullptr);

    void setLabel(const QString& text);
    QString label() const;

signals:
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// Opens OutlineLabelEditor over a label and places it from the view's own label rectangle,
// without laying out the node's whole text as the default delegate would.
class OutlineLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Texts longer than this are edited in OutlineLongLabelEditor.
    static constexpr qsizetype LongText = 2000;

    static QString editorText(const QWidget* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
