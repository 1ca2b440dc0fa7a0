#pragma once

#include <optional>
#include <string>

namespace win32 {

// The current user's desktop folder (not created when missing), or nullopt.
std::optional<std::wstring> desktopFolder();

// The system's folder for programs of the machine's own kind (C:\Program Files), or nullopt.
std::optional<std::wstring> programFilesFolder();

} // namespace win32
