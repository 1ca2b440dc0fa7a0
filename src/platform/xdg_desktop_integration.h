#pragma once

#include "platform/desktop_integration.h"

#include <QSet>
#include <QStringList>
#include <functional>

// The desktop side of an install on freedesktop.org desktops (Linux and others). A file type is
// a MIME package mapping the extension to the type, an application entry whose open command starts
// the installed program with the file, and the icons, under the user's data folder
// ($XDG_DATA_HOME, ~/.local/share) or, for all users, the system's (/usr/local/share, which only an
// administrator may write). The shortcut is a launcher in the user's desktop folder.
class XdgDesktopIntegration : public DesktopIntegration {
public:
    struct Folders {
        QString userData;
        QString systemData;
        QString desktop;
    };
    // Starts an external tool with an argument list and waits for it; never a shell.
    using ToolRunner = std::function<void(const QString& program, const QStringList& arguments)>;

    XdgDesktopIntegration(); // the system's folders and tools
    XdgDesktopIntegration(Folders folders, ToolRunner runTool);

    static Folders systemFolders();

    QString defaultInstallFolder() const override;
    void registerFileType(const FileTypeRegistration& registration) override;
    void notifyAssociationsChanged() override;
    bool createDesktopShortcut(const ShortcutRequest& shortcut) override;

private:
    Folders m_folders;
    ToolRunner m_runTool;
    QSet<QString> m_changedDataFolders; // refreshed by the next notification
};
