/*
 * Checks that makeSystemPlatform builds every service from the running system. The clock gives
 * today's date, the program file matches the application's own path, and the screen has a size.
 * Outside Windows the registry is the file-backed one and follows NODRIX_REGISTRY_DIR.
 */
#include "platform/file_registry.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QTemporaryDir>
#include <QTest>

class TestSystemPlatform : public QObject {
    Q_OBJECT
private slots:
    void servicesComeFromTheSystem() {
        const auto platform = makeSystemPlatform();
        QVERIFY(platform->prompts && platform->clock && platform->screen && platform->keyboard &&
                platform->programFile && platform->registry && platform->desktop);
        // The real clock agrees with QDate::currentDate.
        QCOMPARE(platform->clock->today(), QDate::currentDate());
        // Windows names the file with backslashes, as the shell wants it in the registry.
        QCOMPARE(QDir::fromNativeSeparators(platform->programFile->filePath()),
                 QCoreApplication::applicationFilePath());
        QVERIFY(!platform->screen->primarySize().isEmpty());
    }

    // Skipped on Windows, where the registry is the system's own.
    void registryLivesInHiveFilesOutsideWindows() {
        if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
            QSKIP("Windows keeps the registry itself; a test must not write to it");
        QTemporaryDir registryDir;
        // Set before the platform is made, so that its registry writes into the temporary folder.
        qputenv("NODRIX_REGISTRY_DIR", registryDir.path().toUtf8());
        const auto platform = makeSystemPlatform();
        QVERIFY(platform->registry->openKey(RegistryRoot::CurrentUser, "Software\\Nodrix",
                                            RegistryAccess::AllAccess, true));
        // Creating a key writes the CurrentUser hive file at once.
        QVERIFY(QFile::exists(registryDir.filePath("HKEY_CURRENT_USER.reg")));
        qunsetenv("NODRIX_REGISTRY_DIR");
    }
};

QTEST_MAIN(TestSystemPlatform)
#include "tst_system_platform.moc"
