#pragma once

#include "platform/hive_registry.h"

// The registry in memory, for tests. A denied root behaves as HKEY_LOCAL_MACHINE does for a user
// without administrator rights: keys can be read, but opening for write or creating fails.
// A root set to fail its stores makes value writes fail with "Failed to set data for 'name'".
class MemoryRegistry : public HiveRegistry {
public:
    MemoryRegistry();

    // Denying ClassesRoot denies both roots behind it.
    void deny(RegistryRoot root, bool denied = true);
    void failStores(RegistryRoot root, bool failing = true);

    // Direct access to a root's content, for arranging and checking without going through keys.
    RegistryHive& hiveOf(RegistryRoot root);
    // A value's data as text ("dword:0000000c" for numbers), or a null string when it is missing.
    QString valueText(RegistryRoot root, const QString& keyPath, const QString& valueName);

protected:
    const RegistryHive& hive(RegistryRoot root) override;
    bool mayWrite(RegistryRoot root) const override;
    void store(RegistryRoot root, const RegistryHive& changed) override;

private:
    struct Root {
        RegistryHive hive;
        bool denied = false;
        bool failing = false;
    };
    Root& rootOf(RegistryRoot root);
    const Root& rootOf(RegistryRoot root) const;

    Root m_user;
    Root m_machine;
};
