/*
 * The installed program's file name, with an .exe extension only on Windows.
 */
#include "platform/program_file_name.h"

QString expectedProgramFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Nodrix.exe");
#else
    return QStringLiteral("Nodrix");
#endif
}
