#pragma once

#include <string>

namespace win32 {

// The full path of the running program file, however long.
std::wstring programFilePath();

// Copies a file, replacing one already at `destination`. Returns the system's error code,
// ERROR_SUCCESS when the copy was made.
unsigned long copyFileReplacing(const std::wstring& source, const std::wstring& destination);

bool fileExists(const std::wstring& path);

} // namespace win32
