/*
 * Turns a "Description|patterns" filter string into Qt name filters by walking the '|' parts in
 * pairs: "Med Files|*.med|All Files|*.*" yields "Med Files (*.med)" and "All Files (*)".
 */
#include "platform/file_filter.h"

QStringList toQtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList nameFilters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns =
            i + 1 < parts.size() ? parts[i + 1].split(u';', Qt::SkipEmptyParts) : QStringList();
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*"); // on Windows *.* also matches names without a dot
        }
        patterns.removeAll(QString());
        // A pair with neither part, as from a trailing '|' in "A|*.a|", is left out.
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        nameFilters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return nameFilters;
}

QString toQtFilter(const QString& filter) {
    return toQtNameFilters(filter).join(QStringLiteral(";;"));
}
