/*
 * Runs a whole install through InstallSequence with the file-backed registry and the XDG desktop
 * integration, both rooted in a temporary home, then checks what is left on disk. Prompts and the
 * program's own path are faked, and desktop tool calls are recorded instead of run. The hive files
 * are reopened by a second FileRegistry afterwards, so the check passes only if the install wrote
 * its marker through to disk.
 */
#include "fake_prompts.h"
#include "fake_services.h"
#include "integration/install_sequence.h"
#include "integration/integration_state.h"
#include "platform/file_registry.h"
#include "platform/platform.h"
#include "platform/program_file_name.h"
#include "platform/xdg_desktop_integration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A whole install with the real file-backed registry and the real freedesktop.org desktop side,
// into temporary folders: what the next start and the desktop find afterwards.
class TestInstallOnDesktop : public QObject {
    Q_OBJECT
private slots:
    void installForTheCurrentUser() {
        QTemporaryDir home;
        const QString registryDir = home.filePath("registry");
        const QString program = home.filePath("build/Outliner");
        // The build and Desktop folders are made here; data is not, so the install itself must
        // create everything under it.
        QVERIFY(QDir().mkpath(home.filePath("build")) && QDir().mkpath(home.filePath("Desktop")));
        QFile programFile(program);
        QVERIFY(programFile.open(QIODevice::WriteOnly));
        programFile.write("program");
        programFile.close();

        QList<QStringList> tools;
        Platform platform;
        auto prompts = std::make_unique<FakePrompts>();
        // A reference kept before ownership moves into the platform, so the test can still read
        // the recorded prompts afterwards.
        FakePrompts& asked = *prompts;
        platform.prompts = std::move(prompts);
        platform.programFile = std::make_unique<FakeProgramFile>();
        // The cast holds only because programFile was set to a FakeProgramFile on the line before.
        static_cast<FakeProgramFile&>(*platform.programFile).path = program;
        platform.registry = std::make_unique<FileRegistry>(registryDir + "/HKEY_CURRENT_USER.reg",
                                                           registryDir + "/HKEY_LOCAL_MACHINE.reg");
        platform.desktop = std::make_unique<XdgDesktopIntegration>(
            XdgDesktopIntegration::Folders{home.filePath("data"), home.filePath("system"),
                                           home.filePath("Desktop")},
            [&](const QString& tool, const QStringList& arguments) {
                // Each tool run is recorded as its name followed by its arguments, so the checks
                // below can compare whole command lines.
                tools.append(QStringList{tool} + arguments);
            });

        int steps = 0;
        InstallPaths paths;
        const QString folder = home.filePath("apps/Nodrix");
        QVERIFY(InstallSequence(platform, [&] { ++steps; }).run(folder, false, paths));
        // Twenty progress callbacks in all, and an empty asked.requests means the install asked
        // the user nothing.
        QCOMPARE(steps, 20);
        QVERIFY(asked.requests.isEmpty());

        const QString installed = folder + "/" + expectedProgramFileName();
        QVERIFY(QFileInfo(installed).isFile());
        QVERIFY(QFileInfo::exists(home.filePath("data/mime/packages/Nodrix.xml")));
        QVERIFY(QFileInfo::exists(home.filePath("data/applications/Nodrix.desktop")));
        QVERIFY(
            QFileInfo::exists(home.filePath("data/icons/hicolor/48x48/mimetypes/text-NodrixOutlinery.png")));
        QVERIFY(QFileInfo::exists(home.filePath("Desktop/Outlinery - Nodrix.desktop")));
        // This run writes nothing at all into the system folder.
        QVERIFY(!QFileInfo::exists(home.filePath("system")));
        QCOMPARE(tools.size(), 2);
        QCOMPARE(tools.first(), (QStringList{"update-mime-database", home.filePath("data/mime")}));

        // The next start reads the hives afresh and finds the marker.
        FileRegistry nextStart(registryDir + "/HKEY_CURRENT_USER.reg",
                               registryDir + "/HKEY_LOCAL_MACHINE.reg");
        QVERIFY(IsIntegrated(nextStart));
        const auto icon = nextStart.openKey(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med\\DefaultIcon",
                                            RegistryAccess::Read, false);
        QVERIFY(icon);
        // The document icon points at the installed copy rather than the build, with ",1"
        // appended.
        QCOMPARE(icon->readString(""), installed + ",1");
    }
};

QTEST_MAIN(TestInstallOnDesktop)
#include "tst_install_on_desktop.moc"
