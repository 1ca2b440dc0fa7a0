/*
 * Checks the Win32 Registry wrapper against the real registry under
 * HKEY_CURRENT_USER\Software\Nodrix, and under the machine root when access is refused. Tests
 * write and read through Registry and RegistryKey and check the stored types and bytes with the
 * raw helpers, or seed raw values of odd shapes and read them through the wrapper. Failures
 * surface as Win32Error messages that name the value and the full key, or as an empty optional
 * plus lastStatus() when a key can't be opened. Each test deletes its keys first, so no run
 * depends on an earlier one.
 */
#include "test_support.h"
#include "win_test.h"

#include "platform/win32/registry.h"
#include "platform/win32/win32_error.h"

#include <cstdint>

using namespace win32;
using namespace wintest;

namespace {

const std::wstring kSettingsKey = L"Software\\Nodrix";

// The settings key's twelve values with their types; negative numbers keep their 32 bits.
struct SettingsValue {
    const wchar_t* name;
    DWORD type;
    const wchar_t* text;
    std::int32_t number;
};
const SettingsValue kSettingsValues[] = {
    {L"Structure-FontName", REG_SZ, L"Tahoma", 0},
    {L"Structure-FontSize", REG_DWORD, nullptr, 12},
    {L"Structure-FontColor", REG_DWORD, nullptr, -16777208}, // system colour: window text
    {L"Structure-Color", REG_DWORD, nullptr, -16777211},     // system colour: window background
    {L"Preview-FontName", REG_SZ, L"Courier New \u00e9\u4e2d", 0},
    {L"Preview-FontSize", REG_DWORD, nullptr, 14},
    {L"Preview-FontColor", REG_DWORD, nullptr, 0x0000FF},
    {L"Preview-Color", REG_DWORD, nullptr, 0xFFFFFF},
    {L"Window-Top", REG_DWORD, nullptr, 0},
    {L"Window-Left", REG_DWORD, nullptr, -8},
    {L"Window-Height", REG_DWORD, nullptr, 445},
    {L"Window-Width", REG_DWORD, nullptr, 366},
};

// Gives the message of the Win32Error the action throws, or "no error" when it throws none, so a
// CHECK_EQUAL mismatch shows which case happened. Other exception types pass through.
std::string errorOf(const auto& action) {
    try {
        action();
    } catch (const Win32Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

WIN_TEST(settingsValuesRoundTripWithTheirTypes) {
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
    Registry registry;
    // The key was deleted above, so it must not be found before it is created.
    CHECK(!registry.keyExists(RegistryRoot::CurrentUser, L"SOFTWARE\\Nodrix\\"));
    {
        // Create is true here, so the key is made; the trailing backslash still names
        // Software\Nodrix.
        auto key = registry.openKey(RegistryRoot::CurrentUser, L"Software\\Nodrix\\",
                                    RegistryAccess::AllAccess, true);
        CHECK(key.has_value());
        for (const SettingsValue& value : kSettingsValues) {
            if (value.type == REG_SZ)
                key->writeString(value.name, value.text);
            else
                key->writeDword(value.name, static_cast<DWORD>(value.number));
        }
    }
    // The existence test spells the key in capitals; the registry ignores case.
    CHECK(registry.keyExists(RegistryRoot::CurrentUser, L"SOFTWARE\\Nodrix\\"));
    auto key =
        registry.openKey(RegistryRoot::CurrentUser, L"Software\\Nodrix\\", RegistryAccess::Read, false);
    CHECK(key.has_value());
    for (const SettingsValue& value : kSettingsValues) {
        Row row(toUtf8(value.name));
        // Read with the raw helper rather than through the wrapper, so the stored type and bytes
        // are checked on their own.
        const RawValue stored = rawValue(HKEY_CURRENT_USER, kSettingsKey, value.name);
        CHECK_EQUAL(stored.type, value.type);
        if (value.type == REG_SZ) {
            // Stored with its terminating NUL, as other readers of REG_SZ expect.
            CHECK_EQUAL(stored.bytes.size(), (std::wstring(value.text).size() + 1) * sizeof(wchar_t));
            CHECK_EQUAL(key->readString(value.name), std::wstring(value.text));
        } else {
            CHECK_EQUAL(stored.number(), static_cast<DWORD>(value.number));
            // Reading back and casting to 32 signed bits restores the negative rows, for example
            // 0xFFFFFFF8 becomes -8.
            CHECK_EQUAL(static_cast<std::int32_t>(key->readDword(value.name)), value.number);
        }
    }
    // -16777211 is -0x1000000 + 5, whose 32-bit pattern is 0xFF000005.
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kSettingsKey, L"Structure-Color").number(), DWORD(0xFF000005));
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kSettingsKey, L"Window-Left").number(), DWORD(0xFFFFFFF8));
}

