/*
 * Drives the install dialog over a FakePlatform: a fake running program file is copied into a
 * chosen folder, registry keys are written under the machine or user root, and the desktop fake
 * records the file registration, the change notification and the shortcut. Progress shows as a
 * percentage in the window title, five percent per step across twenty steps, so the tests collect
 * the titles emitted during one Install click and read from them how far an install got. Failures
 * are checked through the prompts fake, which records each error, warning or failure text. The
 * last test goes through the main window's menu and a fresh start of the windows, which reads the
 * same fake registry.
 */
#include "../app/main_form_fixture.h"
#include "app/main_menu.h"
#include "integration/install_dialog.h"
#include "platform/program_file_name.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Expected text of the warning shown when the program cannot be copied into the chosen folder.
const QString copyFailureText = QStringLiteral(
    "SOLUTION: start Nodrix.exe program with Administrator rights\n\nPROBLEM: failed to copy files to system "
    "protected directory (such as: Program Files)\n\nALTERNATIVE:You can still install into non system "
    "folders "
    "without administrator rights.");
// Expected description on the created shortcut.
const QString description = QStringLiteral("Create structured data: plans, brain maps, problem solving "
                                           "connections. Detalize any node on many levels.");

// Expected error for a registry key that could not be created, with the key's short name in place
// of %1, as in problem("App Paths").
QString problem(const QString& key) {
    return QStringLiteral(
               "SOLUTION: run program with Administrator rights for installation\n\nPROBLEM: unable "
               "to create %1 registry key!\nExiting.")
        .arg(key);
}

// The App Paths key ends with the program's expected file name and is checked under LocalMachine
// for both kinds of install.
const QString appPathsKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + expectedProgramFileName();
// The icon and open-command keys sit under whichever root the user choice selects.
const QString iconKey = QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med\\DefaultIcon");
const QString commandKey = QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med\\shell\\open\\command");

// The install dialog over fakes, with a running program file to copy and a place to install to.
struct Fixture {
    // The dialog copies the running program's file, so the fixture writes known bytes there first;
    // every test depends on it, hence qFatal instead of a test failure.
    Fixture() {
        QFile program(fake.programFile->path);
        if (!program.open(QIODevice::WriteOnly) || program.write(programBytes) != programBytes.size())
            qFatal("cannot write the program file");
        dialog.show();
    }

    // Types the folder, picks the users and presses Install; returns the captions shown on the way.
    QStringList install(const QString& folder, bool allUsers) {
        dialog.edPath->setText(folder);
        (allUsers ? dialog.rbAllUsers : dialog.rbCurrentUser)->setChecked(true);
        // The spy is made just before the click, so only titles from this install are collected;
        // it is read right after the click, so the install must finish within it.
        QSignalSpy captions(&dialog, &QWidget::windowTitleChanged);
        QTest::mouseClick(dialog.btInstall, Qt::LeftButton);
        QStringList percentages;
        // Removing the prefix leaves just the percentage, such as "5%".
        for (const QList<QVariant>& caption : captions)
            percentages << caption.first().toString().remove("Integrate Nodrix - Install ");
        return percentages;
    }

    // With no name given, this reads the key's unnamed value, which the tests compare with the
    // program path or class name.
    QString value(RegistryRoot root, const QString& key, const QString& name = {}) {
        return fake.registry->valueText(root, key, name);
    }

    const QByteArray programBytes = "the running program";
    // Members are built in declaration order, so the fake exists before the dialog takes its
    // platform, and programBytes is set before the constructor body writes it.
    FakePlatform fake;
    QTemporaryDir target;
    TIntegrate dialog{fake.platform()};
};

} // namespace

class TestInstallDialog : public QObject {
    Q_OBJECT
private slots:
    // The default choices are all users and the fake desktop's install folder; the dialog has a
    // fixed size because its minimum and maximum match.
    void startsWithItsDesignedChoices() {
        Fixture f;
        QCOMPARE(f.dialog.windowTitle(), "Integrate Nodrix - Install with prefered settings");
        QVERIFY(f.dialog.rbAllUsers->isChecked());
        QVERIFY(!f.dialog.rbCurrentUser->isChecked());
        QCOMPARE(f.dialog.edPath->text(), f.fake.desktop->installFolder);
        // The shortcut boxes only show what an install makes.
        QVERIFY(f.dialog.cbDesktop->isChecked() && !f.dialog.cbDesktop->isEnabled());
        QVERIFY(!f.dialog.cbStartMenuSC->isChecked() && !f.dialog.cbStartMenuSC->isEnabled());
        QVERIFY(!f.dialog.cbQuickLaunchSC->isChecked() && !f.dialog.cbQuickLaunchSC->isEnabled());
        QCOMPARE(f.dialog.pbProgress->value(), 0);
        QCOMPARE(f.dialog.size(), QSize(384, 272));
        QCOMPARE(f.dialog.minimumSize(), f.dialog.maximumSize());
    }

