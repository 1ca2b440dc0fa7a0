#pragma once

#include <string>

namespace win32 {

// The longest full path a shortcut file may have; a longer one is not made.
constexpr std::size_t kMaxLinkPathLength = 255;

// Saves a shell link at linkPath (replacing a file of that name) that starts `target` with no
// arguments, shown in its normal size and position, with `description` as its comment.
// Returns whether the link was saved.
bool saveShellLink(const std::wstring& linkPath, const std::wstring& target, const std::wstring& description);

// Puts "<name>.lnk" on the installing user's own desktop. Never reports to the user; the result
// says whether the shortcut was made (false also when the link's path would exceed 255 characters).
bool createDesktopShortcut(const std::wstring& target, const std::wstring& description,
                           const std::wstring& name);

} // namespace win32
