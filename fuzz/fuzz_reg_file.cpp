// The registry hive reader on any bytes: it either refuses them with a Failure naming the file or
// reads a hive, and a hive it read is written back in a form that reads as the same hive.
#include "core/failure.h"
#include "core/reg_file_format.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    RegistryHive hive;
    try {
        hive = readRegFile(bytes, root, QStringLiteral("fuzz.reg"));
    } catch (const Failure& failure) {
        if (!failure.text().contains(QStringLiteral("fuzz.reg"))) {
            std::fprintf(stderr, "a refusal that does not name the file: %s\n", failure.what());
            std::abort();
        }
        return 0;
    }
    const QByteArray written = writeRegFile(hive);
    try {
        if (writeRegFile(readRegFile(written, root, QStringLiteral("fuzz.reg"))) == written)
            return 0;
        std::fprintf(stderr, "the hive read back differs:\n%s\n", written.constData());
    } catch (const Failure& failure) {
        std::fprintf(stderr, "the hive as written can't be read: %s\n%s\n", failure.what(),
                     written.constData());
    }
    std::abort();
}
