/*
 * Gives a new document's caption title and a path's file-name part.
 */
#include "core/document_state.h"

#include <QDir>

QString newFileTitle() {
    return QStringLiteral("New Med File");
}

qsizetype fileNameStart(const QString& path) {
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype lastNative = path.lastIndexOf(QDir::separator());
    // Without a separator both searches give -1, so the name starts at 0; "/a/b.med" gives 3.
    return qMax(lastSlash, lastNative) + 1;
}

QString FileTitleOf(const QString& path) {
    return path.mid(fileNameStart(path));
}
