/*
 * Builds the outline's context menu from one constant table and looks its actions up by name
 * afterwards. Each row becomes a separator, a submenu or an item, added to the menu named by its
 * parent column. Each row's name becomes an objectName, so item() can find any action with
 * findChild. bindShortcutsTo then lends every action that has a key to a widget, so the keys work
 * while the menu itself is hidden.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QHash>
#include <QIcon>

namespace {

enum class Kind { Item, Separator, Submenu };

struct MenuEntry {
    Kind kind;
    const char* name;
    // The name of an earlier Submenu row; only submenus made before this row can be found.
    const char* parent; // the submenu it belongs to, "" for the top level
    const char* caption;
    // Empty for no key; an empty string gives an empty QKeySequence.
    const char* shortcut;
    bool hasIcon;
};

// In display order; a submenu is listed before its items.
constexpr MenuEntry menuEntries[] = {
    {Kind::Item, "InsertAbove1", "", "Insert &Above", "Shift+Ins", true},
    {Kind::Item, "InsertInside1", "", "Insert &Inside", "Ins", true},
    {Kind::Item, "InsertBelow1", "", "Insert &Below", "Ctrl+Ins", true},
    {Kind::Separator, "N3", "", "", "", false},
    {Kind::Submenu, "File1", "", "&File", "", true},
    {Kind::Item, "New1", "File1", "New", "", true},
    {Kind::Item, "Open1", "File1", "Open", "Ctrl+O", true},
    {Kind::Separator, "N5", "File1", "", "", false},
    {Kind::Item, "Save1", "File1", "Save", "Ctrl+S", true},
    {Kind::Item, "SaveAs1", "File1", "Save As...", "", true},
    {Kind::Separator, "N4", "File1", "", "", false},
    {Kind::Item, "AboutNodrix1", "File1", "About Nodrix", "", true},
    {Kind::Item, "InstallNodrix1", "File1", "Install Nodrix", "", true},
    {Kind::Item, "Exit1", "File1", "Exit", "F4", true},
    {Kind::Separator, "N1", "", "", "", false},
    {Kind::Item, "Rename1", "", "&Rename", "F2", true},
    {Kind::Item, "Delete1", "", "&Delete", "Del", true},
    {Kind::Submenu, "WithSelected1", "", "&With Selected", "", true},
    {Kind::Item, "ExpandNodes1", "WithSelected1", "Expand Nodes", "F1", true},
    {Kind::Item, "CollapseNodes1", "WithSelected1", "Collapse Nodes", "F3", true},
    {Kind::Separator, "N9", "WithSelected1", "", "", false},
    {Kind::Item, "SearchOnline1", "WithSelected1", "Search Online", "F8", true},
    {Kind::Item, "OpenURL1", "WithSelected1", "Open URL", "F9", true},
    {Kind::Separator, "N8", "WithSelected1", "", "", false},
    {Kind::Item, "MakeDateStamp1", "WithSelected1", "Make DateStamp", "F10", true},
    {Kind::Item, "RemoveDateStamp1", "WithSelected1", "Remove DateStamp", "F11", true},
    {Kind::Separator, "N11", "WithSelected1", "", "", false},
    {Kind::Item, "MoveUp1", "WithSelected1", "Move Ctrl+Up", "", false},
    {Kind::Item, "MoveDown1", "WithSelected1", "Move Ctrl+Down", "", false},
    {Kind::Item, "MakeParentCtrlLeft1", "WithSelected1", "To Parent Ctrl+Left", "", false},
    {Kind::Separator, "N2", "", "", "", false},
    {Kind::Submenu, "Appearance1", "", "Appearance", "", true},
    {Kind::Submenu, "More1", "Appearance1", "More", "", false},
    {Kind::Item, "White1", "More1", "White", "", false},
    {Kind::Item, "Fruit1", "More1", "Fruit", "", false},
    {Kind::Item, "Black1", "More1", "Black", "", false},
    {Kind::Item, "BlueXP1", "More1", "BlueXP", "", false},
    {Kind::Item, "Unix1", "More1", "Unix", "", false},
    {Kind::Separator, "N12", "More1", "", "", false},
    {Kind::Item, "IncreaseIndent1", "More1", "Indent size +", "Ctrl+F7", false},
    {Kind::Item, "DecreaseIndent1", "More1", "Indent size -", "Ctrl+F6", false},
    {Kind::Separator, "N7", "Appearance1", "", "", false},
    {Kind::Item, "FontsColors1", "Appearance1", "Fonts && Colors", "", true},
    {Kind::Item, "extsize1", "Appearance1", "Text size +", "F7", true},
    {Kind::Item, "extsize2", "Appearance1", "Text size -", "F6", true},
    {Kind::Separator, "N10", "Appearance1", "", "", false},
    {Kind::Item, "OnTop1", "Appearance1", "On Top", "F5", true},
    {Kind::Item, "FullScreen1", "Appearance1", "Full Screen", "F12", true},
};

// Items with an image take it from the resources, under their own name.
QIcon itemIcon(const MenuEntry& entry) {
    // A row named "Open1" takes its image from ":/icons/Open1.png"; a row without an image gets a
    // null icon.
    return entry.hasIcon ? QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(entry.name))) : QIcon();
}

} // namespace

MainMenu::MainMenu(QWidget* parent) : QMenu(parent) {
    // The images live in the UI library's resources; a static library must register them itself.
    Q_INIT_RESOURCE(nodrix);
    setObjectName(QStringLiteral("pmMeniu"));
    setToolTipsVisible(true);

    // Submenus are found by name as they are created. The empty parent name maps to the menu
    // itself, for the top-level rows.
    QHash<QString, QMenu*> menus{{QString(), this}};
    for (const MenuEntry& entry : menuEntries) {
        // A parent not yet created is missing from the hash; the assertion catches that in debug
        // builds.
        QMenu* owner = menus.value(QLatin1String(entry.parent));
        Q_ASSERT(owner);
        QAction* action = nullptr;
        switch (entry.kind) {
        case Kind::Separator:
            action = owner->addSeparator();
            break;
        case Kind::Submenu: {
            // The caption's '&' marks a mnemonic: "&File" underlines F, and "Fonts && Colors"
            // shows one ampersand.
            QMenu* submenu = owner->addMenu(itemIcon(entry), QString::fromUtf8(entry.caption));
            submenu->setObjectName(QLatin1String(entry.name));
            menus.insert(QLatin1String(entry.name), submenu);
            action = submenu->menuAction();
            break;
        }
        case Kind::Item:
            action = owner->addAction(itemIcon(entry), QString::fromUtf8(entry.caption));
            action->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
            break;
        }
        // Separators and submenu actions are named too, so they can also be found by item().
        action->setObjectName(QLatin1String(entry.name));
    }

    setDefaultAction(item(QStringLiteral("InsertInside1"))); // drawn bold
    // Checkable so that the item shows whether the window stays on top.
    item(QStringLiteral("OnTop1"))->setCheckable(true);
    QAction* install = item(QStringLiteral("InstallNodrix1"));
    install->setStatusTip(QStringLiteral("Opens install dialog with options"));
    // Tooltips show only because setToolTipsVisible was switched on above.
    install->setToolTip(install->statusTip());
}

QAction* MainMenu::item(const QString& name) const {
    // findChild searches recursively, so this also finds items that sit inside submenus.
    QAction* action = findChild<QAction*>(name);
    Q_ASSERT_X(action, "MainMenu::item", qPrintable(name));
    return action;
}

void MainMenu::bindShortcutsTo(QWidget* widget) {
    for (QAction* action : findChildren<QAction*>()) {
        // Separators, submenu entries and items without a key are left off the widget.
        if (action->shortcut().isEmpty())
            continue;
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        widget->addAction(action);
    }
}
