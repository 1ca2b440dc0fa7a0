/*
 * Checks IsIntegrated against a memory registry holding a key in either hive with one root denied,
 * and against a damaged hive file, then checks HasExpectedFileName on Windows and Linux paths. The
 * rows show that only Software\Classes\Nodrix.Outlinery.med counts as the marker, in the user or
 * the machine hive, and that file names match by a case-sensitive comparison of the path's tail.
 */
#include "integration/integration_state.h"
#include "memory_registry.h"
#include "platform/file_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIntegrationState : public QObject {
    Q_OBJECT
private slots:
    void isIntegrated_data() {
        QTest::addColumn<QString>("userKey");
        QTest::addColumn<QString>("machineKey");
        QTest::addColumn<RegistryRoot>("denied");
        QTest::addColumn<bool>("integrated");
        const QString marker = QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med");
        // An empty column creates no key, since isIntegrated skips empty ones.
        const QString none;
        QTest::newRow("installed for the current user")
            << marker << none << RegistryRoot::LocalMachine << true;
        QTest::newRow("installed for all users") << none << marker << RegistryRoot::CurrentUser << true;
        // Denying LocalMachine does not hide the marker stored in that hive.
        QTest::newRow("machine's, root read-only") << none << marker << RegistryRoot::LocalMachine << true;
        QTest::newRow("never installed") << none << none << RegistryRoot::ClassesRoot << false;
        // The extension key alone is not the marker, and a key with the marker's name outside
        // Software\Classes is not either.
        QTest::newRow("only the extension")
            << QStringLiteral("Software\\Classes\\.med") << none << RegistryRoot::ClassesRoot << false;
        QTest::newRow("marker outside Classes")
            << QStringLiteral("Software\\Nodrix.Outlinery.med") << none << RegistryRoot::ClassesRoot << false;
    }

    void isIntegrated() {
        QFETCH(QString, userKey);
        QFETCH(QString, machineKey);
        QFETCH(RegistryRoot, denied);
        QFETCH(bool, integrated);
        MemoryRegistry registry;
        if (!userKey.isEmpty())
            registry.hiveOf(RegistryRoot::CurrentUser).findOrCreate(RegistryHive::splitPath(userKey));
        if (!machineKey.isEmpty())
            registry.hiveOf(RegistryRoot::LocalMachine).findOrCreate(RegistryHive::splitPath(machineKey));
        registry.deny(denied);
        QCOMPARE(IsIntegrated(registry), integrated);
    }

    // A hive file that cannot be parsed yields false instead of making the check fail.
    void unreadableRegistryIsNotIntegrated() {
        QTemporaryDir dir;
        const QString hiveFile = dir.filePath("HKEY_CURRENT_USER.reg");
        QFile file(hiveFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("damaged");
        file.close();
        FileRegistry registry(hiveFile, dir.filePath("HKEY_LOCAL_MACHINE.reg"));
        QVERIFY(!IsIntegrated(registry));
    }

    void hasExpectedFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("matches");
        const QString windows = QStringLiteral("Nodrix.exe");
        QTest::newRow("installed name") << "C:\\Tools\\Nodrix.exe" << windows << true;
        // The comparison is case-sensitive, in the name and in the extension alike.
        QTest::newRow("lower case") << "C:\\Tools\\nodrix.exe" << windows << false;
        QTest::newRow("upper-case extension") << "C:\\Tools\\Nodrix.EXE" << windows << false;
        // Only the tail of the path is compared, so a longer name ending in the expected one
        // matches, while a shorter one such as odrix.exe does not.
        QTest::newRow("longer name with the same tail") << "C:\\Tools\\MyNodrix.exe" << windows << true;
        QTest::newRow("the bare name") << "Nodrix.exe" << windows << true;
        QTest::newRow("shorter path") << "odrix.exe" << windows << false;
        QTest::newRow("empty path") << "" << windows << false;
        QTest::newRow("Linux name") << "/usr/bin/Nodrix"
                                    << "Nodrix" << true;
        QTest::newRow("Linux, renamed") << "/usr/bin/nodrix"
                                        << "Nodrix" << false;
        // On Linux the expected name has no extension, so a file ending in .exe does not match.
        QTest::newRow("Windows name on Linux") << "/opt/Nodrix.exe"
                                               << "Nodrix" << false;
    }

    void hasExpectedFileName() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(bool, matches);
        QCOMPARE(HasExpectedFileName(path, expected), matches);
    }
};

// No application object is created; these checks need none.
QTEST_APPLESS_MAIN(TestIntegrationState)
#include "tst_integration_state.moc"
