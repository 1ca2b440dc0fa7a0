#pragma once

#include "platform/desktop_integration.h"

#include <QString>

// Texts of the XDG desktop files (freedesktop.org desktop entries and MIME packages), built without touching
// the disk.

// A string value of a desktop entry: backslash, line breaks, tabs and a leading blank escaped.
QString desktopEntryValue(const QString& text);

// One argument of a desktop entry's Exec key: always quoted, with the quoting escapes, literal
// percent signs doubled, then escaped as a string value, so any path starts the right file.
QString desktopExecArgument(const QString& argument);

// The desktop's icon name of a MIME type: "text/NodrixOutlinery" -> "text-NodrixOutlinery".
QString mimeIconName(const QString& contentType);

// The MIME package that maps "*.<extension>" to the content type. Its glob outweighs the stock
// ones, so an extension that another type already claims comes to this program, as the registry's
// extension key is taken over.
QByteArray mimePackageXml(const FileTypeRegistration& registration);

// The application entry: opens a file given as its first argument.
QByteArray applicationEntry(const FileTypeRegistration& registration, const QString& iconName);

// The desktop launcher: starts the target with no argument.
QByteArray launcherEntry(const ShortcutRequest& shortcut, const QString& iconName);

// A mimeapps.list with `desktopId` first in the content type's lists under [Default Applications]
// and [Added Associations], so the type opens in the program also where no tool has indexed the
// application entries. Every other line stays as it was; missing groups and keys are added.
QByteArray withDefaultApplication(const QByteArray& mimeapps, const QString& contentType,
                                  const QString& desktopId);
