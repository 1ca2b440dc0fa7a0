#pragma once

#include <QString>
#include <functional>

// What the program is for, in the desktop's lists and on the desktop shortcut.
inline const QString kProgramDescription =
    QStringLiteral("Create structured data: plans, brain maps, problem solving connections. Detalize any "
                   "node on many levels.");

class DesktopIntegration;
class Prompts;
class Registry;

// Makes an installed copy known to the shell: the App Paths entry, the ".med" extension and the
// "Nodrix.Outlinery.med" file type with its open command and icon, and the desktop's own record
// of the file type. Each operation opens its registry keys with create-when-missing, writes string
// values and never deletes anything. A key that can't be opened or created ends that operation
// with its error message (what was written stays); the caller goes on with its next step. A value
// that can't be stored throws Failure ("Failed to set data for 'name'"), which ends the install.
// `stepProgress` is called once per finished step.
class ShellRegistration {
public:
    ShellRegistration(Registry& registry, Prompts& prompts, DesktopIntegration& desktop,
                      std::function<void()> stepProgress);

    // Under HKEY_LOCAL_MACHINE, whatever the choice of users: two steps.
    void RegisterAppPath(const QString& installFolder, const QString& installedProgramPath);
    // Under HKEY_LOCAL_MACHINE for all users, else HKEY_CURRENT_USER: nine steps, then the desktop's
    // record of the type in the matching scope.
    void RegisterFileType(bool allUsers, const QString& installedProgramPath);
    void NotifyAssociationsChanged();

private:
    void failed(const QString& problem);

    Registry& m_registry;
    Prompts& m_prompts;
    DesktopIntegration& m_desktop;
    std::function<void()> m_stepProgress;
};

// Puts a launcher of `target` on the installing user's desktop, replacing one of the same name.
// Any failure is silent: the install goes on whether it was made or not.
void CreateDesktopShortcut(DesktopIntegration& desktop, const QString& target, const QString& description,
                           const QString& name);
