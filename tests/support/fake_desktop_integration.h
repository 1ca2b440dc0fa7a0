#pragma once

#include "platform/desktop_integration.h"

#include <QList>

// The desktop's side of an install, recorded. `failure` set: registerFileType throws it.
// `shortcutsFail`: no shortcut is made.
class FakeDesktopIntegration : public DesktopIntegration {
public:
    QString installFolder = QStringLiteral("/opt/Nodrix/");
    QString failure;
    bool shortcutsFail = false;

    QList<FileTypeRegistration> registrations;
    int notifications = 0;
    QList<ShortcutRequest> shortcuts;

    QString defaultInstallFolder() const override { return installFolder; }
    void registerFileType(const FileTypeRegistration& registration) override;
    void notifyAssociationsChanged() override { ++notifications; }
    bool createDesktopShortcut(const ShortcutRequest& shortcut) override;
};
