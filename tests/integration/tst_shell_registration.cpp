/*
 * Drives ShellRegistration against a memory registry wrapped so that any key path containing one
 * chosen name fails to open, with fake prompts and a fake desktop integration. The Fixture counts
 * progress callbacks, so each test can check how far registration got before an error, which error
 * text reached the prompts, and which values stayed written. Tests cover the file-type and App
 * Paths entries, each refused key in turn, missing rights on the machine hive, a value store that
 * throws, an existing extension key, a desktop failure, and the shortcut and notification helpers.
 */
#include "core/failure.h"
#include "fake_desktop_integration.h"
#include "fake_prompts.h"
#include "integration/shell_registration.h"
#include "memory_registry.h"
#include "platform/program_file_name.h"

#include <QTest>

namespace {

// Built from expectedProgramFileName, so the same expectations hold for each platform's program
// file name.
const QString programPath = QStringLiteral("/apps/Nodrix/") + expectedProgramFileName();
const QString appPathsKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + expectedProgramFileName();

// The error text expected whenever a key cannot be created, with key naming it as the message
// does, for example extension or ProgID\shell.
QString problem(const QString& key) {
    return QStringLiteral(
               "SOLUTION: run program with Administrator rights for installation\n\nPROBLEM: unable "
               "to create %1 registry key!\nExiting.")
        .arg(key);
}

// A key that refuses to open or create one subkey name, as a key whose access is denied does.
class RefusingKey : public RegistryKey {
public:
    // Wraps a real key and forwards every value call to it unchanged; only opening subkeys is
    // filtered.
    RefusingKey(std::unique_ptr<RegistryKey> key, QString refused)
        : m_key(std::move(key)), m_refused(std::move(refused)) {}
    bool hasValue(const QString& name) const override { return m_key->hasValue(name); }
    QString readString(const QString& name) const override { return m_key->readString(name); }
    std::uint32_t readDword(const QString& name) const override { return m_key->readDword(name); }
    void writeString(const QString& name, const QString& value) override { m_key->writeString(name, value); }
    void writeDword(const QString& name, std::uint32_t value) override { m_key->writeDword(name, value); }
    std::unique_ptr<RegistryKey> openSubkey(const QString& path, RegistryAccess access,
                                            bool create) override {
        // Refuses when any component of the path equals the refused name, ignoring case, so
        // Classes\.MED is refused when .med is the refused name.
        if (RegistryHive::splitPath(path).contains(m_refused, Qt::CaseInsensitive))
            return nullptr;
        auto key = m_key->openSubkey(path, access, create);
        // Opened subkeys are wrapped too, so the name is refused at any depth below this key.
        return key ? std::make_unique<RefusingKey>(std::move(key), m_refused) : nullptr;
    }
    // Does not forward flush to the wrapped key.
    void flush() override {}

private:
    std::unique_ptr<RegistryKey> m_key;
    QString m_refused;
};

// The memory registry, refusing every key of one name.
class RefusingRegistry : public Registry {
public:
    // Public so tests can seed it, deny roots and read back what was written without going through
    // the refusal.
    MemoryRegistry memory;
    QString refused;
    std::unique_ptr<RegistryKey> openKey(RegistryRoot root, const QString& path, RegistryAccess access,
                                         bool create) override {
        // An empty refused name turns refusal off; otherwise the same case-insensitive component
        // match as in RefusingKey applies to the path given from the root.
        if (!refused.isEmpty() && RegistryHive::splitPath(path).contains(refused, Qt::CaseInsensitive))
            return nullptr;
        auto key = memory.openKey(root, path, access, create);
        // Every key handed out is a RefusingKey, so later openSubkey calls on it keep refusing.
        return key ? std::make_unique<RefusingKey>(std::move(key), refused) : nullptr;
    }
};

struct Fixture {
    RefusingRegistry registry;
    FakePrompts prompts;
    FakeDesktopIntegration desktop;
    int steps = 0;
    // Declared last because members are constructed in declaration order, and the registry,
    // prompts, desktop and steps it is given must already exist.
    ShellRegistration registration{registry, prompts, desktop, [this] { ++steps; }};

    QString value(RegistryRoot root, const QString& key, const QString& name = {}) {
        // Reads the stored value text straight from the memory registry, bypassing refusal; an
        // empty name reads the key's default value.
        return registry.memory.valueText(root, key, name);
    }
};

} // namespace

class TestShellRegistration : public QObject {
    Q_OBJECT
private slots:
    void fileTypeEntries_data() {
        QTest::addColumn<bool>("allUsers");
        QTest::addColumn<RegistryRoot>("root");
        QTest::addColumn<RegistryRoot>("untouched");
        // allUsers chooses the machine hive and leaves the user hive empty, and false does the
        // reverse.
        QTest::newRow("all users") << true << RegistryRoot::LocalMachine << RegistryRoot::CurrentUser;
        QTest::newRow("current user") << false << RegistryRoot::CurrentUser << RegistryRoot::LocalMachine;
    }

