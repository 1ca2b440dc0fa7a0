/*
 * Returns the Win32 layer's full program path as a QString.
 */
#include "platform/win/win_program_file.h"

#include "platform/win32/program_file.h"

QString WinProgramFile::filePath() const {
    return QString::fromStdWString(win32::programFilePath());
}
