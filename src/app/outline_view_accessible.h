#pragma once

#include "core/outline.h"

#include <QAccessibleWidget>
#include <QHash>

class OutlineView;

// What a screen reader sees of the outline view: a tree whose children are the shown rows, each
// with the node's text as its name, its level as its description ("level 2"), and its selected,
// focused, expanded or collapsed state. Row interfaces are made on demand for the rows asked
// about, never for the whole outline.
class OutlineViewAccessible : public QAccessibleWidget {
public:
    explicit OutlineViewAccessible(OutlineView* view);
    ~OutlineViewAccessible() override;

    // The factory to install once: it answers for every OutlineView.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    OutlineView* view() const;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The interface of a node's row (made on first use); null for a node without a row.
    QAccessibleInterface* rowInterface(NodeId id) const;
    // Forgets every row interface: after a load, when node handles mean other nodes.
    void forgetRows();

private:
    mutable QHash<NodeId, QAccessible::Id> m_rows;
};
