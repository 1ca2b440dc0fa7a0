#pragma once

#include "core/registry_hive.h"
#include "platform/registry.h"

// The registry over two hives, CurrentUser and LocalMachine, with ClassesRoot as the merged view of
// their Software\Classes: a key found in the user's wins over the machine's, and a key created
// under ClassesRoot goes to the machine's unless it, or its nearest existing parent, is the user's.
//
// Every change is stored at once through store(); a change that cannot be stored leaves the hive as
// it was. Subclasses decide only where the hives come from and whether a root may be written.
// Keys opened from this registry must not outlive it.
class HiveRegistry : public Registry {
public:
    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const QString& path, RegistryAccess access,
                                         bool create) override;

    // The registry's name of a root, e.g. "HKEY_CURRENT_USER".
    static QString rootName(RegistryRoot root);

protected:
    // The current content of CurrentUser's or LocalMachine's hive; throws Failure when it can't be read.
    virtual const RegistryHive& hive(RegistryRoot root) = 0;
    // false: writing under the root is denied, as it is to a user without administrator rights.
    virtual bool mayWrite(RegistryRoot root) const = 0;
    // Makes `changed` the root's hive; throws Failure, and keeps the old hive, when it can't be stored.
    virtual void store(RegistryRoot root, const RegistryHive& changed) = 0;

private:
    friend class HiveKey;

    // Where a key lives in a hive: ClassesRoot is resolved to one of the two real roots.
    struct Location {
        RegistryRoot root;
        QStringList path;
    };
    Location locate(RegistryRoot root, const QStringList& path);
    // Applies a change to a copy of the root's hive and stores it.
    template <typename Change> void change(RegistryRoot root, Change&& apply);
};
