#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Hands a label edited in place to a function instead of writing it into the model, so the edit
// goes through the edit commands and is counted there.
class LabelDelegate : public QStyledItemDelegate {
public:
    using Committer = std::function<void(const QModelIndex&, const QString&)>;

    LabelDelegate(Committer commit, QObject* parent)
        : QStyledItemDelegate(parent), m_commit(std::move(commit)) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        m_commit(index, editor->property("text").toString());
    }

private:
    Committer m_commit;
};
