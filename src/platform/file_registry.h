#pragma once

#include "platform/hive_registry.h"

#include <QDateTime>

// The registry kept in .reg files, one per root. The user's hive lives in the user's config folder
// (~/.config/nodrix/registry/HKEY_CURRENT_USER.reg), the machine's in a system folder that only an
// administrator may write (/var/lib/nodrix/registry/HKEY_LOCAL_MACHINE.reg); the environment
// variable NODRIX_REGISTRY_DIR puts both into one folder instead.
//
// A root whose file can't be written denies writing, as Windows does without administrator rights.
// Each change rewrites the root's file whole through QSaveFile, and a file changed by another copy
// of the program is read again before the next use, so two running copies don't undo each other's
// writes. A damaged file is reported (Failure naming the file and the line), never replaced.
class FileRegistry : public HiveRegistry {
public:
    FileRegistry(); // the default locations above
    FileRegistry(const QString& userHiveFile, const QString& machineHiveFile);

    static QString defaultHiveFile(RegistryRoot root);
    QString hiveFile(RegistryRoot root) const;

protected:
    const RegistryHive& hive(RegistryRoot root) override;
    bool mayWrite(RegistryRoot root) const override;
    void store(RegistryRoot root, const RegistryHive& changed) override;

private:
    struct HiveFile {
        QString path;
        RegistryHive hive;
        bool loaded = false;
        // What the file looked like when it was last read or written.
        bool existed = false;
        QDateTime modified;
        qint64 size = 0;
    };
    HiveFile& fileOf(RegistryRoot root);
    const HiveFile& fileOf(RegistryRoot root) const;
    static void remember(HiveFile& file);
    static bool changedOnDisk(const HiveFile& file);

    HiveFile m_user;
    HiveFile m_machine;
};
