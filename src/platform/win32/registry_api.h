#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// The few registry functions the key classes call. The default implementation is the Win32 API;
// tests put one in between that refuses what a user without administrator rights is refused,
// since the system under test may grant everything.
class RegistryApi {
public:
    virtual ~RegistryApi() = default;

    virtual LSTATUS openKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key);
    // Opens the key, creating it and its missing parents first.
    virtual LSTATUS createKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key);
    virtual LSTATUS queryValue(HKEY key, const std::wstring& name, DWORD& type, std::vector<BYTE>& data);
    virtual LSTATUS setValue(HKEY key, const std::wstring& name, DWORD type, const BYTE* data, DWORD size);
    virtual void closeKey(HKEY key);

    // The Win32 API itself.
    static RegistryApi& system();
};

} // namespace win32
