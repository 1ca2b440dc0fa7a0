/*
 * Exercises the registry logic through MemoryRegistry, which exposes its hives directly and can
 * deny a root or make its stores fail. ClassesRoot is a merged view of Software\Classes in
 * CurrentUser and LocalMachine. Where both have a key, the user's wins. New keys go to the
 * machine's hive unless the user already has the key. Names ignore case but keep the spelling they
 * were created with. Failed reads and writes throw Failure with a message naming the value.
 */
#include "core/failure.h"
#include "memory_registry.h"

#include <QTest>

namespace {

// A class key name; kUserClasses prefixes it when writing straight into a hive.
const QString kMarker = QStringLiteral("Nodrix.Outlinery.med");
const QString kUserClasses = QStringLiteral("Software\\Classes\\");

// Writes straight into the hive, creating each missing path segment and bypassing openKey's deny
// and store checks. The value named "" is the key's default value.
void putKey(MemoryRegistry& registry, RegistryRoot root, const QString& path, const QString& defaultValue) {
    registry.hiveOf(root)
        .findOrCreate(RegistryHive::splitPath(path))
        .setValue({"", RegistryValue::Type::String, defaultValue, 0});
}

} // namespace

// The registry logic shared by the in-memory and the file-backed registry.
class TestHiveRegistry : public QObject {
    Q_OBJECT
private slots:
    // Each row says which hives hold the class key and whose default value ClassesRoot should
    // show; an empty value means no key opens.
    void classesRootMergesUserAndMachine_data() {
        QTest::addColumn<bool>("inUser");
        QTest::addColumn<bool>("inMachine");
        QTest::addColumn<QString>("seen");
        QTest::newRow("user's only") << true << false << "user";
        QTest::newRow("machine's only") << false << true << "machine";
        QTest::newRow("both: the user's wins") << true << true << "user";
        QTest::newRow("neither") << false << false << "";
    }

    void classesRootMergesUserAndMachine() {
        QFETCH(bool, inUser);
        QFETCH(bool, inMachine);
        QFETCH(QString, seen);
        MemoryRegistry registry;
        if (inUser)
            putKey(registry, RegistryRoot::CurrentUser, kUserClasses + kMarker, "user");
        if (inMachine)
            putKey(registry, RegistryRoot::LocalMachine, kUserClasses + kMarker, "machine");
        // The upper-case name with a trailing backslash checks that the lookup ignores case and
        // the trailing separator.
        auto key = registry.openKey(RegistryRoot::ClassesRoot, kMarker.toUpper() + "\\", RegistryAccess::Read,
                                    false);
        // A key found in neither hive gives null, not a throw.
        QCOMPARE(key != nullptr, !seen.isEmpty());
        if (key)
            QCOMPARE(key->readString(""), seen);
    }

    // ".med" already exists in the user's classes, so the write goes there. The marker exists in
    // neither hive, so creating it puts it in the machine's hive.
    void createUnderClassesRootGoesToMachineUnlessUserHasIt() {
        MemoryRegistry registry;
        putKey(registry, RegistryRoot::CurrentUser, kUserClasses + ".med", "old");
        registry.openKey(RegistryRoot::ClassesRoot, ".med", RegistryAccess::AllAccess, true)
            ->writeString("", "new");
        registry.openKey(RegistryRoot::ClassesRoot, kMarker, RegistryAccess::AllAccess, true)
            ->writeString("", "x");
        QCOMPARE(registry.valueText(RegistryRoot::CurrentUser, kUserClasses + ".med", ""),
                 QStringLiteral("new"));
        // isNull tells a missing value apart from an empty one.
        QVERIFY(registry.valueText(RegistryRoot::LocalMachine, kUserClasses + ".med", "").isNull());
        QCOMPARE(registry.valueText(RegistryRoot::LocalMachine, kUserClasses + kMarker, ""),
                 QStringLiteral("x"));
    }

    // The class key exists only in the user's hive and DefaultIcon only in the machine's. Opening
    // the subkey through the merged key still finds the machine's copy. A subkey created through
    // it lands under the user's copy.
    void subkeysOfAClassesRootKeyAreMergedToo() {
        MemoryRegistry registry;
        putKey(registry, RegistryRoot::CurrentUser, kUserClasses + kMarker, "user");
        putKey(registry, RegistryRoot::LocalMachine, kUserClasses + kMarker + "\\DefaultIcon", "icon");
        auto type = registry.openKey(RegistryRoot::ClassesRoot, kMarker, RegistryAccess::AllAccess, false);
        auto icon = type->openSubkey("DefaultIcon\\", RegistryAccess::Read, false);
        QVERIFY(icon);
        QCOMPARE(icon->readString(""), QStringLiteral("icon"));
        type->openSubkey("shell\\open\\command", RegistryAccess::AllAccess, true)->writeString("", "cmd");
        QCOMPARE(registry.valueText(RegistryRoot::CurrentUser,
                                    kUserClasses + kMarker + "\\shell\\open\\command", ""),
                 QStringLiteral("cmd"));
    }

