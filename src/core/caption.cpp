#include "core/caption.h"

QString captionText(const QString& fileTitle, const ChangeCounters& counters, qint64 nodeCount) {
    // Each number stands right before its label; "mov" is the only label without a trailing blank.
    // Plain concatenation: a file title may hold '%' and must not be taken for a placeholder.
    return fileTitle + QLatin1String(" - ") + QString::number(counters.Total) + QLatin1String("ch : ") +
           QString::number(counters.Inserted) + QLatin1String("ins ") + QString::number(counters.Renamed) +
           QLatin1String("ren ") + QString::number(counters.Deleted) + QLatin1String("del ") +
           QString::number(counters.Moved) + QLatin1String("mov - ") + QString::number(nodeCount) +
           QLatin1String(" Nodes");
}
