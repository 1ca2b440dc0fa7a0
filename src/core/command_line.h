#pragma once

#include <QString>
#include <QStringList>

// The outline file named on the command line: the first argument after the program's name, empty
// when there is none. The program has no options, so an argument that begins with a dash is a file
// name like any other; a first argument "--" only ends the options, as on any command line, and
// the file is the argument after it. Further arguments are ignored.
QString commandLineFile(const QStringList& arguments);
