/*
 * Runs the Win32 shell registration against the real registry. registerAppPath writes the App
 * Paths key under the machine root, and registerFileType writes the extension and file-type keys
 * under the chosen root. Each call returns nothing on success, or the RegistrationKey it could not
 * create. Each test removes the registration before and after it runs. A RestrictedRegistryApi
 * passed to Registry refuses roots or single keys, or makes value writes fail, and Counter counts
 * the progress steps taken.
 */
#include "test_support.h"
#include "win_test.h"

#include "platform/win32/shell_registration.h"
#include "platform/win32/win32_error.h"

using namespace win32;
using namespace wintest;

namespace {

// App Paths is only ever written under the machine root, so removeRegistration deletes it there
// alone.
const std::wstring kAppPathKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Nodrix.exe";
const std::wstring kExtensionKey = L"Software\\Classes\\.med";
const std::wstring kFileTypeKey = L"Software\\Classes\\Nodrix.Outlinery.med";

// Deletes every key the tests write, under both roots for the class keys. It is also called when
// nothing is registered, so each test starts clean.
void removeRegistration() {
    deleteKeyTree(HKEY_LOCAL_MACHINE, kAppPathKey);
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        deleteKeyTree(root, kExtensionKey);
        deleteKeyTree(root, kFileTypeKey);
    }
}

struct Entry {
    std::wstring key;
    std::wstring name;
    std::wstring data;
};

// Every entry a complete registration writes, as the shell reads them.
std::vector<Entry> fileTypeEntries(const std::wstring& programPath) {
    // Empty names are default values. The open command names the program by file name only, while
    // DefaultIcon holds the full path with ",1" in the shell's path,index form, so DefaultIcon is
    // the only entry that changes with the install folder.
    return {
        {kExtensionKey, L"Content Type", L"text/NodrixOutlinery"},
        {kExtensionKey, L"PerceivedType", L"Text"},
        {kExtensionKey, L"", L"Nodrix.Outlinery.med"},
        {kExtensionKey + L"\\ShellNew", L"ItemName", L"Nodrix Outlinery"},
        {kFileTypeKey, L"", L"Nodrix Outlinery"},
        {kFileTypeKey + L"\\shell\\open\\command", L"", L"\"Nodrix.exe\" \"%1\""},
        {kFileTypeKey + L"\\DefaultIcon", L"", programPath + L",1"},
    };
}

// Each entry gets its own Row label, so a failure names its key and value; each value must be
// REG_SZ with exactly the listed text.
void checkEntries(HKEY root, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        Row row(toUtf8(entry.key + L" : " + entry.name));
        const RawValue value = rawValue(root, entry.key, entry.name);
        CHECK_EQUAL(value.type, DWORD(REG_SZ));
        CHECK_EQUAL(value.text(), entry.data);
    }
}

// step() captures this, so the Counter must outlive any registration call it is handed to.
struct Counter {
    int steps = 0;
    ProgressStep step() {
        return [this] { ++steps; };
    }
};

const std::wstring kFolder = L"C:\\Program Files\\Nodrix\\";
const std::wstring kProgram = L"C:\\Program Files\\Nodrix\\Nodrix.exe";

} // namespace

WIN_TEST(completeRegistrationForAllUsersAndForTheCurrentUser) {
    struct Case {
        const char* label;
        RegistryRoot root;
        HKEY handle;
        HKEY other;
    };
    // `handle` is the root the file type is written to; `other` must stay free of it.
    const Case cases[] = {
        {"all users", RegistryRoot::LocalMachine, HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER},
        {"current user", RegistryRoot::CurrentUser, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE},
    };
    for (const Case& test : cases) {
        Row row(test.label);
        // Cleared for every row, so the second row cannot pass on keys the first one wrote.
        removeRegistration();
        Registry registry;
        Counter appPath;
        Counter fileType;
        // A false result means every key was created.
        CHECK(!registerAppPath(registry, kFolder, kProgram, appPath.step()));
        CHECK(!registerFileType(registry, test.root, kProgram, fileType.step()));
        notifyAssociationsChanged();
        // Two steps for App Paths, matching its two values; nine for the file type.
        CHECK_EQUAL(appPath.steps, 2);
        CHECK_EQUAL(fileType.steps, 9);

        // App Paths always goes to the machine, whatever the choice.
        checkEntries(HKEY_LOCAL_MACHINE, {{kAppPathKey, L"Path", kFolder}, {kAppPathKey, L"", kProgram}});
        checkEntries(test.handle, fileTypeEntries(kProgram));
        // "shell" and "open" are keys only; nothing lands under the other root.
        for (const std::wstring& key : {kFileTypeKey + L"\\shell", kFileTypeKey + L"\\shell\\open"}) {
            CHECK(rawKeyExists(test.handle, key));
            // A key with no default value reads back as REG_NONE, as used again further below.
            CHECK_EQUAL(rawValue(test.handle, key, L"").type, DWORD(REG_NONE));
        }
        CHECK(!rawKeyExists(test.other, kFileTypeKey));
        CHECK(!rawKeyExists(test.other, kExtensionKey));
    }
    // The machine's classes show under HKEY_CLASSES_ROOT: the marker a later start looks for.
    removeRegistration();
    Registry registry;
    CHECK(!registry.keyExists(RegistryRoot::ClassesRoot, L"Nodrix.Outlinery.med"));
    // An empty progress step is accepted where no counting is wanted.
    registerFileType(registry, RegistryRoot::LocalMachine, kProgram, {});
    CHECK(registry.keyExists(RegistryRoot::ClassesRoot, L"Nodrix.Outlinery.med"));
    removeRegistration();
}

