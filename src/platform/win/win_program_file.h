#pragma once

#include "platform/system_services.h"

// The running program file as Windows names it: a full path with backslashes, the form the
// registry entries and the shortcut of an install hand to the shell.
class WinProgramFile : public ProgramFile {
public:
    QString filePath() const override;
};
