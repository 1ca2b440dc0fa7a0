#pragma once

#include <QStringList>

// The program's command line, its own name first, as the system passed it. Call it once the
// application object exists. The application object is given the program's name alone, so that Qt
// takes none of the program's arguments as options of its own ("-reverse", "-style").
QStringList programArguments(int argc, char* argv[]);
