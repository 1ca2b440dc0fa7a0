#include "core/atomic_save.h"

#include "core/file_failure.h"

#include <QSaveFile>

namespace {

// The reason a device gives for its last error; a device that failed without one still gets a
// reason the user can act on.
QString reasonOf(const QIODevice& device) {
    const QString reason = device.errorString();
    return reason.isEmpty() || reason == QStringLiteral("Unknown error")
               ? QStringLiteral("The data could not be written completely.")
               : reason;
}

} // namespace

bool writeAll(QIODevice& device, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

void saveAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                    const QString& action) {
    QSaveFile file(path);
    // Unbuffered: each write reaches the system at once, so a refused byte is seen where it happens
    // with the system's reason, not lost in a buffer flushed while the file is being committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileFailure(action, path, reasonOf(file));
    if (!writeContent(file)) {
        const QString reason = reasonOf(file);
        file.cancelWriting();
        throw fileFailure(action, path, reason);
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        throw fileFailure(action, path, reasonOf(file));
}

void saveAtomically(const QString& path, QByteArrayView content, const QString& action) {
    saveAtomically(
        path, [content](QIODevice& device) { return writeAll(device, content.data(), content.size()); },
        action);
}
