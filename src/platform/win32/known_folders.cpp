/*
 * Looks up the shell's folders by CSIDL through SHGetFolderPathW, giving either a non-empty path
 * or nullopt.
 */
#include "platform/win32/known_folders.h"

#include <windows.h>

#include <shlobj.h>

namespace win32 {

namespace {

std::optional<std::wstring> folder(int id) {
    wchar_t path[MAX_PATH] = {};
    // An empty path counts as a failure.
    if (FAILED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path)) || !path[0])
        return std::nullopt;
    return std::wstring(path);
}

} // namespace

std::optional<std::wstring> desktopFolder() {
    return folder(CSIDL_DESKTOP);
}

std::optional<std::wstring> programFilesFolder() {
    return folder(CSIDL_PROGRAM_FILES);
}

} // namespace win32
