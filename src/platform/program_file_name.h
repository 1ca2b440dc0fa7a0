#pragma once

#include <QString>

// The file name the program is installed under and registered with the shell:
// "Nodrix.exe" on Windows, "Nodrix" elsewhere.
QString expectedProgramFileName();