    void fileTypeEntries() {
        QFETCH(bool, allUsers);
        QFETCH(RegistryRoot, root);
        QFETCH(RegistryRoot, untouched);
        Fixture f;
        f.registration.RegisterFileType(allUsers, programPath);

        const QString ext = QStringLiteral("Software\\Classes\\.med");
        const QString type = QStringLiteral("Software\\Classes\\Nodrix.Outlinery.med");
        QCOMPARE(f.value(root, ext, "Content Type"), "text/NodrixOutlinery");
        QCOMPARE(f.value(root, ext, "PerceivedType"), "Text");
        QCOMPARE(f.value(root, ext), "Nodrix.Outlinery.med");
        QCOMPARE(f.value(root, ext + "\\ShellNew", "ItemName"), "Nodrix Outlinery");
        QCOMPARE(f.value(root, type), "Nodrix Outlinery");
        // The open command quotes the program file name and the "%1" placeholder for the opened
        // document.
        QCOMPARE(f.value(root, type + "\\shell\\open\\command"),
                 QStringLiteral("\"%1\" \"%2\"").arg(expectedProgramFileName(), "%1"));
        // DefaultIcon uses the full program path with ",1" appended.
        QCOMPARE(f.value(root, type + "\\DefaultIcon"), programPath + ",1");
        // "shell" and "open" are keys without a default value; no other verb, no ShellNew template.
        const RegistryNode* shell =
            f.registry.memory.hiveOf(root).find(RegistryHive::splitPath(type + "\\shell"));
        QVERIFY(shell && shell->values.empty() && shell->children.size() == 1);
        QVERIFY(shell->children.front().values.empty());
        QCOMPARE(
            f.registry.memory.hiveOf(root).find(RegistryHive::splitPath(ext + "\\ShellNew"))->values.size(),
            size_t(1));
        QVERIFY(f.registry.memory.hiveOf(untouched).root().children.empty());
        // Nine progress callbacks for a completed file-type registration; the refused-key rows
        // below count up toward this.
        QCOMPARE(f.steps, 9);
        QVERIFY(f.prompts.requests.isEmpty());
        // The key is also visible through the ClassesRoot view, not only in the hive it was
        // written to.
        QVERIFY(f.registry.keyExists(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med"));

        // The desktop learns the type in the same scope, with the program's icons.
        QCOMPARE(f.desktop.registrations.size(), 1);
        const FileTypeRegistration& desktop = f.desktop.registrations.first();
        QCOMPARE(desktop.allUsers, allUsers);
        QCOMPARE(desktop.programPath, programPath);
        QCOMPARE(desktop.extension, "med");
        QCOMPARE(desktop.contentType, "text/NodrixOutlinery");
        // Both icons must begin with the PNG signature and must differ from each other.
        QVERIFY(desktop.applicationIcon.startsWith("\x89PNG"));
        QVERIFY(desktop.documentIcon.startsWith("\x89PNG"));
        QVERIFY(desktop.documentIcon != desktop.applicationIcon);
    }

    void appPathEntry() {
        Fixture f;
        f.registration.RegisterAppPath("/apps/Nodrix/", programPath);
        // App Paths lands in the machine hive, with the folder as Path and the program path as
        // default value, after two callbacks.
        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey, "Path"), "/apps/Nodrix/");
        QCOMPARE(f.value(RegistryRoot::LocalMachine, appPathsKey), programPath);
        QCOMPARE(f.steps, 2);
        QVERIFY(f.prompts.requests.isEmpty());
    }

