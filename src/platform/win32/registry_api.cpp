/*
 * Passes each registry operation straight to the matching Win32 call and returns its status
 * unchanged, so the key classes can work through a substitute RegistryApi instead. Only value
 * reads add logic, sizing the buffer and retrying until the data fits; system() hands out one
 * shared instance.
 */
#include "platform/win32/registry_api.h"

namespace win32 {

LSTATUS RegistryApi::openKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) {
    return RegOpenKeyExW(parent, path.c_str(), 0, access, &key);
}

LSTATUS RegistryApi::createKey(HKEY parent, const std::wstring& path, REGSAM access, HKEY& key) {
    return RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                           nullptr);
}

// The first call passes no buffer and only learns the size, and each retry resizes to the size the
// last call reported. For example, a 20-byte value that grows to 24 bytes before the read returns
// ERROR_MORE_DATA with size 24, so the loop reads again into 24 bytes.
LSTATUS RegistryApi::queryValue(HKEY key, const std::wstring& name, DWORD& type, std::vector<BYTE>& data) {
    // The value can grow between asking its size and reading it: ask again until it fits.
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
        if (status == ERROR_SUCCESS) {
            // Trims the buffer to the bytes actually returned, which can be fewer than were asked
            // for.
            data.resize(size);
            break;
        }
        if (status != ERROR_MORE_DATA)
            break;
    }
    // Any other status ends the loop and goes back to the caller as it is.
    return status;
}

LSTATUS RegistryApi::setValue(HKEY key, const std::wstring& name, DWORD type, const BYTE* data, DWORD size) {
    return RegSetValueExW(key, name.c_str(), 0, type, data, size);
}

void RegistryApi::closeKey(HKEY key) {
    RegCloseKey(key);
}

RegistryApi& RegistryApi::system() {
    // Built on first use; C++ makes the initialisation of a function-local static thread-safe.
    static RegistryApi api;
    return api;
}

} // namespace win32
