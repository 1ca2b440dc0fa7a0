#include "test_support.h"
#include "win_test.h"

#include "platform/win32/program_file.h"

using namespace win32;
using namespace wintest;

WIN_TEST(programFilePathNamesTheRunningFile) {
    const std::wstring path = programFilePath();
    const std::wstring name = L"\\nodrix_win32_tests.exe";
    CHECK(path.size() > name.size());
    CHECK_EQUAL(path.substr(path.size() - name.size()), name);
    CHECK_EQUAL(path.substr(1, 2), std::wstring(L":\\")); // a full path with its drive
    CHECK(fileExists(path));
}

WIN_TEST(copyOfTheProgramFile) {
    TempFolder folder;
    const std::wstring program = programFilePath();
    const std::string programBytes = readFileBytes(program);
    CHECK(!programBytes.empty());

    // Into an empty folder, then over an older copy, which is replaced without asking.
    const std::wstring copy = folder.file(L"Nodrix.exe");
    for (const char* label : {"new file", "replacing an old copy"}) {
        Row row(label);
        CHECK_EQUAL(copyFileReplacing(program, copy), 0ul);
        CHECK(readFileBytes(copy) == programBytes);
        writeFileBytes(copy, "old copy");
    }

    // Onto itself the copy fails, but the file is still there (the install goes on then).
    writeFileBytes(copy, "installed");
    CHECK(copyFileReplacing(copy, copy) != 0ul);
    CHECK(fileExists(copy));

    // Into a folder that doesn't exist the copy fails and leaves nothing.
    const std::wstring nowhere = folder.file(L"missing\\Nodrix.exe");
    CHECK_EQUAL(copyFileReplacing(program, nowhere), static_cast<unsigned long>(ERROR_PATH_NOT_FOUND));
    CHECK(!fileExists(nowhere));
    CHECK_EQUAL(GetFileAttributesW(folder.file(L"missing").c_str()), INVALID_FILE_ATTRIBUTES);
}
