#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// The registry as the program sees it: roots, keys opened with an access right, REG_SZ and
// REG_DWORD values. ClassesRoot is the merged view of CurrentUser's and LocalMachine's
// Software\Classes (the user's keys win). Key paths use backslashes; case is ignored; a trailing
// backslash has no effect.
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };
enum class RegistryAccess { Read, AllAccess };

// An open key. Each write is stored at once; a write that can't be stored throws and changes nothing.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    virtual bool hasValue(const QString& name) const = 0;
    // Throws Failure naming the value when it is missing or of another type. "" is the default value.
    virtual QString readString(const QString& name) const = 0;
    virtual std::uint32_t readDword(const QString& name) const = 0;
    // Throws Failure ("Failed to set data for 'name'") when the value cannot be stored.
    virtual void writeString(const QString& name, const QString& value) = 0;
    virtual void writeDword(const QString& name, std::uint32_t value) = 0;
    // Opens or creates a subkey below this key; nullptr when that is not possible.
    virtual std::unique_ptr<RegistryKey> openSubkey(const QString& path, RegistryAccess access,
                                                    bool create) = 0;
    virtual void flush() = 0; // nothing is pending after a write; kept for callers that close keys explicitly
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens (or with `create`, creates) the key; nullptr when it is missing or access is denied.
    virtual std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const QString& path,
                                                 RegistryAccess access, bool create) = 0;
    bool keyExists(RegistryRoot root, const QString& path) {
        return openKey(root, path, RegistryAccess::Read, false) != nullptr;
    }
};
