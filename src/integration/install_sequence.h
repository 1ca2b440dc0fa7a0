#pragma once

#include <QString>
#include <functional>

struct Platform;

// The two paths an install settles, kept for the rest of the run; each install overwrites them.
struct InstallPaths {
    QString InstallFolder;        // the folder text with one trailing separator
    QString InstalledProgramPath; // InstallFolder + the program's file name
};

// The install, without its window: creates the folder, copies the running program into it under
// the program's own name, registers it with the shell and makes the desktop shortcut, calling
// `stepProgress` after each step (20 in a complete install).
class InstallSequence {
public:
    InstallSequence(Platform& platform, std::function<void()> stepProgress);

    // Runs the install into the folder named by `folderText`, for all users of the machine or for
    // the current one. Returns true when it got past the program copy. A copy that fails is told in
    // the copy-failure box and ends the install; registration failures are told and the install
    // goes on. Throws Failure for an empty folder text and for a registry value that can't be
    // stored; the paths then hold what the install had settled.
    bool run(const QString& folderText, bool allUsers, InstallPaths& paths);

private:
    Platform& m_platform;
    std::function<void()> m_stepProgress;
};
