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

    NodeId insertNode(NodeId parent, int row, const QString& text);
    void removeNode(NodeId id);
    void moveNode(NodeId id, NodeId newParent, int row); // row as Outline::move takes it
    void setNodeText(NodeId id, const QString& text);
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
