#include "platform/file_registry.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TestSystemPlatform : public QObject {
    Q_OBJECT
private slots:
    void servicesComeFromTheSystem() {
        QTemporaryDir registryDir;
        qputenv("NODRIX_REGISTRY_DIR", registryDir.path().toUtf8());
        const auto platform = makeSystemPlatform();
        QVERIFY(platform->prompts && platform->clock && platform->screen && platform->keyboard &&
                platform->programFile && platform->registry && platform->desktop);
        QCOMPARE(platform->clock->today(), QDate::currentDate());
        QCOMPARE(platform->programFile->filePath(), QCoreApplication::applicationFilePath());
        QVERIFY(!platform->screen->primarySize().isEmpty());
        QVERIFY(platform->registry->openKey(RegistryRoot::CurrentUser, "Software\\Nodrix",
                                            RegistryAccess::AllAccess, true));
        QVERIFY(QFile::exists(registryDir.filePath("HKEY_CURRENT_USER.reg")));
        qunsetenv("NODRIX_REGISTRY_DIR");
    }
};

QTEST_MAIN(TestSystemPlatform)
#include "tst_system_platform.moc"
