/*
 * Exercises FileRegistry, which keeps each registry hive as a .reg text file in the folder named
 * by NODRIX_REGISTRY_DIR. init gives every test a new temporary folder and points the variable at
 * it, so default-constructed registries write only there. cleanup unsets the variable again. The
 * tests cover persistence across instances, two instances writing the same hive, locations that
 * can't be written and a damaged hive file.
 */
#include "core/failure.h"
#include "platform/file_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives an empty array when the file can't be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing QVERIFY returns from this helper only, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestFileRegistry : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // emplace destroys the previous test's folder before making a new one.
        QVERIFY(m_dir.emplace().isValid());
        qputenv("NODRIX_REGISTRY_DIR", m_dir->path().toUtf8());
    }

    void cleanup() { qunsetenv("NODRIX_REGISTRY_DIR"); }

    void registryDirHoldsBothHives() {
        QCOMPARE(FileRegistry::defaultHiveFile(RegistryRoot::CurrentUser),
                 m_dir->filePath("HKEY_CURRENT_USER.reg"));
        QCOMPARE(FileRegistry::defaultHiveFile(RegistryRoot::LocalMachine),
                 m_dir->filePath("HKEY_LOCAL_MACHINE.reg"));
    }

    // The lookup later uses a different case and drops the trailing backslash, yet still finds the
    // key. A key created under ClassesRoot lands in the LocalMachine hive under Software\Classes,
    // as the file check shows.
    void valuesPersistAcrossInstances() {
        {
            FileRegistry registry;
            auto key = registry.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix\\",
                                        RegistryAccess::AllAccess, true);
            key->writeString("Structure-FontName", "Tahoma");
            // 0xFFFFFFF8 uses the top bit, so this checks that the full unsigned 32-bit range
            // survives the file round trip.
            key->writeDword("Window-Left", 0xFFFFFFF8u);
            registry.openKey(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med\\shell",
                             RegistryAccess::AllAccess, true);
        }
        FileRegistry registry;
        auto key =
            registry.openKey(RegistryRoot::CurrentUser, "SOFTWARE\\Nodrix", RegistryAccess::Read, false);
        QVERIFY(key);
        QCOMPARE(key->readString("Structure-FontName"), QStringLiteral("Tahoma"));
        QCOMPARE(key->readDword("Window-Left"), 0xFFFFFFF8u);
        QVERIFY(registry.keyExists(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med\\shell"));
        QVERIFY(readAll(m_dir->filePath("HKEY_LOCAL_MACHINE.reg"))
                    .contains("[HKEY_LOCAL_MACHINE\\Software\\Classes\\Nodrix.Outlinery.med\\shell]"));
    }

    // second writes first and first writes after it. If first stored its older copy of the hive,
    // FromSecond would be lost. The reads through firstKey and through a fresh registry show that
    // both writes end up in the hive.
    void copiesDoNotUndoEachOthersWrites() {
        FileRegistry first;
        FileRegistry second;
        auto firstKey =
            first.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::AllAccess, true);
        auto secondKey =
            second.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::AllAccess, true);
        secondKey->writeString("FromSecond", "2");
        firstKey->writeString("FromFirst", "1");
        QCOMPARE(firstKey->readString("FromSecond"), QStringLiteral("2"));
        QCOMPARE(FileRegistry()
                     .openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::Read, false)
                     ->readString("FromSecond"),
                 QStringLiteral("2"));
    }

    // The hive folders would have to be created inside a regular file. openKey with create then
    // returns null rather than throwing, and the blocking file is left unchanged.
    void unwritableLocationDeniesWrites() {
        // A regular file where the hive's folder should be: nothing can be written there, even by root.
        writeAll(m_dir->filePath("blocked"), "not a folder");
        FileRegistry registry(m_dir->filePath("blocked/HKEY_CURRENT_USER.reg"),
                              m_dir->filePath("blocked/deeper/HKEY_LOCAL_MACHINE.reg"));
        QVERIFY(!registry.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::AllAccess,
                                  true));
        QVERIFY(!registry.openKey(RegistryRoot::ClassesRoot, ".med", RegistryAccess::AllAccess, true));
        QVERIFY(!registry.keyExists(RegistryRoot::CurrentUser, "Software\\Nodrix"));
        QCOMPARE(readAll(m_dir->filePath("blocked")), QByteArray("not a folder"));
    }

    void valueWriteFailsWhenTheHiveCannotBeWritten() {
        FileRegistry registry;
        auto key =
            registry.openKey(RegistryRoot::LocalMachine, "Software\\App", RegistryAccess::AllAccess, true);
        key->writeString("Path", "old");
        // A folder now takes the hive's place: no file can be written there, even by root.
        const QString hiveFile = registry.hiveFile(RegistryRoot::LocalMachine);
        // Replacing the file with a non-empty folder makes every later save of this hive fail.
        QVERIFY(QFile::remove(hiveFile));
        QVERIFY(QDir().mkpath(hiveFile + "/held"));
        try {
            key->writeString("Path", "new");
            QFAIL("the write succeeded");
        } catch (const Failure& failure) {
            // The Failure names only the value being written.
            QCOMPARE(failure.text(), QStringLiteral("Failed to set data for 'Path'"));
        }
    }

    void damagedHiveIsReportedAndKept() {
        const QString hiveFile = m_dir->filePath("HKEY_CURRENT_USER.reg");
        const QByteArray damaged = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n";
        writeAll(hiveFile, damaged);
        FileRegistry registry;
        for (bool create : {false, true}) {
            try {
                registry.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::AllAccess,
                                 create);
                QFAIL("a damaged hive was used");
            } catch (const Failure& failure) {
                QVERIFY2(failure.text().contains(hiveFile), qPrintable(failure.text()));
                QVERIFY2(failure.text().contains("line 3"), qPrintable(failure.text()));
            }
        }
        // The damaged file is kept byte for byte; it is not overwritten with an empty hive.
        QCOMPARE(readAll(hiveFile), damaged);
    }

private:
    // Held in an optional so that init can recreate it for each test.
    std::optional<QTemporaryDir> m_dir;
};

QTEST_APPLESS_MAIN(TestFileRegistry)
#include "tst_file_registry.moc"
