#pragma once

#include <QMenu>

class QAction;

// pmMeniu, the outline's context menu and the home of every command's shortcut key. Each item,
// separator and submenu carries its item name as objectName ("InsertAbove1", "File1", "N3", ...).
class MainMenu : public QMenu {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);

    // The item of that name; a missing name is a programming error.
    QAction* item(const QString& name) const;

    // Makes the shortcut keys act while `widget` (or a child of it) has the keyboard focus.
    void bindShortcutsTo(QWidget* widget);
};