WIN_TEST(missingAndMistypedValuesAreErrorsNamingTheValue) {
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
    // Seeds one well-formed value of each type and two malformed numbers; Window-Width and
    // Preview-FontName stay absent.
    const DWORD number = 10;
    const WORD shortNumber = 10;
    const wchar_t text[] = L"Tahoma";
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"Structure-FontName", REG_SZ, text, sizeof text);
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"Structure-FontSize", REG_DWORD, &number, sizeof number);
    // Four bytes, but typed REG_BINARY: the type is checked, not just the size.
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"Preview-FontSize", REG_BINARY, &number, sizeof number);
    // Typed REG_DWORD, but only two bytes long.
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"Preview-Color", REG_DWORD, &shortNumber,
                sizeof shortNumber);

    Registry registry;
    auto key = registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::Read, false);
    CHECK(key.has_value());
    // The messages name the key by its root's full name and its path.
    const std::string where = "HKEY_CURRENT_USER\\Software\\Nodrix";
    struct Case {
        const char* label;
        std::string error;
        std::string expected;
    };
    // errorOf runs each read while the array is built, so every error is collected before the loop
    // checks them.
    const Case cases[] = {
        {"missing number", errorOf([&] { key->readDword(L"Window-Width"); }),
         "The registry value 'Window-Width' is missing under " + where + "."},
        {"missing string", errorOf([&] { key->readString(L"Preview-FontName"); }),
         "The registry value 'Preview-FontName' is missing under " + where + "."},
        {"string read as number", errorOf([&] { key->readDword(L"Structure-FontName"); }),
         "The registry value 'Structure-FontName' under " + where + " is not a number."},
        {"number read as string", errorOf([&] { key->readString(L"Structure-FontSize"); }),
         "The registry value 'Structure-FontSize' under " + where + " is not a string."},
        {"binary read as number", errorOf([&] { key->readDword(L"Preview-FontSize"); }),
         "The registry value 'Preview-FontSize' under " + where + " is not a number."},
        {"two-byte number", errorOf([&] { key->readDword(L"Preview-Color"); }),
         "The registry value 'Preview-Color' under " + where + " is not a number."},
    };
    for (const Case& test : cases) {
        Row row(test.label);
        CHECK_EQUAL(test.error, test.expected);
    }
    // hasValue only reports whether a value exists, whatever its type.
    CHECK(key->hasValue(L"Structure-FontName"));
    CHECK(!key->hasValue(L"Window-Width"));
}

WIN_TEST(stringsWrittenByOtherProgramsReadUpToTheirEnd) {
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
    // Seeded shapes: no terminating NUL, a NUL inside the data, an odd byte count, zero bytes, and
    // an expandable string.
    const wchar_t unterminated[] = {L'A', L'r', L'i', L'a', L'l'};
    const wchar_t embedded[] = L"Arial\0Black";
    const wchar_t odd[] = L"Arial";
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"unterminated", REG_SZ, unterminated, sizeof unterminated);
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"embedded", REG_SZ, embedded, sizeof embedded);
    // 5 wchar_t plus one stray byte, 11 bytes in all; the odd byte is dropped and "Arial" is read.
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"odd", REG_SZ, odd, 5 * sizeof(wchar_t) + 1);
    // Zero bytes of data read as an empty string.
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"empty", REG_SZ, nullptr, 0);
    // REG_EXPAND_SZ is read as a string as it is stored, with %TEMP% not expanded.
    rawSetValue(HKEY_CURRENT_USER, kSettingsKey, L"expandable", REG_EXPAND_SZ, L"%TEMP%",
                7 * sizeof(wchar_t));

    Registry registry;
    auto key = registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::Read, false);
    CHECK(key.has_value());
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"unterminated", L"Arial"}, {L"embedded", L"Arial"}, {L"odd", L"Arial"}, {L"empty", L""},
        {L"expandable", L"%TEMP%"},
    };
    for (const auto& [name, expected] : cases) {
        Row row(toUtf8(name));
        CHECK_EQUAL(key->readString(name), std::wstring(expected));
    }
}

