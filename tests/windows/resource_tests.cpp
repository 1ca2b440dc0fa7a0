#include "test_support.h"
#include "win_test.h"

#include "platform/win32/program_file.h"

#include <shellapi.h>

#include <string>
#include <vector>

using namespace wintest;

// This executable carries the program's own resource script, so the shell reads its icons and
// manifest as it reads the installed Nodrix.exe's.

namespace {

std::vector<std::wstring> iconGroupNames() {
    std::vector<std::wstring> names;
    EnumResourceNamesW(
        nullptr, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
            auto& found = *reinterpret_cast<std::vector<std::wstring>*>(list);
            found.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                                 : std::wstring(name));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::string resourceBytes(LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const char* data = static_cast<const char*>(LockResource(loaded));
    return data ? std::string(data, SizeofResource(nullptr, found)) : std::string();
}

// The image bytes of an icon group's first icon.
std::string firstIconImage(const wchar_t* group) {
    const std::string directory = resourceBytes(group, RT_GROUP_ICON);
    // A group: 6 bytes of header, then 14-byte entries whose last two bytes are the icon's id.
    if (directory.size() < 6 + 14)
        return {};
    const auto id = static_cast<WORD>(static_cast<unsigned char>(directory[6 + 12]) |
                                      static_cast<unsigned char>(directory[6 + 13]) << 8);
    return resourceBytes(MAKEINTRESOURCEW(id), RT_ICON);
}

} // namespace

WIN_TEST(programIconsAreNumberedForTheFileType) {
    // The shell's icon index follows this order; the file type's icon is index 1.
    const std::vector<std::wstring> expected{L"ICON_1", L"ICON_2", L"MAINICON"};
    CHECK(iconGroupNames() == expected);
    const std::string application = firstIconImage(L"ICON_1");
    const std::string document = firstIconImage(L"ICON_2");
    CHECK(!application.empty() && !document.empty());
    CHECK(document != application);
    CHECK(firstIconImage(L"MAINICON") == application);

    const std::wstring program = win32::programFilePath();
    CHECK_EQUAL(ExtractIconExW(program.c_str(), -1, nullptr, nullptr, 0), 3u);
    HICON large = nullptr;
    CHECK_EQUAL(ExtractIconExW(program.c_str(), 1, &large, nullptr, 1), 1u);
    CHECK(large != nullptr);
    DestroyIcon(large);
}

WIN_TEST(manifestRunsAsTheInvokingUserWithCommonControls6) {
    const std::string manifest = resourceBytes(MAKEINTRESOURCEW(1), RT_MANIFEST);
    CHECK(manifest.find("level=\"asInvoker\"") != std::string::npos);
    const auto controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    CHECK(controls != std::string::npos);
    CHECK(manifest.find("version=\"6.0.0.0\"", controls) != std::string::npos);
}
