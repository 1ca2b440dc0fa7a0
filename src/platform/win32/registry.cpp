/*
 * Wraps registry calls made through a RegistryApi into keys that own their handles and report
 * failures as Win32Error. Registry::open is where every key is opened or created, below a root
 * handle or a parent key. It records the key's full readable name, such as HKEY_CURRENT_USER\A\B,
 * for the error texts. A key keeps the access it was opened with and refuses writes and subkey
 * creation unless that is AllAccess. Moving a key hands its handle over, so each handle is closed
 * once, when its last holder is destroyed or assigned over.
 */
#include "platform/win32/registry.h"

#include "platform/win32/win32_error.h"

#include <cstring>
#include <utility>

namespace win32 {

namespace {

REGSAM accessMask(RegistryAccess access) {
    return access == RegistryAccess::AllAccess ? KEY_ALL_ACCESS : KEY_READ;
}

// "Software\Nodrix\" and "\Software\Nodrix" both name Software\Nodrix.
std::wstring trimmedPath(const std::wstring& path) {
    // For "\A\B\": first is 1 and the last non-backslash is at 3, so the result is substr(1, 3) =
    // "A\B". A path of only backslashes, or an empty one, gives "", which opens the parent itself.
    const auto first = path.find_first_not_of(L'\\');
    if (first == std::wstring::npos)
        return {};
    return path.substr(first, path.find_last_not_of(L'\\') - first + 1);
}

// Wraps a value name in single quotes for error texts, so the default value "" shows as ''.
std::wstring quoted(const std::wstring& name) {
    return L"'" + name + L"'";
}

} // namespace

RegistryKey::RegistryKey(RegistryApi& api, HKEY handle, std::wstring where, RegistryAccess access)
    : m_api(&api), m_handle(handle), m_where(std::move(where)), m_access(access) {}

// The source's handle is nulled, so its destructor closes nothing.
RegistryKey::RegistryKey(RegistryKey&& other) noexcept
    : m_api(other.m_api), m_handle(std::exchange(other.m_handle, nullptr)), m_where(std::move(other.m_where)),
      m_access(other.m_access) {}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed first, or it would be lost; the self-check keeps a key
        // from closing the handle it is about to keep.
        close();
        m_api = other.m_api;
        m_handle = std::exchange(other.m_handle, nullptr);
        m_where = std::move(other.m_where);
        m_access = other.m_access;
    }
    return *this;
}

RegistryKey::~RegistryKey() {
    close();
}

// Nulling the handle as it is closed makes a second close do nothing.
void RegistryKey::close() {
    if (m_handle)
        m_api->closeKey(std::exchange(m_handle, nullptr));
}

// Any failing query counts as absent, whatever its cause.
bool RegistryKey::hasValue(const std::wstring& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    return m_api->queryValue(m_handle, name, type, data) == ERROR_SUCCESS;
}

std::wstring RegistryKey::readString(const std::wstring& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (m_api->queryValue(m_handle, name, type, data) != ERROR_SUCCESS)
        throw Win32Error(L"The registry value " + quoted(name) + L" is missing under " + m_where + L".");
    // REG_EXPAND_SZ is read as plain text, with no variables expanded.
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw Win32Error(L"The registry value " + quoted(name) + L" under " + m_where + L" is not a string.");
    // Another program may have stored the text without its terminating NUL, or with an odd byte
    // count: read only whole characters, and stop at the first NUL.
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    // For example, 7 bytes give 3 characters, and the odd byte is dropped. "ab" stored with its
    // NUL, 6 bytes, reads as "ab", the "\0" at index 2 being cut below.
    if (!text.empty())
        std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    const auto end = text.find(L'\0');
    if (end != std::wstring::npos)
        text.resize(end);
    return text;
}

DWORD RegistryKey::readDword(const std::wstring& name) const {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    if (m_api->queryValue(m_handle, name, type, data) != ERROR_SUCCESS)
        throw Win32Error(L"The registry value " + quoted(name) + L" is missing under " + m_where + L".");
    // The value must be REG_DWORD and exactly four bytes, so a short or long payload never reaches
    // the memcpy.
    if (type != REG_DWORD || data.size() != sizeof(DWORD))
        throw Win32Error(L"The registry value " + quoted(name) + L" under " + m_where + L" is not a number.");
    DWORD value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

// "ab" is written as 6 bytes: two characters plus the NUL.
void RegistryKey::writeString(const std::wstring& name, const std::wstring& value) {
    // The stored text includes its terminating NUL, as readers of REG_SZ expect.
    write(name, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void RegistryKey::writeDword(const std::wstring& name, DWORD value) {
    write(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void RegistryKey::write(const std::wstring& name, DWORD type, const BYTE* data, DWORD size) {
    // A key opened for reading fails here without calling the system, with the same message a
    // refused write gives.
    const bool allowed = m_access == RegistryAccess::AllAccess;
    if (!allowed || m_api->setValue(m_handle, name, type, data, size) != ERROR_SUCCESS)
        throw Win32Error(L"Failed to set data for " + quoted(name));
}

std::optional<RegistryKey> RegistryKey::openSubkey(const std::wstring& path, RegistryAccess access,
                                                   bool create) {
    // Creating below a key needs the right to create subkeys in it, which a read-only key lacks
    // (checked here too: not every registry, Wine's for one, enforces it).
    if (create && m_access != RegistryAccess::AllAccess)
        return std::nullopt;
    // The status of a subkey open is discarded; only Registry::openKey keeps it, in m_lastStatus.
    LSTATUS status = ERROR_SUCCESS;
    // The parent key's name becomes the prefix of the subkey's name in error texts.
    return Registry::open(*m_api, m_handle, m_where, path, access, create, status);
}

Registry::Registry(RegistryApi& api) : m_api(&api) {}

std::optional<RegistryKey> Registry::openKey(RegistryRoot root, const std::wstring& path,
                                             RegistryAccess access, bool create) {
    // m_lastStatus keeps the status of this call, whether or not it succeeded.
    return open(*m_api, rootHandle(root), rootName(root), path, access, create, m_lastStatus);
}

bool Registry::keyExists(RegistryRoot root, const std::wstring& path) {
    return openKey(root, path, RegistryAccess::Read, false).has_value();
}

std::optional<RegistryKey> Registry::open(RegistryApi& api, HKEY parent, const std::wstring& parentName,
                                          const std::wstring& path, RegistryAccess access, bool create,
                                          LSTATUS& status) {
    const std::wstring subkey = trimmedPath(path);
    HKEY handle = nullptr;
    // With create, an existing key is opened and a missing one is made; without it, a missing key
    // fails.
    status = create ? api.createKey(parent, subkey, accessMask(access), handle)
                    : api.openKey(parent, subkey, accessMask(access), handle);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    // With an empty subkey the key takes its parent's name, for example "HKEY_CURRENT_USER".
    const std::wstring where = subkey.empty() ? parentName : parentName + L"\\" + subkey;
    return RegistryKey(api, handle, where, access);
}

HKEY Registry::rootHandle(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    // A value outside the enum gives a null handle.
    return nullptr;
}

std::wstring Registry::rootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return L"HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
        return L"HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return L"HKEY_LOCAL_MACHINE";
    }
    // A value outside the enum gives an empty name.
    return {};
}

} // namespace win32
