/*
 * Checks that the desktop shortcut is written where the shell expects it and points at the
 * installed copy, and that the special folders resolve to the installing user's desktop and the
 * machine's program folder. Each shortcut test works on the real desktop, so it deletes the link
 * before and after itself. A link is checked twice: through the shell's own COM reader in
 * loadLink, and byte by byte in the saved file for the show command. The length test probes
 * kMaxLinkPathLength at its exact boundary.
 */
#include "test_support.h"
#include "win_test.h"

#include "platform/win32/program_file.h"
#include "platform/win32/shell_link.h"
#include "platform/win32/known_folders.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

using namespace win32;
using namespace wintest;

namespace {

const std::wstring kName = L"Outlinery - Nodrix";
const std::wstring kDescription = L"Create structured data: plans, brain maps, problem solving connections. "
                                  L"Detalize any node on many levels.";

struct LinkContent {
    std::wstring target;
    std::wstring description;
    std::wstring arguments;
    std::wstring workingFolder;
};

// Reads a link back through the shell, as Explorer does when it is opened.
LinkContent loadLink(const std::wstring& path) {
    LinkContent content;
    // S_FALSE from a thread already in an apartment still counts as SUCCEEDED, so the
    // CoUninitialize below balances this call; a failed call (another threading mode) skips it.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
        // Sized for the description, the longest field; each getter is told its own limit,
        // MAX_PATH for paths.
        wchar_t text[INFOTIPSIZE] = {};
        if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0)))
            content.target = text;
        // Cleared between getters so each reads into an empty buffer.
        text[0] = 0;
        if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE)))
            content.description = text;
        text[0] = 0;
        if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE)))
            content.arguments = text;
        text[0] = 0;
        if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH)))
            content.workingFolder = text;
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    return content;
}

// The show command as saved in the link's header (Wine doesn't read it back through the shell).
unsigned showCommandInFile(const std::string& bytes) {
    constexpr std::size_t offset = 0x3C;
    // A file too short for the field gives ~0u, which never equals any show command, so the check
    // fails instead of reading past the end.
    if (bytes.size() < offset + 4)
        return ~0u;
    // The field is a little-endian 32-bit number, assembled from its four bytes.
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8 |
           static_cast<unsigned char>(bytes[offset + 2]) << 16 |
           static_cast<unsigned char>(bytes[offset + 3]) << 24;
}

} // namespace

WIN_TEST(desktopShortcutStartsTheInstalledCopy) {
    TempFolder install;
    const std::wstring first = install.file(L"Nodrix.exe");
    // Gives the link's target a real file on disk.
    writeFileBytes(first, "MZ");
    const auto desktop = desktopFolder();
    CHECK(desktop.has_value());
    const std::wstring linkPath = *desktop + L"\\" + kName + L".lnk";
    // A link left by an earlier run would make fileExists pass without this call having written
    // it.
    DeleteFileW(linkPath.c_str());

    CHECK(createDesktopShortcut(first, kDescription, kName));
    CHECK(fileExists(linkPath));
    const LinkContent content = loadLink(linkPath);
    CHECK_EQUAL(content.target, first);
    CHECK_EQUAL(content.description, kDescription);
    CHECK_EQUAL(content.arguments, std::wstring());
    CHECK_EQUAL(content.workingFolder, std::wstring());
    const std::string bytes = readFileBytes(linkPath);
    CHECK_EQUAL(bytes.substr(0, 4), std::string("\x4C\0\0\0", 4)); // a shell link header
    CHECK_EQUAL(showCommandInFile(bytes), unsigned(SW_SHOW));

    // A second install into another folder replaces the link, which then names the new copy.
    CreateDirectoryW(install.file(L"Other").c_str(), nullptr);
    const std::wstring second = install.file(L"Other\\Nodrix.exe");
    writeFileBytes(second, "MZ");
    // Same name and description, so the link's path is unchanged and only its target may differ.
    CHECK(createDesktopShortcut(second, kDescription, kName));
    CHECK_EQUAL(loadLink(linkPath).target, second);
    DeleteFileW(linkPath.c_str());
}

WIN_TEST(noShortcutWhenItsPathWouldBeTooLong) {
    const auto desktop = desktopFolder();
    CHECK(desktop.has_value());
    // Exactly at the limit the link is made; one character more and it is not.
    const std::size_t room = kMaxLinkPathLength - desktop->size() - 1 - 4;
    for (const std::size_t length : {room, room + 1}) {
        // Labels any failure inside this iteration with the name's length.
        Row row(std::to_string(length) + " characters");
        const std::wstring name(length, L'n');
        const std::wstring linkPath = *desktop + L"\\" + name + L".lnk";
        const bool fits = length == room;
        // This target is never created, so the result depends only on the link path's length.
        CHECK_EQUAL(createDesktopShortcut(L"C:\\Nodrix\\Nodrix.exe", kDescription, name), fits);
        CHECK_EQUAL(fileExists(linkPath), fits);
        DeleteFileW(linkPath.c_str());
    }
}

WIN_TEST(specialFoldersAreTheInstallingUsersAndTheMachines) {
    // The desktop is the user's own, never the desktop shared by all users.
    wchar_t profile[MAX_PATH] = {};
    CHECK(GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH) > 0);
    const auto desktop = desktopFolder();
    CHECK(desktop.has_value());
    // The compared prefix includes the trailing backslash, so a sibling folder such as the
    // profile's name followed by "2" doesn't pass.
    CHECK_EQUAL(desktop->substr(0, std::wstring(profile).size() + 1), std::wstring(profile) + L"\\");
    CHECK(GetFileAttributesW(desktop->c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    const auto programs = programFilesFolder();
    CHECK(programs.has_value());
    // Skipping the first character accepts the folder on any drive letter.
    CHECK_EQUAL(programs->substr(1), std::wstring(L":\\Program Files"));
}
