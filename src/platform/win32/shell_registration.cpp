/*
 * Writes the registry entries that let the shell start the program by its bare name and open
 * ".med" files with it, calling an optional progress callback after each step. Each function opens
 * or creates its keys with full access. It returns the first key that fails as a RegistrationKey,
 * or nullopt once every key is written, and its value writes go through RegistryKey and may throw.
 * notifyAssociationsChanged then asks the shell to reload associations.
 */
#include "platform/win32/shell_registration.h"

#include <shlobj.h>

namespace win32 {

namespace {

// The trailing backslashes do nothing, since a leading or trailing backslash in a key path has no
// effect.
const std::wstring kAppPathKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Nodrix.exe\\";
const std::wstring kExtensionKey = L"Software\\Classes\\.med\\";
const std::wstring kFileTypeKey = L"Software\\Classes\\Nodrix.Outlinery.med\\";
const std::wstring kIconKey = L"Software\\Classes\\Nodrix.Outlinery.med\\DefaultIcon\\";
const std::wstring kFileType = L"Nodrix.Outlinery.med";
const std::wstring kTypeName = L"Nodrix Outlinery";
// The program's bare name: the shell finds the installed copy through the App Paths entry.
const std::wstring kOpenCommand = L"\"Nodrix.exe\" \"%1\"";

// An empty std::function is skipped rather than called, because calling it would throw
// std::bad_function_call, so callers may pass no progress callback.
void stepOn(const ProgressStep& step) {
    if (step)
        step();
}

} // namespace

std::optional<RegistrationKey> registerAppPath(Registry& registry, const std::wstring& installFolder,
                                               const std::wstring& programPath, const ProgressStep& step) {
    // This key lives under HKEY_LOCAL_MACHINE only, so when that open is refused AppPath comes
    // back before anything is written.
    auto key = registry.openKey(RegistryRoot::LocalMachine, kAppPathKey, RegistryAccess::AllAccess, true);
    if (!key)
        return RegistrationKey::AppPath;
    stepOn(step);
    key->writeString(L"Path", installFolder);
    // The empty name is the key's default value, which holds the program's full path.
    key->writeString(L"", programPath);
    stepOn(step);
    return std::nullopt;
}

// Each key is opened below the one opened before it, as the shell's layout nests them.
std::optional<RegistrationKey> registerFileType(Registry& registry, RegistryRoot root,
                                                const std::wstring& programPath, const ProgressStep& step) {
    {
        // The block ends before the file type key is opened, so the extension and ShellNew keys
        // are closed first when their RegistryKey objects go.
        auto extension = registry.openKey(root, kExtensionKey, RegistryAccess::AllAccess, true);
        if (!extension)
            return RegistrationKey::Extension;
        stepOn(step);
        extension->writeString(L"Content Type", L"text/NodrixOutlinery");
        extension->writeString(L"PerceivedType", L"Text");
        // The extension's default value names the file type key below, which links ".med" to its
        // open command and icon.
        extension->writeString(L"", kFileType);
        stepOn(step);
        auto shellNew = extension->openSubkey(L"ShellNew\\", RegistryAccess::AllAccess, true);
        if (!shellNew)
            return RegistrationKey::ShellNew;
        shellNew->writeString(L"ItemName", kTypeName);
        stepOn(step);
    }
    {
        auto fileType = registry.openKey(root, kFileTypeKey, RegistryAccess::AllAccess, true);
        if (!fileType)
            return RegistrationKey::FileType;
        fileType->writeString(L"", kTypeName);
        stepOn(step);
        auto shell = fileType->openSubkey(L"shell\\", RegistryAccess::AllAccess, true);
        if (!shell)
            return RegistrationKey::Shell;
        stepOn(step);
        auto open = shell->openSubkey(L"open\\", RegistryAccess::AllAccess, true);
        if (!open)
            return RegistrationKey::Open;
        stepOn(step);
        auto command = open->openSubkey(L"command\\", RegistryAccess::AllAccess, true);
        if (!command)
            return RegistrationKey::Command;
        stepOn(step);
        // The shell replaces %1 with the opened file's path, and the quotes keep a path with
        // spaces as one argument.
        command->writeString(L"", kOpenCommand);
        stepOn(step);
    }
    auto icon = registry.openKey(root, kIconKey, RegistryAccess::AllAccess, true);
    if (!icon)
        return RegistrationKey::DefaultIcon;
    stepOn(step);
    // Index 1 among the program file's icons is the document icon.
    icon->writeString(L"", programPath + L",1");
    return std::nullopt;
}

void notifyAssociationsChanged() {
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

} // namespace win32
