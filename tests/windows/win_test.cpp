/*
 * Keeps the list of tests that WIN_TEST adds during static initialization, runs them in that order
 * and reports each as it finishes. fail builds the message from file, line and the current Row
 * label, then throws CheckFailure, which runAll catches to end only that test. main runs nothing
 * unless the process is under Wine.
 */
#include "win_test.h"

#include "platform/win32/win32_error.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <vector>

namespace wintest {

namespace {

struct TestCase {
    const char* name;
    void (*run)();
};

// A function-local static is built on first use, so registrations from other files' static
// initializers find it ready whatever their order.
std::vector<TestCase>& tests() {
    static std::vector<TestCase> all;
    return all;
}

std::string& currentRow() {
    static std::string row;
    return row;
}

} // namespace

bool registerTest(const char* name, void (*run)()) {
    tests().push_back({name, run});
    return true;
}

// Keeping the previous label lets rows nest; the destructor restores it, including while a failure
// unwinds.
Row::Row(std::string label) : m_previous(currentRow()) {
    currentRow() = std::move(label);
}

Row::~Row() {
    currentRow() = m_previous;
}

std::string describe(const std::wstring& text) {
    return '"' + win32::toUtf8(text) + '"';
}

std::string describe(const std::string& text) {
    return '"' + text + '"';
}

std::string describe(const char* text) {
    return describe(std::string(text));
}

std::string describe(const wchar_t* text) {
    return describe(std::wstring(text));
}

void fail(const char* file, int line, const std::string& message) {
    std::string where = std::string(file) + ":" + std::to_string(line);
    if (!currentRow().empty())
        where += " [" + currentRow() + "]";
    throw CheckFailure(where + ": " + message);
}

int runAll() {
    int passed = 0;
    int failed = 0;
    for (const TestCase& test : tests()) {
        std::string failure;
        try {
            test.run();
        } catch (const CheckFailure& check) {
            failure = check.what();
        } catch (const std::exception& error) {
            failure = std::string("unexpected exception: ") + error.what();
        } catch (...) {
            failure = "unexpected exception";
        }
        // Clears the row label so it can't appear in the next test's messages.
        currentRow().clear();
        if (failure.empty()) {
            ++passed;
            std::printf("PASS   %s\n", test.name);
        } else {
            ++failed;
            std::printf("FAIL!  %s: %s\n", test.name, failure.c_str());
        }
        std::fflush(stdout);
    }
    std::printf("Windows: %d passed, %d failed\n", passed, failed);
    // Exit code 1 when any test failed, 0 otherwise.
    return failed == 0 ? 0 : 1;
}

} // namespace wintest

namespace {

bool runningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Only Wine's ntdll exports this function, so its presence identifies Wine.
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

int main() {
    // The tests rewrite the program's registry keys and desktop shortcut: they belong in the
    // throw-away Wine prefix that scripts/windows_tests.sh makes, never on somebody's Windows.
    if (!runningUnderWine()) {
        std::printf("These tests change the Nodrix registry entries and desktop shortcut; run them under "
                    "Wine with scripts/windows_tests.sh.\n");
        // A code distinct from 1, so a refusal to run isn't mistaken for failed tests.
        return 2;
    }
    return wintest::runAll();
}
