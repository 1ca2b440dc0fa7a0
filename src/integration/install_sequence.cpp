/*
 * Runs an install as a fixed series of steps: create the folder, settle the full folder and
 * program path in the caller's InstallPaths, copy the running program file, then register the app
 * path and file type, notify the shell of the changed associations and make the desktop shortcut.
 * Progress is reported through the callback between steps, and ShellRegistration is handed the
 * same callback.
 */
#include "integration/install_sequence.h"

#include "core/failure.h"
#include "core/program_copy.h"
#include "integration/shell_registration.h"
#include "platform/platform.h"
#include "platform/program_file_name.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A relative folder text is taken in the current folder: the registration needs the full path.
QString fullFolder(const QString& folderText) {
    // Example: "Apps" with a current folder of C:/Work becomes C:\Work\Apps on Windows; an
    // absolute text is returned unchanged, separators as typed.
    return QDir::isRelativePath(folderText)
               ? QDir::toNativeSeparators(QDir::current().absoluteFilePath(folderText))
               : folderText;
}

void createFolder(const QString& folderText) {
    // An empty folder text ends the install with a Failure right after the first progress step,
    // before anything is created.
    if (folderText.isEmpty())
        throw Failure(QStringLiteral("Unable to create directory"));
    // Whether it worked shows at the copy, which then fails.
    QDir().mkpath(fullFolder(folderText));
}

QString withTrailingSeparator(const QString& folderText) {
    return folderText.endsWith(QDir::separator()) ? folderText : folderText + QDir::separator();
}

} // namespace

InstallSequence::InstallSequence(Platform& platform, std::function<void()> stepProgress)
    : m_platform(platform), m_stepProgress(std::move(stepProgress)) {}

bool InstallSequence::run(const QString& folderText, bool allUsers, InstallPaths& paths) {
    m_stepProgress();
    createFolder(folderText);
    m_stepProgress();
    // Resolved the same way as in createFolder, so the recorded folder is the one mkpath was asked
    // to make.
    paths.InstallFolder = withTrailingSeparator(fullFolder(folderText));
    m_stepProgress();
    paths.InstalledProgramPath = paths.InstallFolder + expectedProgramFileName();
    const bool copied = copyProgramFile(m_platform.programFile->filePath(), paths.InstalledProgramPath);
    m_stepProgress();
    // A copy that failed over a file that is there (the running program itself, or a locked old
    // copy) still leaves a program to register.
    if (!copied && !QFileInfo(paths.InstalledProgramPath).isFile()) {
        m_platform.prompts->warning(
            QStringLiteral("Failed to copy program files"),
            QStringLiteral(
                "SOLUTION: start Nodrix.exe program with Administrator rights\n\nPROBLEM: failed to "
                "copy files to system protected directory (such as: Program Files)\n\n"
                "ALTERNATIVE:You can still install into non system folders without administrator "
                "rights."));
        // Returning false skips every registration step; both paths in InstallPaths are already
        // set for the caller.
        return false;
    }
    m_stepProgress();

    ShellRegistration registration(*m_platform.registry, *m_platform.prompts, *m_platform.desktop,
                                   m_stepProgress);
    registration.RegisterAppPath(paths.InstallFolder, paths.InstalledProgramPath);
    m_stepProgress();
    registration.RegisterFileType(allUsers, paths.InstalledProgramPath);
    m_stepProgress();
    registration.NotifyAssociationsChanged();
    m_stepProgress();
    CreateDesktopShortcut(*m_platform.desktop, paths.InstalledProgramPath, kProgramDescription,
                          QStringLiteral("Outlinery - Nodrix"));
    m_stepProgress();
    return true;
}
