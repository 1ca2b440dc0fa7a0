/*
 * Streams the file in 1 MiB chunks into a QSaveFile, which replaces the target only on commit().
 */
#include "core/program_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool copyProgramFile(const QString& source, const QString& target) {
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    // The exists() test matters because canonicalFilePath() is empty for a missing file.
    if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
        return false; // a file can't be copied onto itself
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray bytes = input.read(chunk);
        if (bytes.isEmpty() || output.write(bytes) != bytes.size()) {
            // After cancelWriting(), the commit() below returns false and the target stays as it
            // was.
            output.cancelWriting();
            break;
        }
    }
    output.setPermissions(sourceInfo.permissions());
    return output.commit();
}
