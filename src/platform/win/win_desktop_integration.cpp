#include "platform/win/win_desktop_integration.h"

#include "platform/win32/shell_link.h"
#include "platform/win32/shell_registration.h"
#include "platform/win32/known_folders.h"

QString WinDesktopIntegration::defaultInstallFolder() const {
    // The machine's program folder, which is not on C: everywhere.
    const auto programs = win32::programFilesFolder();
    const QString folder =
        programs ? QString::fromStdWString(*programs) : QStringLiteral("C:\\Program Files");
    return folder + QStringLiteral("\\Nodrix\\");
}

void WinDesktopIntegration::registerFileType(const FileTypeRegistration&) {
    // The registry entries written before this are all that Explorer reads.
}

void WinDesktopIntegration::notifyAssociationsChanged() {
    win32::notifyAssociationsChanged();
}

bool WinDesktopIntegration::createDesktopShortcut(const ShortcutRequest& shortcut) {
    return win32::createDesktopShortcut(shortcut.target.toStdWString(), shortcut.description.toStdWString(),
                                        shortcut.name.toStdWString());
}
