#include "app/outline_label_editor.h"

#include <QKeyEvent>
#include <limits>

OutlineLabelEditor::OutlineLabelEditor(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("labelEditor"));
    setFrame(false);
    // The default limit (32767) would cut a longer text on the first keystroke.
    setMaxLength(std::numeric_limits<int>::max());
}

bool OutlineLabelEditor::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes here as a key press, not to a shortcut
        return true;
    }
    return QLineEdit::event(event);
}

void OutlineLabelEditor::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    event->accept();
}

QString OutlineLabelDelegate::editorText(const QWidget* editor) {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    return line ? line->text() : QString();
}

QWidget* OutlineLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
    auto* editor = new OutlineLabelEditor(parent);
    editor->setFont(option.font);
    editor->setPalette(option.palette);
    return editor;
}

void OutlineLabelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
        line->setCursorPosition(0);
        line->selectAll();
    }
}

void OutlineLabelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
    model->setData(index, editorText(editor), Qt::EditRole);
}

void OutlineLabelDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const {
    // From the label's start to the view's right edge, at least a hundred pixels wide.
    QRect rect = option.rect;
    if (editor->parentWidget())
        rect.setRight(std::max(editor->parentWidget()->width() - 1, rect.left() + 100));
    editor->setGeometry(rect);
}