WIN_TEST(registrationKeepsWhatOtherProgramsRegistered) {
    removeRegistration();
    const wchar_t other[] = L"Other.med";
    const wchar_t progIds[] = L"";
    // sizeof counts the terminating NUL: "Other.med" is 9 characters plus 1, so 10 wchar_t, which
    // is 20 bytes.
    rawSetValue(HKEY_CURRENT_USER, kExtensionKey, L"", REG_SZ, other, sizeof other);
    rawSetValue(HKEY_CURRENT_USER, kExtensionKey, L"Extra", REG_SZ, other, sizeof other);
    rawSetValue(HKEY_CURRENT_USER, kExtensionKey + L"\\OpenWithProgids", L"Other.med", REG_SZ, progIds,
                sizeof progIds);

    Registry registry;
    CHECK(!registerFileType(registry, RegistryRoot::CurrentUser, kProgram, {}));
    // Only the default value is taken over; the other program's Extra value and its
    // OpenWithProgids key are left alone.
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kExtensionKey, L"").text(),
                std::wstring(L"Nodrix.Outlinery.med"));
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kExtensionKey, L"Extra").text(), std::wstring(other));
    CHECK(rawKeyExists(HKEY_CURRENT_USER, kExtensionKey + L"\\OpenWithProgids"));

    // A second install into another folder names the new copy; the open command stays the same.
    const std::wstring folder = L"D:\\Apps\\Nodrix\\";
    const std::wstring program = folder + L"Nodrix.exe";
    // Registering again overwrites both App Paths values with the new folder and program.
    CHECK(!registerAppPath(registry, folder, program, {}));
    CHECK(!registerFileType(registry, RegistryRoot::CurrentUser, program, {}));
    checkEntries(HKEY_LOCAL_MACHINE, {{kAppPathKey, L"Path", folder}, {kAppPathKey, L"", program}});
    checkEntries(HKEY_CURRENT_USER, fileTypeEntries(program));
    removeRegistration();
}

WIN_TEST(machineRegistrationWithoutAdministratorRights) {
    removeRegistration();
    RestrictedRegistryApi api;
    // Under the denied root, keys can still be read but not created or opened for writing.
    api.deniedRoots = {HKEY_LOCAL_MACHINE};
    Registry registry(api);
    Counter appPath;
    Counter machineType;
    Counter userType;
    // Both calls fail before any progress step, each returning the first key it needed under the
    // machine root.
    CHECK(registerAppPath(registry, kFolder, kProgram, appPath.step()) == RegistrationKey::AppPath);
    CHECK(registerFileType(registry, RegistryRoot::LocalMachine, kProgram, machineType.step()) ==
          RegistrationKey::Extension);
    CHECK_EQUAL(appPath.steps, 0);
    CHECK_EQUAL(machineType.steps, 0);
    CHECK(!rawKeyExists(HKEY_LOCAL_MACHINE, kAppPathKey));
    CHECK(!rawKeyExists(HKEY_LOCAL_MACHINE, kExtensionKey));

    // The user's own classes can still be registered.
    CHECK(!registerFileType(registry, RegistryRoot::CurrentUser, kProgram, userType.step()));
    CHECK_EQUAL(userType.steps, 9);
    checkEntries(HKEY_CURRENT_USER, fileTypeEntries(kProgram));
    removeRegistration();
}

WIN_TEST(registrationStopsAtTheFirstKeyThatCantBeCreated) {
    struct Case {
        const wchar_t* deniedKey;
        RegistrationKey failed;
        int steps;
        bool fileTypeKeyWritten;
    };
    // For each refused key: the key reported, the progress steps taken before the failure, and
    // whether the file type's default value was already written.
    const Case cases[] = {
        {L".med", RegistrationKey::Extension, 0, false},
        {L"shellnew", RegistrationKey::ShellNew, 2, false},
        {L"nodrix.outlinery.med", RegistrationKey::FileType, 3, false},
        {L"shell", RegistrationKey::Shell, 4, true},
        {L"open", RegistrationKey::Open, 5, true},
        {L"command", RegistrationKey::Command, 6, true},
        {L"defaulticon", RegistrationKey::DefaultIcon, 8, true},
    };
    for (const Case& test : cases) {
        Row row(toUtf8(test.deniedKey));
        removeRegistration();
        RestrictedRegistryApi api;
        api.deniedKeys = {test.deniedKey};
        Registry registry(api);
        Counter counter;
        const auto failed = registerFileType(registry, RegistryRoot::CurrentUser, kProgram, counter.step());
        CHECK(failed == test.failed);
        CHECK_EQUAL(counter.steps, test.steps);
        // What was written before the failure stays.
        CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kFileTypeKey, L"").type,
                    DWORD(test.fileTypeKeyWritten ? REG_SZ : REG_NONE));
        // No row reaches the DefaultIcon value; even refusing that key itself stops before its
        // value.
        CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kFileTypeKey + L"\\DefaultIcon", L"").type, DWORD(REG_NONE));
    }
    removeRegistration();
}

WIN_TEST(aValueThatCantBeWrittenEndsTheRegistrationWithAnError) {
    removeRegistration();
    RestrictedRegistryApi api;
    // The keys can be created, but every value write fails.
    api.failingWrites = true;
    Registry registry(api);
    std::string error;
    try {
        registerAppPath(registry, kFolder, kProgram, {});
    } catch (const Win32Error& failure) {
        error = failure.what();
    }
    // The error names the first value each function writes.
    CHECK_EQUAL(error, std::string("Failed to set data for 'Path'"));
    error.clear();
    try {
        registerFileType(registry, RegistryRoot::CurrentUser, kProgram, {});
    } catch (const Win32Error& failure) {
        error = failure.what();
    }
    CHECK_EQUAL(error, std::string("Failed to set data for 'Content Type'"));
    removeRegistration();
}
