#pragma once

// A small runner for the console tests of the Win32 layer, which has no Qt to lean on.
// WIN_TEST(name) { ... } defines a test; CHECK and CHECK_EQUAL stop it at the first failure.
// A table's rows are checked in a loop under `Row row("label");`, so a failure names its row.

#include <sstream>
#include <stdexcept>
#include <string>

namespace wintest {

struct CheckFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool registerTest(const char* name, void (*run)());
int runAll();

// Names the table row being checked, for the failure message.
class Row {
public:
    explicit Row(std::string label);
    ~Row();

private:
    std::string m_previous;
};

std::string describe(const std::wstring& text);
std::string describe(const std::string& text);
std::string describe(const char* text);
std::string describe(const wchar_t* text);
template <typename T> std::string describe(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

[[noreturn]] void fail(const char* file, int line, const std::string& message);

template <typename A, typename B>
void checkEqual(const A& actual, const B& expected, const char* expression, const char* file, int line) {
    if (!(actual == expected))
        fail(file, line,
             std::string(expression) + ": got " + describe(actual) + ", expected " + describe(expected));
}

} // namespace wintest

#define WIN_TEST(name)                                                                                       \
    static void name();                                                                                      \
    [[maybe_unused]] static const bool name##Registered = wintest::registerTest(#name, name);                \
    static void name()

#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            wintest::fail(__FILE__, __LINE__, "CHECK(" #condition ")");                                      \
    } while (false)

#define CHECK_EQUAL(actual, expected) wintest::checkEqual((actual), (expected), #actual, __FILE__, __LINE__)