    // With LocalMachine denied, reading an existing key still works, but write access or creation
    // fails there. A ClassesRoot create succeeds only when the user's hive already has the key,
    // and CurrentUser is unaffected.
    void deniedRootIsReadOnly_data() {
        QTest::addColumn<RegistryRoot>("root");
        QTest::addColumn<QString>("path");
        QTest::addColumn<RegistryAccess>("access");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("opens");
        QTest::newRow("read an existing key")
            << RegistryRoot::LocalMachine << "Software\\Existing" << RegistryAccess::Read << false << true;
        QTest::newRow("open it for writing") << RegistryRoot::LocalMachine << "Software\\Existing"
                                             << RegistryAccess::AllAccess << false << false;
        QTest::newRow("create a key")
            << RegistryRoot::LocalMachine << "Software\\New" << RegistryAccess::AllAccess << true << false;
        QTest::newRow("create in classes, not in the user's")
            << RegistryRoot::ClassesRoot << ".med" << RegistryAccess::AllAccess << true << false;
        QTest::newRow("create in classes, in the user's")
            << RegistryRoot::ClassesRoot << kMarker << RegistryAccess::AllAccess << true << true;
        QTest::newRow("the user's root stays writable")
            << RegistryRoot::CurrentUser << "Software\\Nodrix" << RegistryAccess::AllAccess << true << true;
    }

    void deniedRootIsReadOnly() {
        QFETCH(RegistryRoot, root);
        QFETCH(QString, path);
        QFETCH(RegistryAccess, access);
        QFETCH(bool, create);
        QFETCH(bool, opens);
        MemoryRegistry registry;
        putKey(registry, RegistryRoot::LocalMachine, "Software\\Existing", "x");
        putKey(registry, RegistryRoot::CurrentUser, kUserClasses + kMarker, "x");
        registry.deny(RegistryRoot::LocalMachine);
        QCOMPARE(registry.openKey(root, path, access, create) != nullptr, opens);
        // A refused create leaves no partial key behind.
        QCOMPARE(registry.keyExists(RegistryRoot::LocalMachine, "Software\\New"), false);
    }

    // The second write, with a differently cased name, replaces the value instead of adding one,
    // and the first spelling is kept. An upper-case find returns the node with its original name.
    void namesIgnoreCaseAndKeepTheirSpelling() {
        MemoryRegistry registry;
        auto key = registry.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix\\",
                                    RegistryAccess::AllAccess, true);
        key->writeDword("Window-Top", 0xFFFFFFF8u);
        key->writeDword("WINDOW-TOP", 7);
        QVERIFY(registry.keyExists(RegistryRoot::CurrentUser, "SOFTWARE\\Nodrix\\"));
        QCOMPARE(registry.openKey(RegistryRoot::CurrentUser, "software\\NODRIX", RegistryAccess::Read, false)
                     ->readDword("window-top"),
                 7u);
        const RegistryNode* node = registry.hiveOf(RegistryRoot::CurrentUser).find({"SOFTWARE", "NODRIX"});
        QCOMPARE(node->name, QStringLiteral("Nodrix"));
        QCOMPARE(node->values.size(), size_t(1));
        QCOMPARE(node->values.front().name, QStringLiteral("Window-Top"));
    }

    // Each row fails a read in a different way: a missing value, or a value of the wrong type.
    void failedReadsNameTheValue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asDword");
        QTest::newRow("missing value") << "Window-Width" << true;
        QTest::newRow("string read as dword") << "Structure-FontName" << true;
        QTest::newRow("dword read as string") << "Window-Top" << false;
    }

    void failedReadsNameTheValue() {
        QFETCH(QString, name);
        QFETCH(bool, asDword);
        MemoryRegistry registry;
        auto key =
            registry.openKey(RegistryRoot::CurrentUser, "Software\\Nodrix", RegistryAccess::AllAccess, true);
        key->writeString("Structure-FontName", "Tahoma");
        key->writeDword("Window-Top", 0);
        try {
            // The void casts give both branches of the conditional the same type and discard the
            // value read.
            asDword ? void(key->readDword(name)) : void(key->readString(name));
            QFAIL("the read succeeded");
        } catch (const Failure& failure) {
            // The message quotes the value name and gives the key's full path, starting with the
            // root name.
            QVERIFY2(failure.text().contains("'" + name + "'"), qPrintable(failure.text()));
            QVERIFY2(failure.text().contains("HKEY_CURRENT_USER\\Software\\Nodrix"),
                     qPrintable(failure.text()));
        }
    }

    // Writes fail in two ways: the root's store fails, or the key was opened only for reading.
    void failedWritesChangeNothing_data() {
        QTest::addColumn<bool>("readOnlyKey");
        QTest::newRow("store fails") << false;
        QTest::newRow("key opened for reading") << true;
    }

    void failedWritesChangeNothing() {
        QFETCH(bool, readOnlyKey);
        MemoryRegistry registry;
        putKey(registry, RegistryRoot::LocalMachine, "Software\\App", "old");
        auto key = registry.openKey(RegistryRoot::LocalMachine, "Software\\App",
                                    readOnlyKey ? RegistryAccess::Read : RegistryAccess::AllAccess, false);
        // Store failures are turned on only for the writable key, so each row fails for a single
        // reason.
        registry.failStores(RegistryRoot::LocalMachine, !readOnlyKey);
        // The default value name "" yields "Failed to set data for ''".
        for (const QString name : {"", "Path"}) {
            try {
                key->writeString(name, "new");
                QFAIL("the write succeeded");
            } catch (const Failure& failure) {
                QCOMPARE(failure.text(), QStringLiteral("Failed to set data for '%1'").arg(name));
            }
        }
        // The old value is still read back, so a failed write leaves the in-memory hive unchanged
        // as well as the store.
        QCOMPARE(key->readString(""), QStringLiteral("old"));
        QVERIFY(!key->hasValue("Path"));
        // Creating a subkey fails the same way and returns null.
        QVERIFY(!key->openSubkey("Sub", RegistryAccess::AllAccess, true));
        QVERIFY(!registry.keyExists(RegistryRoot::LocalMachine, "Software\\App\\Sub"));
    }
};

QTEST_APPLESS_MAIN(TestHiveRegistry)
#include "tst_hive_registry.moc"
