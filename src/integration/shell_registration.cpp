/*
 * Writes the install's shell entries through the Registry interface. RegisterAppPath puts the
 * program under App Paths in the machine root. RegisterFileType writes the extension key and the
 * file type key with its open command and icon, then hands a FileTypeRegistration to
 * DesktopIntegration. Each opened key is checked; a missing one shows problemText through Prompts
 * and returns before any later key is written. The stepProgress callback runs after each finished
 * step, so a caller can advance a progress bar by a fixed count. CreateDesktopShortcut is a free
 * function that swallows every exception of the shortcut.
 */
#include "integration/shell_registration.h"

#include "core/failure.h"
#include "platform/desktop_integration.h"
#include "platform/program_file_name.h"
#include "platform/prompts.h"
#include "platform/registry.h"

#include <QFile>

namespace {

// Prefixed to every file type path, so the same relative path lands in Software\Classes of
// whichever root is chosen.
const QString classesKey = QStringLiteral("Software\\Classes\\");
const QString fileTypeName = QStringLiteral("Nodrix.Outlinery.med");
const QString fileTypeCaption = QStringLiteral("Nodrix Outlinery");
const QString contentType = QStringLiteral("text/NodrixOutlinery");

// Only the problem varies: "extension" yields "unable to create extension registry key!".
QString problemText(const QString& problem) {
    return QStringLiteral("SOLUTION: run program with Administrator rights for installation\n\n"
                          "PROBLEM: unable to create %1 registry key!\nExiting.")
        .arg(problem);
}

} // namespace

// Outside any namespace: the resource registration must name the global function.
static QByteArray programIcon(const QString& name) {
    // The icons live in the windows' resources; make sure they are registered when no window has.
    static const bool registered = [] {
        // The static lambda runs once per process, so repeated icon lookups don't register the
        // resource again.
        Q_INIT_RESOURCE(nodrix);
        return true;
    }();
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/icons/program/%1.png").arg(name));
    // A missing or unreadable resource gives an empty array rather than an error, and the record
    // is still sent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ShellRegistration::ShellRegistration(Registry& registry, Prompts& prompts, DesktopIntegration& desktop,
                                     std::function<void()> stepProgress)
    : m_registry(registry), m_prompts(prompts), m_desktop(desktop), m_stepProgress(std::move(stepProgress)) {}

// Only shows the message; each caller returns right after it, so keys below the failed one are
// never written.
void ShellRegistration::failed(const QString& problem) {
    m_prompts.error(problemText(problem));
}

void ShellRegistration::RegisterAppPath(const QString& installFolder, const QString& installedProgramPath) {
    // Always LocalMachine with create set, so this fails without write access to the machine root
    // whatever the users choice was.
    const auto key =
        m_registry.openKey(RegistryRoot::LocalMachine,
                           QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\%1\\")
                               .arg(expectedProgramFileName()),
                           RegistryAccess::AllAccess, true);
    if (!key)
        return failed(QStringLiteral("App Paths"));
    // The first step counts the key as opened; the second counts its two values as written.
    m_stepProgress();
    key->writeString(QStringLiteral("Path"), installFolder);
    // An empty name writes the key's default value, the full path of the installed program.
    key->writeString(QString(), installedProgramPath);
    m_stepProgress();
}

void ShellRegistration::RegisterFileType(bool allUsers, const QString& installedProgramPath) {
    // One choice of root covers the extension, file type and icon keys, so all of them land in the
    // same Software\Classes.
    const RegistryRoot root = allUsers ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
    const auto all = RegistryAccess::AllAccess;

    // Keys are opened one below the other and closed as soon as their values are written.
    auto extension = m_registry.openKey(root, classesKey + QStringLiteral(".med\\"), all, true);
    if (!extension)
        return failed(QStringLiteral("extension"));
    m_stepProgress();
    extension->writeString(QStringLiteral("Content Type"), contentType);
    extension->writeString(QStringLiteral("PerceivedType"), QStringLiteral("Text"));
    extension->writeString(QString(), fileTypeName);
    m_stepProgress();
    {
        // Opened below the extension key, so it needs the AllAccess the extension key was opened
        // with.
        const auto shellNew = extension->openSubkey(QStringLiteral("ShellNew\\"), all, true);
        if (!shellNew)
            return failed(QStringLiteral("ProgID"));
        shellNew->writeString(QStringLiteral("ItemName"), fileTypeCaption);
        m_stepProgress();
    }
    // Closes the extension key before the file type key is opened.
    extension.reset();

    {
        // For example "Software\Classes\Nodrix.Outlinery.med\" under the chosen root; created when
        // missing.
        const auto fileType = m_registry.openKey(root, classesKey + fileTypeName + u'\\', all, true);
        if (!fileType)
            return failed(QStringLiteral("ProgID"));
        fileType->writeString(QString(), fileTypeCaption);
        m_stepProgress();
        const auto shell = fileType->openSubkey(QStringLiteral("shell\\"), all, true);
        if (!shell)
            return failed(QStringLiteral("ProgID\\shell"));
        m_stepProgress();
        // Each level is opened from the one above it, so a failure names the deepest path that
        // could not be made.
        const auto open = shell->openSubkey(QStringLiteral("open\\"), all, true);
        if (!open)
            return failed(QStringLiteral("ProgID\\shell\\open"));
        m_stepProgress();
        const auto command = open->openSubkey(QStringLiteral("command\\"), all, true);
        if (!command)
            return failed(QStringLiteral("ProgID\\shell\\open\\command"));
        m_stepProgress();
        // The bare file name: the shell finds the program through its App Paths entry.
        command->writeString(QString(), QStringLiteral("\"%1\" \"%2\"").arg(expectedProgramFileName(), "%1"));
    }
    // Counted after the command key's scope has ended and all four keys are closed.
    m_stepProgress();

    {
        const auto icon = m_registry.openKey(
            root, classesKey + fileTypeName + QStringLiteral("\\DefaultIcon\\"), all, true);
        if (!icon)
            return failed(QStringLiteral("ProgID\\DefaultIcon"));
        m_stepProgress();
        // The program file's icon with index 1, the document icon.
        icon->writeString(QString(), installedProgramPath + QStringLiteral(",1"));
    }

    // Carries the same content type and caption as the registry keys, so both views of the type
    // agree.
    FileTypeRegistration desktopRecord;
    desktopRecord.allUsers = allUsers;
    desktopRecord.programPath = installedProgramPath;
    desktopRecord.extension = QStringLiteral("med");
    desktopRecord.contentType = contentType;
    desktopRecord.description = fileTypeCaption;
    desktopRecord.programName = QStringLiteral("Nodrix");
    desktopRecord.comment = kProgramDescription;
    desktopRecord.applicationIcon = programIcon(QStringLiteral("application"));
    desktopRecord.documentIcon = programIcon(QStringLiteral("document"));
    try {
        // Only Failure is caught; any other exception leaves RegisterFileType to the caller.
        m_desktop.registerFileType(desktopRecord);
    } catch (const Failure& failure) {
        // Like a key that can't be created: told, and the install goes on.
        m_prompts.error(failure.text());
    }
}

void ShellRegistration::NotifyAssociationsChanged() {
    m_desktop.notifyAssociationsChanged();
}

void CreateDesktopShortcut(DesktopIntegration& desktop, const QString& target, const QString& description,
                           const QString& name) {
    try {
        // The bool result is ignored and catch (...) takes every exception, so the caller learns
        // nothing either way.
        desktop.createDesktopShortcut({target, description, name});
    } catch (...) {
        // No failure of the shortcut is reported.
    }
}
