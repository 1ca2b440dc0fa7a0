#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Realistic outlines for the benchmark: 3 to 12 words a line, a mix of English, Lithuanian,
// Cyrillic, Greek and CJK words, nesting up to 8 levels, many siblings at every level.
// The same seed and size always give the same bytes: a proper .med file (mark, TABs, CR LF).
QByteArray generateMedBytes(std::int64_t nodes, std::uint64_t seed = 1);
// Writes the generated outline to `path`; false when the file can't be written.
bool writeGeneratedMed(std::int64_t nodes, const QString& path, std::uint64_t seed = 1);