WIN_TEST(keysAreOpenedWithTheirAccessAndCreatedOnlyWhenAsked) {
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
    Registry registry;
    // Without create, a missing key gives an empty optional, and lastStatus() keeps the system's
    // status.
    CHECK(!registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::AllAccess, false));
    CHECK(registry.lastStatus() == ERROR_FILE_NOT_FOUND);
    CHECK(!rawKeyExists(HKEY_CURRENT_USER, kSettingsKey)); // an open without create leaves no trace

    // Leading and trailing backslashes and letter case name the same key.
    CHECK(registry.openKey(RegistryRoot::CurrentUser, L"\\software\\NODRIX\\", RegistryAccess::AllAccess,
                           true));
    // Created under its plain name, despite the surrounding backslashes and other letter case.
    CHECK(rawKeyExists(HKEY_CURRENT_USER, kSettingsKey));
    auto readOnly = registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::Read, false);
    CHECK(readOnly.has_value());
    // where() joins the root's full name to the path, without the trailing backslash.
    CHECK_EQUAL(readOnly->where(), std::wstring(L"HKEY_CURRENT_USER\\Software\\Nodrix"));

    // A key opened for reading neither takes values nor creates subkeys.
    CHECK_EQUAL(errorOf([&] { readOnly->writeDword(L"Window-Top", 1); }),
                std::string("Failed to set data for 'Window-Top'"));
    // The failed write left no value behind.
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kSettingsKey, L"Window-Top").type, DWORD(REG_NONE));
    // With create asked but only read access on the parent, no subkey is opened or made.
    CHECK(!readOnly->openSubkey(L"Sub", RegistryAccess::AllAccess, true));
    CHECK(!rawKeyExists(HKEY_CURRENT_USER, kSettingsKey + L"\\Sub"));

    // A subkey opens below its parent; a key moved from keeps working in its new owner.
    auto parent = registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::AllAccess, false);
    // The trailing backslash is dropped from where() below.
    auto child = parent->openSubkey(L"Sub\\", RegistryAccess::AllAccess, true);
    CHECK(child.has_value());
    CHECK_EQUAL(child->where(), std::wstring(L"HKEY_CURRENT_USER\\Software\\Nodrix\\Sub"));
    // Moved out of the optional; the new owner's writes reach the same key.
    RegistryKey moved = std::move(*child);
    moved.writeString(L"", L"default");
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kSettingsKey + L"\\Sub", L"").text(), std::wstring(L"default"));
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
}

WIN_TEST(accessDeniedThroughTheSeam) {
    // Same path as the settings key, but under the machine root.
    const std::wstring machineKey = L"Software\\Nodrix";
    deleteKeyTree(HKEY_LOCAL_MACHINE, machineKey);
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
    const DWORD number = 7;
    // Seeded raw, past the restricted api, so the test can show that reading still works under the
    // denied root.
    rawSetValue(HKEY_LOCAL_MACHINE, machineKey, L"Existing", REG_DWORD, &number, sizeof number);

    RestrictedRegistryApi api;
    api.deniedRoots = {HKEY_LOCAL_MACHINE};
    Registry registry(api);
    // Under the denied root: reading works, creating and opening for writing are refused.
    CHECK(!registry.openKey(RegistryRoot::LocalMachine, machineKey + L"\\New", RegistryAccess::AllAccess,
                            true));
    // The refusal is kept as the status; nothing is created.
    CHECK(registry.lastStatus() == ERROR_ACCESS_DENIED);
    // An existing key is also refused when opened for writing.
    CHECK(!registry.openKey(RegistryRoot::LocalMachine, machineKey, RegistryAccess::AllAccess, false));
    CHECK(!rawKeyExists(HKEY_LOCAL_MACHINE, machineKey + L"\\New"));
    auto readable = registry.openKey(RegistryRoot::LocalMachine, machineKey, RegistryAccess::Read, false);
    CHECK(readable.has_value());
    CHECK_EQUAL(readable->readDword(L"Existing"), number);
    // A key opened for reading can't create subkeys under the denied root either.
    CHECK(!readable->openSubkey(L"Deeper", RegistryAccess::AllAccess, true));

    // The user's root is not affected.
    CHECK(registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::AllAccess, true));

    // A value that can't be stored is an error naming it; the default value has an empty name.
    api.failingWrites = true;
    // failingWrites was set on the api after the registry was built; the checks below rely on the
    // registry seeing that change.
    auto userKey =
        registry.openKey(RegistryRoot::CurrentUser, kSettingsKey, RegistryAccess::AllAccess, false);
    CHECK_EQUAL(errorOf([&] { userKey->writeString(L"Structure-FontName", L"Arial"); }),
                std::string("Failed to set data for 'Structure-FontName'"));
    CHECK_EQUAL(errorOf([&] { userKey->writeString(L"", L"x"); }), std::string("Failed to set data for ''"));
    // The failed write stored no value.
    CHECK_EQUAL(rawValue(HKEY_CURRENT_USER, kSettingsKey, L"Structure-FontName").type, DWORD(REG_NONE));
    deleteKeyTree(HKEY_LOCAL_MACHINE, machineKey);
    deleteKeyTree(HKEY_CURRENT_USER, kSettingsKey);
}
