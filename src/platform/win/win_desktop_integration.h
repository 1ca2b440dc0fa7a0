#pragma once

#include "platform/desktop_integration.h"

// The desktop's side of an install on Windows. Explorer learns the file type from the registry
// entries alone, so registering it here adds nothing; the notification is SHChangeNotify and the
// shortcut a shell link (.lnk) on the installing user's own desktop.
class WinDesktopIntegration : public DesktopIntegration {
public:
    QString defaultInstallFolder() const override; // "C:\Program Files\Nodrix\"
    void registerFileType(const FileTypeRegistration& registration) override;
    void notifyAssociationsChanged() override;
    bool createDesktopShortcut(const ShortcutRequest& shortcut) override;
};
