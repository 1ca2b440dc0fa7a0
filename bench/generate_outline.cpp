// med_generate <nodes> <file.med> [seed]: writes a generated outline of <nodes> nodes.
#include "outline_generator.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // ok is false with fewer than two arguments or with a node count that does not parse. The seed
    // defaults to 1, and a seed that does not parse becomes 0. Usage errors exit 2, write failures
    // 1.
    bool ok = args.size() >= 3;
    const qint64 nodes = ok ? args[1].toLongLong(&ok) : 0;
    const quint64 seed = args.size() > 3 ? args[3].toULongLong() : 1;
    if (!ok || nodes < 0) {
        std::fprintf(stderr, "usage: med_generate <nodes> <file.med> [seed]\n");
        return 2;
    }
    if (!writeGeneratedMed(nodes, args[2], seed)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
