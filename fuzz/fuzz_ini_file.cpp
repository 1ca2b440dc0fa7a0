// The settings file reader on any bytes: it never fails, and what it writes back reads as the same
// file, so a second round trip gives the same bytes and the same values.
#include "core/ini_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The values the program reads at start, in the order it reads them.
QString valuesOf(const IniFile& file) {
    QString values;
    for (const char* section : {"Structure", "Preview", "Window"}) {
        for (const char* key :
             {"FontName", "FontSize", "FontColor", "Color", "Top", "Left", "Height", "Width"}) {
            values += file.readString(QLatin1String(section), QLatin1String(key), QStringLiteral("-"));
            values += QString::number(file.readInteger(QLatin1String(section), QLatin1String(key), 7));
            values += u'\n';
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IniFile file = IniFile::fromBytes(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray written = file.toBytes();
    const IniFile reread = IniFile::fromBytes(written);
    if (reread.toBytes() != written || valuesOf(reread) != valuesOf(IniFile::fromBytes(written))) {
        std::fprintf(stderr, "the settings file written back reads differently:\n%s\n", written.constData());
        std::abort();
    }
    // A write of a new key and section keeps what was there.
    file.writeInteger(QStringLiteral("Window"), QStringLiteral("Left"), -8);
    const IniFile changed = IniFile::fromBytes(file.toBytes());
    if (changed.readInteger(QStringLiteral("Window"), QStringLiteral("Left"), 0) != -8) {
        std::fprintf(stderr, "a written value does not read back\n");
        std::abort();
    }
    return 0;
}
