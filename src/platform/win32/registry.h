#pragma once

#include "platform/win32/registry_api.h"

#include <memory>
#include <optional>
#include <string>

namespace win32 {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };
enum class RegistryAccess { Read, AllAccess };

// An open registry key, closed when the object goes. Key paths use backslashes; a leading or
// trailing backslash has no effect; the registry ignores letter case.
class RegistryKey {
public:
    RegistryKey(RegistryApi& api, HKEY handle, std::wstring where, RegistryAccess access);
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    ~RegistryKey();

    bool hasValue(const std::wstring& name) const;
    // REG_SZ (or REG_EXPAND_SZ, unexpanded) up to its first NUL. "" is the key's default value.
    // Throws Win32Error naming the value when it is missing or of another type.
    std::wstring readString(const std::wstring& name) const;
    // REG_DWORD; throws Win32Error as readString does.
    DWORD readDword(const std::wstring& name) const;
    // Throws Win32Error "Failed to set data for 'name'" when the value can't be stored.
    void writeString(const std::wstring& name, const std::wstring& value);
    void writeDword(const std::wstring& name, DWORD value);

    // Opens (or with `create`, creates) a subkey; nullopt when that is refused or impossible.
    std::optional<RegistryKey> openSubkey(const std::wstring& path, RegistryAccess access, bool create);

    // The key's full name, e.g. HKEY_CURRENT_USER\Software\Nodrix.
    const std::wstring& where() const { return m_where; }
    HKEY handle() const { return m_handle; }

private:
    void close();
    void write(const std::wstring& name, DWORD type, const BYTE* data, DWORD size);

    RegistryApi* m_api;
    HKEY m_handle;
    std::wstring m_where;
    RegistryAccess m_access;
};

class Registry {
public:
    explicit Registry(RegistryApi& api = RegistryApi::system());

    // Opens (or with `create`, creates) the key; nullopt when it is missing or access is denied.
    // `lastStatus` tells why the last open failed, for the log.
    std::optional<RegistryKey> openKey(RegistryRoot root, const std::wstring& path, RegistryAccess access,
                                       bool create);
    bool keyExists(RegistryRoot root, const std::wstring& path);
    LSTATUS lastStatus() const { return m_lastStatus; }

    static HKEY rootHandle(RegistryRoot root);
    static std::wstring rootName(RegistryRoot root);

private:
    friend class RegistryKey;
    static std::optional<RegistryKey> open(RegistryApi& api, HKEY parent, const std::wstring& parentName,
                                           const std::wstring& path, RegistryAccess access, bool create,
                                           LSTATUS& status);

    RegistryApi* m_api;
    LSTATUS m_lastStatus = ERROR_SUCCESS;
};

} // namespace win32
