// The .med reader on any bytes: it either refuses them with a Failure or builds an outline, and
// what it builds survives a save: writing it and reading that back gives the same outline.
#include "core/failure.h"
#include "core/med_format.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MedReadResult first;
    try {
        first = readMedBytes(bytes, QStringLiteral("fuzz.med"));
    } catch (const Failure&) {
        return 0; // refused with a message: fine
    }
    const QByteArray written = medBytes(first.outline);
    if (written.isEmpty() != first.outline.isEmpty()) {
        std::fprintf(stderr, "an outline of %lld nodes was written as %lld bytes\n",
                     static_cast<long long>(first.outline.nodeCount()),
                     static_cast<long long>(written.size()));
        std::abort();
    }
    const MedReadResult second = readMedBytes(written, QStringLiteral("fuzz.med")); // must not throw
    if (!second.failure.isEmpty() || second.outline.nodeCount() != first.outline.nodeCount() ||
        medBytes(second.outline) != written) {
        std::fprintf(stderr, "the outline did not survive a save and reload: %s\n",
                     qPrintable(second.failure));
        std::abort();
    }
    return 0;
}
