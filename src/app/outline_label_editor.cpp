/*
 * Provides the in-place editors of node labels and the delegate that chooses and places them. A
 * label over LongText characters gets the wrapped long editor; any other label gets a line edit.
 * Both editors take every ShortcutOverride and accept every key press, so window shortcuts and the
 * outline behind stay quiet while an edit is open. The long editor shows the label in lines of
 * about PieceChars characters and joins them back without separators. Its Enter key ends the edit,
 * and pasted line breaks become blanks, so the joined text adds no characters.
 */
#include "app/outline_label_editor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <limits>

namespace {

constexpr qsizetype PieceChars = 1000;

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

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
    // Accepting after the base class stops keys the line edit left ignored from reaching the
    // outline behind it.
    QLineEdit::keyPressEvent(event);
    event->accept();
}

OutlineLongLabelEditor::OutlineLongLabelEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("longLabelEditor"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

void OutlineLongLabelEditor::setLabel(const QString& text) {
    // Pieces end after a blank where there is one near the piece's end, so words stay whole.
    QString pieces;
    // Room for the text plus one line break for each piece.
    pieces.reserve(text.size() + text.size() / PieceChars + 1);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(text.size(), start + PieceChars);
        if (end < text.size()) {
            const qsizetype blank = text.lastIndexOf(u' ', end - 1);
            // Example for a long run at start 0: end is 1000. A blank at 900 lies past 500, so end
            // becomes 901 and the blank ends the first piece. With no blank past 500, the cut
            // stays at 1000 unless it would split a surrogate pair, in which case it moves to 999.
            if (blank > start + PieceChars / 2)
                end = blank + 1;
            else if (text.at(end - 1).isHighSurrogate())
                --end;
        }
        if (start > 0)
            pieces += u'\n';
        pieces += QStringView(text).mid(start, end - start);
        start = end;
    }
    setPlainText(pieces);
}

QString OutlineLongLabelEditor::label() const {
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        text += block.text();
    return text;
}

bool OutlineLongLabelEditor::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void OutlineLongLabelEditor::keyPressEvent(QKeyEvent* event) {
    // Any Enter key, with or without modifiers, ends the edit instead of breaking the line.
    if (isEnter(event))
        emit enterPressed();
    else
        QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void OutlineLongLabelEditor::insertFromMimeData(const QMimeData* source) {
    QString text = source->text();
    // "\r\n" is replaced first, so one break becomes one blank rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    insertPlainText(text);
}

QString OutlineLabelDelegate::editorText(const QWidget* editor) {
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* long_ = qobject_cast<const OutlineLongLabelEditor*>(editor))
        return long_->label();
    // Any other kind of editor yields an empty string.
    return {};
}

QWidget* OutlineLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    QWidget* editor = nullptr;
    // Exactly 2000 characters still gets the line edit; 2001 and more get the long editor.
    if (index.data(Qt::EditRole).toString().size() > LongText) {
        auto* long_ = new OutlineLongLabelEditor(parent);
        connect(long_, &OutlineLongLabelEditor::enterPressed, this, [this, long_] {
            emit const_cast<OutlineLabelDelegate*>(this)->commitData(long_);
            // createEditor is const while the signals are not, hence the casts. The data is
            // committed before the editor is closed, so the edit is kept.
            emit const_cast<OutlineLabelDelegate*>(this)->closeEditor(long_, SubmitModelCache);
        });
        editor = long_;
    } else {
        editor = new OutlineLabelEditor(parent);
    }
    editor->setFont(option.font);
    editor->setPalette(option.palette);
    return editor;
}

void OutlineLabelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->setCursorPosition(0);
        line->selectAll();
    } else if (auto* long_ = qobject_cast<OutlineLongLabelEditor*>(editor)) {
        long_->setLabel(text);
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
    if (const QWidget* area = editor->parentWidget()) {
        // Example: with the label starting at x 40 in a view 120 pixels wide, the right edge is
        // max(119, 140) = 140.
        rect.setRight(std::max(area->width() - 1, rect.left() + 100));
        if (qobject_cast<OutlineLongLabelEditor*>(editor)) // a box of several lines for a long text
            rect.setBottom(
                std::max(rect.bottom(), std::min(area->height() - 1, rect.top() + 8 * rect.height())));
    }
    editor->setGeometry(rect);
}
