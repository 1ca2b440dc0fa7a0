/*
 * Records file-type registrations and desktop shortcuts for tests. A non-empty `failure` makes
 * registration throw before anything is recorded, and `shortcutsFail` makes shortcut creation
 * return false without recording the shortcut.
 */
#include "fake_desktop_integration.h"

#include "core/failure.h"

void FakeDesktopIntegration::registerFileType(const FileTypeRegistration& registration) {
    if (!failure.isEmpty())
        throw Failure(failure);
    registrations.append(registration);
}

bool FakeDesktopIntegration::createDesktopShortcut(const ShortcutRequest& shortcut) {
    if (shortcutsFail)
        return false;
    shortcuts.append(shortcut);
    return true;
}
