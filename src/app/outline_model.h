#pragma once

#include "core/outline.h"

#include <QAbstractItemModel>
#include <memory>

// One-column, editable model over the Outline. A whole load swaps the outline in with one reset;
// every edit goes through here so the views get fine-grained row signals.
class OutlineModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit OutlineModel(QObject* parent = nullptr);
    ~OutlineModel() override;

    const Outline& outline() const;
    void replaceOutline(Outline outline); // one model reset

    NodeId nodeAt(const QModelIndex& index) const; // NoNode for an invalid index
    QModelIndex indexOf(NodeId id) const;          // invalid for NoNode and the root

    // The changing functions check their arguments (a stale handle, a row out of range, a move into
    // the node's own subtree change nothing) and tell whether the outline changed. Each emits the
    // exact row signals of its change, never a reset. NoNode as a parent stands for the top level.

    // The new node; NoNode when the parent is not in the outline or the row is out of range.
    NodeId insertNode(NodeId parent, int row, const QString& text);
    // How many nodes went (the node and its subtree); 0 for a node not in the outline.
    qsizetype removeNode(NodeId id);
    // Row counted among newParent's children without the node, as Outline::move takes it. False
    // when the node is already there or the move is refused.
    bool moveNode(NodeId id, NodeId newParent, int row);
    // False when the text was already that, or the node is not in the outline.
    bool setNodeText(NodeId id, const QString& text);
    void clear();

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Outline m_outline;
};
