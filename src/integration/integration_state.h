#pragma once

#include "platform/registry.h"

#include <QString>

// The file-type key an install registers; its presence under HKEY_CLASSES_ROOT means the program
// has been integrated with the shell.
inline const QString kIntegrationMarkerKey = QStringLiteral("Nodrix.Outlinery.med");

// True exactly when the marker key opens for reading under ClassesRoot, i.e. in the user's or the
// machine's Software\Classes. Any failure (missing, denied, unreadable registry) is "not integrated".
bool IsIntegrated(Registry& registry);

// Whether the program file carries the expected name: the last expectedName.size() characters of
// the path (the whole path when it is shorter) equal expectedName, case-sensitively. Only the tail
// is compared, so "MyNodrix.exe" passes for "Nodrix.exe". The caller logs
// "Application name original." when this is true.
bool HasExpectedFileName(const QString& programFilePath, const QString& expectedName);
