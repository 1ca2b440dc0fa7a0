#pragma once

#include "platform/win32/registry.h"

#include <functional>
#include <optional>
#include <string>

namespace win32 {

// The keys of a registration, named for the one that could not be opened or created.
enum class RegistrationKey { AppPath, Extension, ShellNew, FileType, Shell, Open, Command, DefaultIcon };

// Called after each finished step of a registration (the install dialog's progress bar).
using ProgressStep = std::function<void()>;

// The App Paths entry under HKEY_LOCAL_MACHINE, by which the shell starts "Nodrix.exe" by its bare
// name: "Path" = installFolder (ending in a backslash), default value = programPath. Two steps.
// Returns the key that could not be created (nothing is written then), nullopt when complete.
// A value that can't be written throws Win32Error.
std::optional<RegistrationKey> registerAppPath(Registry& registry, const std::wstring& installFolder,
                                               const std::wstring& programPath, const ProgressStep& step);

// The ".med" extension and the file type "Nodrix.Outlinery.med" under root\Software\Classes
// (root: LocalMachine for all users, CurrentUser for the installing user): content type,
// perceived type, new-item name, display name, open command and document icon. Nine steps.
// Keys already there are kept with their other values and subkeys. Stops at the first key that
// can't be opened or created and returns it; what was written before stays. Value writes throw.
std::optional<RegistrationKey> registerFileType(Registry& registry, RegistryRoot root,
                                                const std::wstring& programPath, const ProgressStep& step);

// Tells the shell that file associations changed, so that Explorer shows the new type and icon.
void notifyAssociationsChanged();

} // namespace win32
