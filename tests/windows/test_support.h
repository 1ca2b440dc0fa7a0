#pragma once

#include "platform/win32/registry_api.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace wintest {

// A value as the registry stores it, read with the plain API so the checks don't depend on the
// reader under test. type is REG_NONE when the value is missing.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
    std::wstring text() const; // REG_SZ data up to its NUL
    DWORD number() const;      // REG_DWORD data
};
RawValue rawValue(HKEY root, const std::wstring& key, const std::wstring& name);
bool rawKeyExists(HKEY root, const std::wstring& key);
void rawSetValue(HKEY root, const std::wstring& key, const std::wstring& name, DWORD type, const void* data,
                 DWORD size);
// Removes the key with all below it, so each test starts from a registry without it.
void deleteKeyTree(HKEY root, const std::wstring& key);

// The registry with the refusals a user without administrator rights meets, which Wine never
// shows (it runs everything elevated): under a denied root, creating a key or opening one for
// writing fails with ERROR_ACCESS_DENIED. Keys whose name is in deniedKeys can't be created
// anywhere, and with failingWrites every value write fails.
class RestrictedRegistryApi : public win32::RegistryApi {
public:
    std::set<HKEY> deniedRoots;
    std::set<std::wstring> deniedKeys; // last component, lower case
    bool failingWrites = false;

    LSTATUS openKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) override;
    LSTATUS createKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) override;
    LSTATUS setValue(HKEY key, const std::wstring& name, DWORD type, const BYTE* data, DWORD size) override;
    void closeKey(HKEY key) override;

private:
    bool underDeniedRoot(HKEY parent) const;
    void remember(HKEY parent, HKEY key);

    std::set<HKEY> m_deniedHandles; // keys opened below a denied root
};

// A folder under the temporary folder, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::wstring& path() const { return m_path; }
    std::wstring file(const std::wstring& name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

std::string readFileBytes(const std::wstring& path);
void writeFileBytes(const std::wstring& path, const std::string& bytes);

} // namespace wintest