    // Each key that can't be created ends the operation with its message; what came before stays.
    void refusedKey_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("lastWritten"); // a value written before the refusal, if any
        // steps is how many callbacks ran before the refusal; refusing .med stops at the first
        // key, so nothing is counted and nothing is checked as written.
        QTest::newRow("extension") << ".med" << problem("extension") << 0 << "";
        QTest::newRow("ShellNew") << "ShellNew" << problem("ProgID") << 2 << "Software\\Classes\\.med";
        QTest::newRow("file type") << "Nodrix.Outlinery.med" << problem("ProgID") << 3
                                   << "Software\\Classes\\.med\\ShellNew";
        QTest::newRow("shell") << "shell" << problem("ProgID\\shell") << 4
                               << "Software\\Classes\\Nodrix.Outlinery.med";
        QTest::newRow("open") << "open" << problem("ProgID\\shell\\open") << 5
                              << "Software\\Classes\\Nodrix.Outlinery.med";
        QTest::newRow("command") << "command" << problem("ProgID\\shell\\open\\command") << 6
                                 << "Software\\Classes\\Nodrix.Outlinery.med";
        // Refusing DefaultIcon lets eight callbacks run, so the command value is already stored
        // when the icon key fails.
        QTest::newRow("icon") << "DefaultIcon" << problem("ProgID\\DefaultIcon") << 8
                              << "Software\\Classes\\Nodrix.Outlinery.med\\shell\\open\\command";
    }

    void refusedKey() {
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(int, steps);
        QFETCH(QString, lastWritten);
        Fixture f;
        f.registry.refused = refused;
        f.registration.RegisterFileType(false, programPath);
        QCOMPARE(f.prompts.texts(PromptRecord::Kind::Error), QStringList{message});
        QCOMPARE(f.steps, steps);
        // The value written before the refusal stays in place; only rows that wrote something name
        // a key here.
        if (!lastWritten.isEmpty())
            QVERIFY(!f.registry.memory.hiveOf(RegistryRoot::CurrentUser)
                         .find(RegistryHive::splitPath(lastWritten))
                         ->values.empty());
        // Once a key was refused, the desktop is told nothing.
        QVERIFY(f.desktop.registrations.isEmpty());
    }

    void withoutAdministratorRights() {
        Fixture f;
        // With LocalMachine denied, both machine-wide operations show their error in call order,
        // count no step and leave both hives empty.
        f.registry.memory.deny(RegistryRoot::LocalMachine);
        f.registration.RegisterAppPath("/apps/Nodrix/", programPath);
        f.registration.RegisterFileType(true, programPath);
        QCOMPARE(f.prompts.texts(PromptRecord::Kind::Error),
                 (QStringList{problem("App Paths"), problem("extension")}));
        QCOMPARE(f.steps, 0);
        QVERIFY(f.registry.memory.hiveOf(RegistryRoot::LocalMachine).root().children.empty());
        QVERIFY(f.registry.memory.hiveOf(RegistryRoot::CurrentUser).root().children.empty());
        QVERIFY(f.desktop.registrations.isEmpty());

        // The current user's own registration still works.
        f.registration.RegisterFileType(false, programPath);
        // Registering for the current user afterwards still succeeds with the same
        // ShellRegistration.
        QVERIFY(f.registry.keyExists(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med"));
    }

    void valueThatCannotBeStoredEndsTheInstall() {
        Fixture f;
        // The extension key exists beforehand and stores fail in the user hive, so the first value
        // write, Content Type, throws a Failure out of RegisterFileType after one callback.
        f.registry.memory.hiveOf(RegistryRoot::CurrentUser).findOrCreate({"Software", "Classes", ".med"});
        f.registry.memory.failStores(RegistryRoot::CurrentUser);
        try {
            f.registration.RegisterFileType(false, programPath);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(failure.text(), "Failed to set data for 'Content Type'");
        }
        QCOMPARE(f.steps, 1);
    }

    void takesOverAnExtensionKeepingItsOtherEntries() {
        Fixture f;
        RegistryHive& user = f.registry.memory.hiveOf(RegistryRoot::CurrentUser);
        RegistryNode& ext = user.findOrCreate(RegistryHive::splitPath("Software\\Classes\\.med"));
        // Another program's default value plus unrelated entries on the extension key;
        // registration replaces the default value and keeps the rest.
        ext.setValue({QString(), RegistryValue::Type::String, "Other.Player", 0});
        ext.setValue({"Extra", RegistryValue::Type::String, "kept", 0});
        ext.childOrCreate("OpenWithProgids");
        f.registration.RegisterFileType(false, programPath);
        QCOMPARE(f.value(RegistryRoot::CurrentUser, "Software\\Classes\\.med"), "Nodrix.Outlinery.med");
        QCOMPARE(f.value(RegistryRoot::CurrentUser, "Software\\Classes\\.med", "Extra"), "kept");
        QVERIFY(user.find(RegistryHive::splitPath("Software\\Classes\\.med\\OpenWithProgids")));
    }

    void desktopFailureIsToldAndTheRegistryStays() {
        Fixture f;
        // The desktop's failure text is shown as the one error, after all nine registry steps, and
        // the registry entries stay.
        f.desktop.failure = QStringLiteral("Cannot write file \"/x/Nodrix.desktop\". Permission denied");
        f.registration.RegisterFileType(false, programPath);
        QCOMPARE(f.prompts.texts(PromptRecord::Kind::Error), QStringList{f.desktop.failure});
        QCOMPARE(f.steps, 9);
        QVERIFY(f.registry.keyExists(RegistryRoot::ClassesRoot, "Nodrix.Outlinery.med"));
    }

    void shortcutAndNotification() {
        Fixture f;
        f.registration.NotifyAssociationsChanged();
        QCOMPARE(f.desktop.notifications, 1);
        CreateDesktopShortcut(f.desktop, programPath, "about", "Outlinery - Nodrix");
        QCOMPARE(f.desktop.shortcuts.size(), 1);
        QCOMPARE(f.desktop.shortcuts.first().target, programPath);
        QCOMPARE(f.desktop.shortcuts.first().name, "Outlinery - Nodrix");
        // With shortcuts failing, CreateDesktopShortcut still shows no prompt.
        f.desktop.shortcutsFail = true;
        CreateDesktopShortcut(f.desktop, programPath, "about", "Outlinery - Nodrix"); // silent
        QVERIFY(f.prompts.requests.isEmpty());
    }
};

// No GUI application object is created for these tests.
QTEST_GUILESS_MAIN(TestShellRegistration)
#include "tst_shell_registration.moc"
