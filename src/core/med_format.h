#pragma once

#include "core/failure.h"
#include "core/outline.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The .med outline file: one line per node in pre-order, one TAB per level of nesting.
// Written as UTF-8 with a byte-order mark and CR LF after every line; an empty outline is an empty
// file. Read with a byte-order mark as UTF-8 or UTF-16 (LE or BE), without one in the legacy code
// page (core/legacy_codepage.h). CR LF, a lone CR and a lone LF all end a line, a NUL ends the
// text, and each leading TAB or SPACE counts one level.

struct MedReadResult {
    Outline outline;
    // Why `outline` holds only part of the file, else empty: a level jump (the nodes before it were
    // read) or a NUL with text after it (the text up to the NUL was read).
    QString failure;
};

// Throw Failure when the file can't be opened or read, or its UTF-8 is broken; nothing is built then.
MedReadResult readMedFile(const QString& path);
MedReadResult readMedBytes(QByteArray bytes, const QString& fileName = QStringLiteral("(memory)"));

// Atomic replace: the outline goes to a temporary file beside the target, renamed over it only
// once complete, so a failed write (reported as Failure) leaves the old file byte for byte.
void writeMedFile(const Outline& outline, const QString& path);
QByteArray medBytes(const Outline& outline); // the exact bytes writeMedFile writes
// Writes the file's bytes to `device`; false when the device refused some of them.
bool writeMed(const Outline& outline, QIODevice& device);
