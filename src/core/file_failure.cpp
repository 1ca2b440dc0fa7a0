/*
 * Builds a Failure naming the action, the absolute native path, then the reason.
 */
#include "core/file_failure.h"

#include <QDir>
#include <QFileInfo>

QString fullPathForMessage(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

Failure fileFailure(const QString& action, const QString& path, const QString& reason) {
    QString text = QStringLiteral("%1 \"%2\".").arg(action, fullPathForMessage(path));
    // An empty reason leaves the text ending at the quoted path's period.
    if (!reason.isEmpty())
        text += u' ' + reason;
    return Failure(text);
}
