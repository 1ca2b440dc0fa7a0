#pragma once

#include <QByteArray>
#include <QString>

// What the desktop is told about the installed program's file type, beyond the registry entries.
struct FileTypeRegistration {
    bool allUsers = false;      // for every user of the machine, or for the installing user only
    QString programPath;        // the installed program that opens the files
    QString extension;          // without the dot: "med"
    QString contentType;        // the type's MIME name: "text/NodrixOutlinery"
    QString description;        // the name the desktop shows for the type: "Nodrix Outlinery"
    QString programName;        // the program's name in the desktop's lists: "Nodrix"
    QString comment;            // one line about the program
    QByteArray applicationIcon; // PNG images; systems that take icons from the program file ignore them
    QByteArray documentIcon;
};

// A launcher for the installed program.
struct ShortcutRequest {
    QString target;      // the program it starts, with no argument
    QString description; // the launcher's comment
    QString name;        // the launcher's file name without extension, also its caption
};

// The desktop's side of an install: where programs go, which files open with which program,
// and launchers. Systems whose desktop reads only the registry implement the file type as a no-op.
class DesktopIntegration {
public:
    virtual ~DesktopIntegration() = default;

    // The install folder offered at first, ending in a separator ("/opt/Nodrix/").
    virtual QString defaultInstallFolder() const = 0;
    // Makes files with the extension open in the program and show the document icon.
    // Throws Failure naming the file and the reason when a part of it can't be written.
    virtual void registerFileType(const FileTypeRegistration& registration) = 0;
    // Asks the desktop to read its file associations again. Never fails.
    virtual void notifyAssociationsChanged() = 0;
    // Puts the launcher on the installing user's desktop; false when it was not made.
    // A launcher of the same name is replaced.
    virtual bool createDesktopShortcut(const ShortcutRequest& shortcut) = 0;
};
