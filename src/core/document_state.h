#pragma once

#include <QString>

// What the program knows about the document it edits: the current file and the caption's title.
struct DocumentState {
    QString FilePath;  // empty: there is no current file
    QString FileTitle; // the first part of the caption
};

// The title of a document that has no file yet.
QString newFileTitle();

// Where the file name of `path` begins: just after its last directory separator, 0 when it has none.
// The separators are the system's own and the slash, which every system accepts.
qsizetype fileNameStart(const QString& path);

// The file name part of `path` (the whole path when it has no separator; empty for an empty path).
QString FileTitleOf(const QString& path);
