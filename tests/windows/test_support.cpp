/*
 * Support for the Win32 tests: registry access through the plain API independent of the code under
 * test, a RegistryApi subclass that refuses operations, per-test temporary folders, and whole-file
 * reads and writes. RestrictedRegistryApi tracks every handle opened or created below a denied
 * root in m_deniedHandles, so denial passes down to child keys and to value writes through those
 * handles until closeKey forgets them. Helpers that can't continue report through fail, which
 * throws and ends the current test.
 */
#include "test_support.h"

#include "win_test.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>

namespace wintest {

namespace {

// "Software\\Classes\\" gives "classes"; with no backslash, find_last_of returns npos, +1 wraps to
// 0, and the whole lower-cased path is the name.
std::wstring lastComponent(const std::wstring& path) {
    std::wstring trimmed = path;
    while (!trimmed.empty() && trimmed.back() == L'\\')
        trimmed.pop_back();
    std::wstring name = trimmed.substr(trimmed.find_last_of(L'\\') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
    return name;
}

// An openKey asking for any one of these bits counts as opening for writing.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | DELETE | WRITE_DAC | WRITE_OWNER;

// Depth-first, so each folder is empty before RemoveDirectoryW; attributes are reset first because
// a read-only file can't be deleted. Failures are ignored, and a missing folder is simply left
// missing.
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(path);
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

// A trailing odd byte is dropped, and the text ends at the first NUL; data without a NUL is kept
// whole.
std::wstring RawValue::text() const {
    std::wstring value(bytes.size() / sizeof(wchar_t), L'\0');
    if (!value.empty())
        std::memcpy(value.data(), bytes.data(), value.size() * sizeof(wchar_t));
    return value.substr(0, value.find(L'\0'));
}

DWORD RawValue::number() const {
    DWORD value = 0;
    // Anything but exactly four bytes, including a missing value, reads as 0.
    if (bytes.size() == sizeof value)
        std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

RawValue rawValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    RawValue value;
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    DWORD type = REG_NONE;
    // First call only asks the size; the second fills the buffer and may report fewer bytes, hence
    // the second resize. type stays REG_NONE unless the read itself succeeds.
    if (RegQueryValueExW(handle, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        if (RegQueryValueExW(handle, name.c_str(), nullptr, &type, value.bytes.data(), &size) ==
            ERROR_SUCCESS)
            value.type = type;
        value.bytes.resize(size);
    }
    RegCloseKey(handle);
    return value;
}

bool rawKeyExists(HKEY root, const std::wstring& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

void rawSetValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type, const void* data,
                 DWORD size) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        fail(__FILE__, __LINE__, "can't create the key " + describe(key));
    const LSTATUS status =
        RegSetValueExW(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        fail(__FILE__, __LINE__, "can't set the value " + describe(name));
}

// RegDeleteTreeW empties the key, RegDeleteKeyW then removes the key itself; errors are ignored so
// a missing key is fine.
void deleteKeyTree(HKEY root, const std::wstring& key) {
    RegDeleteTreeW(root, key.c_str());
    RegDeleteKeyW(root, key.c_str());
}

bool RestrictedRegistryApi::underDeniedRoot(HKEY parent) const {
    // A parent is denied if it is one of the roots or any handle opened beneath one, which makes
    // the denial reach every depth.
    return deniedRoots.count(parent) || m_deniedHandles.count(parent);
}

void RestrictedRegistryApi::remember(HKEY parent, HKEY key) {
    if (underDeniedRoot(parent))
        m_deniedHandles.insert(key);
}

LSTATUS RestrictedRegistryApi::openKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) {
    // Read-only opens still succeed, but the handle is remembered so a later setValue through it
    // is refused.
    if (underDeniedRoot(parent) && (access & kWriteRights))
        return ERROR_ACCESS_DENIED;
    const LSTATUS status = RegistryApi::openKey(parent, path, access, key);
    if (status == ERROR_SUCCESS)
        remember(parent, key);
    return status;
}

LSTATUS RestrictedRegistryApi::createKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) {
    // Creating is refused under a denied root whatever access is asked, and refused anywhere for a
    // listed name.
    if (underDeniedRoot(parent) || deniedKeys.count(lastComponent(path)))
        return ERROR_ACCESS_DENIED;
    const LSTATUS status = RegistryApi::createKey(parent, path, access, key);
    if (status == ERROR_SUCCESS)
        remember(parent, key);
    return status;
}

LSTATUS RestrictedRegistryApi::setValue(HKEY key, const std::wstring& name, DWORD type, const BYTE* data,
                                        DWORD size) {
    if (failingWrites || m_deniedHandles.count(key))
        return ERROR_ACCESS_DENIED;
    return RegistryApi::setValue(key, name, type, data, size);
}

void RestrictedRegistryApi::closeKey(HKEY key) {
    // Forgotten before closing, since Windows may hand the same HKEY value to a later, unrelated
    // open.
    m_deniedHandles.erase(key);
    RegistryApi::closeKey(key);
}

TempFolder::TempFolder() {
    // The process id and this counter make each folder name unique within a run; removeTree clears
    // anything left under the same name.
    static unsigned counter = 0;
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, base);
    m_path = std::wstring(base) + L"nodrix-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(++counter);
    removeTree(m_path);
    if (!CreateDirectoryW(m_path.c_str(), nullptr))
        fail(__FILE__, __LINE__, "can't create the temporary folder " + describe(m_path));
}

TempFolder::~TempFolder() {
    removeTree(m_path);
}

std::string readFileBytes(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    // A missing file reads as empty, just as an empty file does.
    if (!file)
        return bytes;
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
    std::fclose(file);
    return bytes;
}

void writeFileBytes(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file)
        fail(__FILE__, __LINE__, "can't write " + describe(path));
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace wintest
