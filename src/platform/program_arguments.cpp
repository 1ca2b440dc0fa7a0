#include "platform/program_arguments.h"

#include <QCoreApplication>

QStringList programArguments(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // Qt reads the wide command line itself, which keeps every file name intact; with the name
    // alone in the application object's argv it removes nothing from it.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
#endif
}
