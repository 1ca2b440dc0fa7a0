#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

class QIODevice;

// Saves a file whole or not at all: the content goes to a temporary file beside the target, which
// is renamed over the target only once every byte is on disk. Whatever stops the save (a full disk,
// a folder without write access, a name that is a folder), the old file stays byte for byte and no
// temporary file is left; the Failure thrown names the file and the system's own reason
// ("Cannot save file "/x/y.med". No space left on device").
//
// `writeContent` writes to the device with writeAll() and returns false when it refused bytes.
// `action` begins the failure's text.
void saveAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContent,
                    const QString& action = QStringLiteral("Cannot save file"));
void saveAtomically(const QString& path, QByteArrayView content,
                    const QString& action = QStringLiteral("Cannot save file"));

// Writes all `size` bytes, going on after a short write, so that a device that takes only part of
// them (a disk filling up) ends in an error whose reason the device keeps. False on that error.
bool writeAll(QIODevice& device, const char* data, qint64 size);
