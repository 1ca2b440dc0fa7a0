#pragma once

#include <QTreeView>

class QMenu;

// The outline's tree view: one selected node at most, a selection that stays visible without
// focus, in-place editing on a click on the selected node, and the context menu.
class OutlineView : public QTreeView {
    Q_OBJECT
public:
    explicit OutlineView(QWidget* parent = nullptr);

    void setContextMenu(QMenu* menu);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* m_contextMenu = nullptr;
};
