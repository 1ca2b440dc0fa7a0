#pragma once

#include <QString>

// Copies the program file `source` to `target`, replacing a file already there without asking,
// and keeps the source's permissions (the copy stays executable). The copy is written beside the
// target and renamed over it, so a failed copy leaves an old target whole. Returns false when the
// copy failed, also when source and target are the same file.
bool copyProgramFile(const QString& source, const QString& target);
