#pragma once

#include "core/registry_hive.h"

#include <QByteArray>

// A hive as text in the registry editor's .reg format:
//     Windows Registry Editor Version 5.00
//
//     [HKEY_CURRENT_USER\Software\Nodrix]
//     @="default value"
//     "Structure-FontName"="Tahoma"
//     "Window-Top"=dword:0000000c
// Strings escape \ and " with a backslash; a string holding line breaks or other control
// characters is written in the hex(1) form (UTF-16LE bytes), which is how the format keeps them.
// Written as UTF-8; a file saved by the registry editor itself (UTF-16LE with a byte-order mark)
// reads as well.
QByteArray writeRegFile(const RegistryHive& hive);

// Throws Failure naming the file and the line when the text is not a .reg file of that root.
// An empty file is an empty hive.
RegistryHive readRegFile(const QByteArray& bytes, const QString& rootName, const QString& fileName);
