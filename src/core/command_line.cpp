/*
 * Picks the file argument, skipping a leading "--": ["prog", "--", "a.med"] gives "a.med".
 */
#include "core/command_line.h"

QString commandLineFile(const QStringList& arguments) {
    qsizetype first = 1;
    if (arguments.size() > first && arguments.at(first) == QStringLiteral("--"))
        ++first;
    return arguments.size() > first ? arguments.at(first) : QString();
}
