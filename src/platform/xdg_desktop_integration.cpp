#include "platform/xdg_desktop_integration.h"

#include "core/file_failure.h"
#include "platform/desktop_entry_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int toolTimeout = 30000; // ms; a database refresh takes well under a second

// Writes the file whole, creating its folder; a failed write leaves the old file as it was.
void writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {}) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw fileFailure(QStringLiteral("Cannot create folder"), folder,
                          QStringLiteral("The folder is not writable or a file has its name."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileFailure(QStringLiteral("Cannot write file"), path, file.errorString());
    file.write(bytes);
    if (permissions)
        file.setPermissions(permissions);
    if (!file.commit())
        throw fileFailure(QStringLiteral("Cannot write file"), path, file.errorString());
}

void runInstalledTool(const QString& program, const QStringList& arguments) {
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return; // the desktop then finds the change at its own next scan
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // Their notes (such as a data folder outside the search path) mean nothing to the user here.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(toolTimeout))
        process.kill();
    process.waitForFinished();
}

// The application icon is named after the program file, so launchers find it by their target.
QString applicationIconName(const QString& programPath) {
    return QFileInfo(programPath).fileName();
}

} // namespace

XdgDesktopIntegration::XdgDesktopIntegration() : XdgDesktopIntegration(systemFolders(), runInstalledTool) {}

XdgDesktopIntegration::XdgDesktopIntegration(Folders folders, ToolRunner runTool)
    : m_folders(std::move(folders)), m_runTool(std::move(runTool)) {}

XdgDesktopIntegration::Folders XdgDesktopIntegration::systemFolders() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStringLiteral("/usr/local/share"),
            QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

QString XdgDesktopIntegration::defaultInstallFolder() const {
    return QStringLiteral("/opt/Nodrix/");
}

void XdgDesktopIntegration::registerFileType(const FileTypeRegistration& registration) {
    const QDir data(registration.allUsers ? m_folders.systemData : m_folders.userData);
    const QString iconName = applicationIconName(registration.programPath);
    m_changedDataFolders.insert(data.path());
    // Icons first and the entries last, so a desktop that reads the entries finds their icons.
    writeWhole(data.filePath(QStringLiteral("icons/hicolor/48x48/apps/%1.png").arg(iconName)),
               registration.applicationIcon);
    writeWhole(data.filePath(QStringLiteral("icons/hicolor/48x48/mimetypes/%1.png")
                                 .arg(mimeIconName(registration.contentType))),
               registration.documentIcon);
    writeWhole(data.filePath(QStringLiteral("mime/packages/%1.xml").arg(registration.programName)),
               mimePackageXml(registration));
    const QString desktopId = registration.programName + QStringLiteral(".desktop");
    writeWhole(data.filePath(QStringLiteral("applications/") + desktopId),
               applicationEntry(registration, iconName));
    // The program becomes the type's default, as the extension's key names it in the registry.
    const QString mimeapps = data.filePath(QStringLiteral("applications/mimeapps.list"));
    QFile existing(mimeapps);
    if (existing.exists() && !existing.open(QIODevice::ReadOnly))
        throw fileFailure(QStringLiteral("Cannot read file"), mimeapps, existing.errorString());
    const QByteArray old = existing.isOpen() ? existing.readAll() : QByteArray();
    writeWhole(mimeapps, withDefaultApplication(old, registration.contentType, desktopId));
}

void XdgDesktopIntegration::notifyAssociationsChanged() {
    for (const QString& folder : std::as_const(m_changedDataFolders)) {
        const QDir data(folder);
        m_runTool(QStringLiteral("update-mime-database"), {data.filePath(QStringLiteral("mime"))});
        m_runTool(QStringLiteral("update-desktop-database"), {data.filePath(QStringLiteral("applications"))});
    }
    m_changedDataFolders.clear();
}

bool XdgDesktopIntegration::createDesktopShortcut(const ShortcutRequest& shortcut) {
    // As on other systems, a missing desktop folder is not created.
    if (m_folders.desktop.isEmpty() || !QFileInfo(m_folders.desktop).isDir())
        return false;
    const QString path = QDir(m_folders.desktop).filePath(shortcut.name + QStringLiteral(".desktop"));
    // Launchers are started only when they are executable by their owner.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther;
    try {
        writeWhole(path, launcherEntry(shortcut, applicationIconName(shortcut.target)), permissions);
        return true;
    } catch (const Failure&) {
        return false;
    }
}