    void completeInstall_data() {
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<RegistryRoot>("root");
        // All users writes the class keys under LocalMachine and the current user under
        // CurrentUser.
        QTest::newRow("all users") << true << RegistryRoot::LocalMachine;
        QTest::newRow("current user") << false << RegistryRoot::CurrentUser;
    }

    void completeInstall() {
        QFETCH(bool, allUsers);
        QFETCH(RegistryRoot, root);
        Fixture f;
        QSignalSpy installed(&f.dialog, &TIntegrate::installed);
        // A folder that does not exist yet, typed without a trailing separator.
        const QString folder = f.target.filePath("Apps/Nodrix");
        const QStringList captions = f.install(folder, allUsers);

        // A full install shows twenty titles, one per 5% step, and leaves the progress bar at
        // twenty.
        QCOMPARE(captions.size(), 20);
        QCOMPARE(captions.first(), "5%");
        QCOMPARE(captions.last(), "100%");
        QCOMPARE(f.dialog.pbProgress->value(), 20);
        const QString program = folder + "/" + expectedProgramFileName();
        // The typed folder gains a trailing separator in the stored paths.
        QCOMPARE(f.dialog.paths().InstallFolder, folder + "/");
        QCOMPARE(f.dialog.paths().InstalledProgramPath, program);
        QCOMPARE(fileBytes(program), f.programBytes);
        QVERIFY(f.fake.prompts->requests.isEmpty());

        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey, "Path"), folder + "/");
        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey), program);
        QCOMPARE(f.value(root, "Software\\Classes\\.med"), "Nodrix.Outlinery.med");
        // The icon value is the installed program's path followed by ",1".
        QCOMPARE(f.value(root, iconKey), program + ",1");
        QVERIFY(!f.value(root, commandKey).isEmpty());

        QCOMPARE(f.fake.desktop->registrations.size(), 1);
        QCOMPARE(f.fake.desktop->registrations.first().allUsers, allUsers);
        QCOMPARE(f.fake.desktop->notifications, 1);
        QCOMPARE(f.fake.desktop->shortcuts.size(), 1);
        QCOMPARE(f.fake.desktop->shortcuts.first().target, program);
        QCOMPARE(f.fake.desktop->shortcuts.first().description, description);
        QCOMPARE(f.fake.desktop->shortcuts.first().name, "Outlinery - Nodrix");
        QCOMPARE(installed.size(), 1);
    }

    // Failed steps skip their own progress, so the caption tells how far an install got.
    void failedSteps_data() {
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("finalCaption");
        QTest::addColumn<bool>("registeredForUser");
        // With LocalMachine denied, an all-users install fails on both App Paths and the extension
        // key, stops at 45% and registers nothing with the desktop.
        QTest::newRow("all users without rights")
            << true << QStringList{problem("App Paths"), problem("extension")} << "45%" << false;
        // A current-user install writes the extension under the user root, so only App Paths
        // fails; it reaches 90% and the registration goes through.
        QTest::newRow("current user without rights")
            << false << QStringList{problem("App Paths")} << "90%" << true;
    }

    void failedSteps() {
        QFETCH(bool, allUsers);
        QFETCH(QStringList, errors);
        QFETCH(QString, finalCaption);
        QFETCH(bool, registeredForUser);
        Fixture f;
        f.fake.registry->deny(RegistryRoot::LocalMachine);
        QSignalSpy installed(&f.dialog, &TIntegrate::installed);
        const QStringList captions = f.install(f.target.path(), allUsers);

        QCOMPARE(captions.last(), finalCaption);
        QCOMPARE(f.fake.prompts->texts(PromptRecord::Kind::Error), errors);
        // The denied hive must stay empty, with no partial keys.
        QVERIFY(f.fake.registry->hiveOf(RegistryRoot::LocalMachine).root().children.empty());
        // The rows expect the class key under ClassesRoot only when the extension was registered
        // for the current user.
        QCOMPARE(f.fake.registry->keyExists(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med"),
                 registeredForUser);
        QCOMPARE(f.fake.desktop->registrations.size(), registeredForUser ? 1 : 0);
        // The install still went through to its end: notification and shortcut.
        QCOMPARE(f.fake.desktop->notifications, 1);
        QCOMPARE(f.fake.desktop->shortcuts.size(), 1);
        QCOMPARE(installed.size(), 1);
    }

    void allUsersWithoutRightsShowsEachPercentage() {
        Fixture f;
        f.fake.registry->deny(RegistryRoot::LocalMachine);
        // The list is exact: titles stop at 45% with no repeats, even though the later
        // notification and shortcut still run.
        QCOMPARE(f.install(f.target.path(), true),
                 (QStringList{"5%", "10%", "15%", "20%", "25%", "30%", "35%", "40%", "45%"}));
    }

    // The install ends before anything is registered.
    void installThatStopsEarly_data() {
        QTest::addColumn<QString>("folder"); // relative to the target folder; "" for an empty text
        QTest::addColumn<PromptRecord::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("finalCaption");
        // The blocker file makes the folder impossible to create, whether the folder lies under
        // the file or is the file; the copy warning ends the install at 20%.
        QTest::newRow("folder under a file")
            << "blocker/Nodrix" << PromptRecord::Kind::Warning << copyFailureText << "20%";
        QTest::newRow("folder that is a file")
            << "blocker" << PromptRecord::Kind::Warning << copyFailureText << "20%";
        // An empty folder text ends the install at its first step with a failure prompt.
        QTest::newRow("empty folder text")
            << "" << PromptRecord::Kind::Failure << "Unable to create directory"
            << "5%";
    }

    void installThatStopsEarly() {
        QFETCH(QString, folder);
        QFETCH(PromptRecord::Kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, finalCaption);
        Fixture f;
        // An empty file named blocker in the target folder serves both blocker rows.
        QFile blocker(f.target.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QSignalSpy installed(&f.dialog, &TIntegrate::installed);
        const QStringList captions =
            f.install(folder.isEmpty() ? QString() : f.target.filePath(folder), true);

        QCOMPARE(captions.last(), finalCaption);
        QCOMPARE(f.fake.prompts->requests.size(), 1);
        QCOMPARE(f.fake.prompts->requests.first().kind, kind);
        QCOMPARE(f.fake.prompts->requests.first().text, text);
        if (kind == PromptRecord::Kind::Warning)
            QCOMPARE(f.fake.prompts->requests.first().title, "Failed to copy program files");
        QVERIFY(f.fake.registry->hiveOf(RegistryRoot::LocalMachine).root().children.empty());
        QVERIFY(f.fake.registry->hiveOf(RegistryRoot::CurrentUser).root().children.empty());
        QVERIFY(f.fake.desktop->shortcuts.isEmpty());
        QCOMPARE(f.fake.desktop->notifications, 0);
        QCOMPARE(installed.size(), 0);
        // Nothing besides the blocker was created in the target folder.
        QCOMPARE(QDir(f.target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"blocker"});

        // The dialog stays usable: the next install into a good folder completes.
        f.fake.prompts->clear();
        QCOMPARE(f.install(f.target.filePath("good"), true).last(), "100%");
    }

    // Installing from the installed copy into its own folder: the copy onto itself fails, the file is
    // there, so the registration is made again.
    void reinstallFromTheInstalledCopy() {
        Fixture f;
        // Installing into the program's own folder copies the file onto itself; the install still
        // reaches 100% with no prompts and the file keeps its bytes.
        QCOMPARE(f.install(f.fake.programFolder.path(), false).last(), "100%");
        QVERIFY(f.fake.prompts->requests.isEmpty());
        QCOMPARE(fileBytes(f.fake.programFile->path), f.programBytes);
    }

    void programWithAnotherNameIsInstalledUnderItsOwn() {
        Fixture f;
        // The running file gets another name, yet the installed copy must carry the expected
        // program file name.
        const QString renamed = f.fake.programFolder.filePath("Outliner");
        QVERIFY(QFile::rename(f.fake.programFile->path, renamed));
        f.fake.programFile->path = renamed;
        f.install(f.target.path(), false);
        QCOMPARE(fileBytes(f.target.filePath(expectedProgramFileName())), f.programBytes);
    }

    // The registration names the installed program by its full path also for a relative folder.
    void relativeFolderIsTakenInTheCurrentFolder() {
        Fixture f;
        const QString before = QDir::currentPath();
        // The current folder is restored before any check, so a failing check does not leave the
        // process in the temporary folder.
        QVERIFY(QDir::setCurrent(f.target.path()));
        f.install("apps/Nodrix", false);
        QDir::setCurrent(before);
        // canonicalPath resolves any symbolic links in the temporary folder's path, so the
        // expected folder matches the absolute path the dialog stores.
        const QString folder = QDir(f.target.path()).canonicalPath() + "/apps/Nodrix/";
        QCOMPARE(f.dialog.paths().InstallFolder, folder);
        QCOMPARE(f.value(RegistryRoot::CurrentUser, iconKey), folder + expectedProgramFileName() + ",1");
        QCOMPARE(fileBytes(folder + expectedProgramFileName()), f.programBytes);
    }

    void secondInstallIntoAnotherFolder() {
        Fixture f;
        f.install(f.target.filePath("first"), false);
        const QString command = f.value(RegistryRoot::CurrentUser, commandKey);
        const QString second = f.target.filePath("second") + "/";
        f.install(second, false);
        // A folder typed with its trailing separator is kept as is, with no second separator
        // added.
        QCOMPARE(f.dialog.paths().InstallFolder, second); // not doubled
        const QString program = second + expectedProgramFileName();
        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey, "Path"), second);
        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey), program);
        QCOMPARE(f.value(RegistryRoot::CurrentUser, iconKey), program + ",1");
        // The open command is the same after an install into another folder.
        QCOMPARE(f.value(RegistryRoot::CurrentUser, commandKey), command);
        QCOMPARE(f.fake.desktop->shortcuts.last().target, program);
        QCOMPARE(f.dialog.windowTitle(), "Integrate Nodrix - Install 100%");
    }

    void browse() {
        Fixture f;
        f.dialog.edPath->setText("/typed/folder");
        // The prompts fake has no folder queued, so the browse is cancelled and the typed text
        // stays.
        QTest::mouseClick(f.dialog.btBrowse, Qt::LeftButton); // cancelled
        QCOMPARE(f.dialog.edPath->text(), "/typed/folder");
        const PromptRecord asked = f.fake.prompts->requests.first();
        QCOMPARE(asked.title, "Select Folder for installation");
        // The folder prompt starts from the typed text.
        QCOMPARE(asked.text, "/typed/folder");

        f.fake.prompts->folders.enqueue(f.target.path());
        QTest::mouseClick(f.dialog.btBrowse, Qt::LeftButton);
        // A chosen folder is shown with native separators.
        QCOMPARE(f.dialog.edPath->text(), QDir::toNativeSeparators(f.target.path()));
    }

    // The menu item shows the dialog beside the main window; Close hides it, and reopening finds
    // it as it was left. A finished install marks the main window; the next start runs integrated.
    void fromTheMainWindowToTheNextStart() {
        MainFormFixture app;
        QFile program(app.fake.programFile->path);
        // An empty program file is enough here because only the flow is checked, not the copied
        // bytes.
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        app.form().show();
        QCOMPARE(app.form().windowTitle(), "Nodrix - portable mode");
        QVERIFY(!app.form().windowIcon().pixmap(48).isNull()); // the program's own icon
        TIntegrate& dialog = *app.windows.integrate;
        QVERIFY(!dialog.isVisible());
        app.form().pmMeniu->item("InstallNodrix1")->trigger();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());

        QTemporaryDir target;
        dialog.edPath->setText(target.path());
        dialog.rbCurrentUser->setChecked(true);
        QTest::mouseClick(dialog.btInstall, Qt::LeftButton);
        // A finished install marks this run as having installed, while the run keeps its portable
        // mode.
        QVERIFY(app.form().installedThisRun());
        QVERIFY(!app.form().isIntegrated()); // the mode of this run stays

        QTest::mouseClick(dialog.btClose, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        app.form().pmMeniu->item("InstallNodrix1")->trigger();
        QVERIFY(dialog.isVisible());
        // Closing only hides the dialog, so the typed folder, the user choice, the title and the
        // progress survive the reopen.
        QCOMPARE(dialog.edPath->text(), target.path());
        QVERIFY(dialog.rbCurrentUser->isChecked());
        QCOMPARE(dialog.windowTitle(), "Integrate Nodrix - Install 100%");
        QCOMPARE(dialog.pbProgress->value(), 20);

        // A new set of windows on the same fake platform sees what the install wrote and starts in
        // integrated mode.
        AppWindows nextStart(app.fake.platform(), {});
        nextStart.mainForm->show();
        QCOMPARE(nextStart.mainForm->windowTitle(), "Nodrix - integrated mode");
        QVERIFY(nextStart.mainForm->isIntegrated());
    }
};

QTEST_MAIN(TestInstallDialog)
#include "tst_install_dialog.moc"
