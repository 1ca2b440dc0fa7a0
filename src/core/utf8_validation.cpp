/*
 * Finds where a byte buffer stops being well-formed UTF-8. A word loop reads eight bytes at a time
 * and skips them when none has its high bit set. When one does, it moves to that byte and consumes
 * whole multibyte sequences, with sequenceLength checking the lead byte's range, the continuation
 * bytes and the overlong, surrogate and upper bounds. A byte-wise loop then finishes the last
 * fewer than eight bytes.
 */
#include "core/utf8_validation.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Bit 7 of each byte lane; a word ANDed with it is zero exactly when all eight bytes are ASCII.
constexpr std::uint64_t HighBits = 0x8080808080808080ull;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence at `p`, 0 when it is not one.
int sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    const qsizetype left = end - p;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; a stray
    // continuation byte (0x80-0xBF) or a lead of 0xF5 and up reaches the final return 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] > 0x9F))
            return 0; // overlong, or a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] > 0x8F))
            return 0; // overlong, or above U+10FFFF
        return 4;
    }
    return 0;
}

} // namespace

qsizetype firstInvalidUtf8(QByteArrayView bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const unsigned char* p = begin;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if ((word & HighBits) == 0) {
            p += 8;
            continue;
        }
        // Jump to the first non-ASCII byte, then take whole sequences while they follow each other.
        if constexpr (std::endian::native == std::endian::little)
            p += std::countr_zero(word & HighBits) / 8;
        while (p < end && *p < 0x80)
            ++p;
        // After the run the outer loop resumes at the next byte, which need not be aligned; memcpy
        // reads it either way.
        while (p < end && *p >= 0x80) {
            const int length = sequenceLength(p, end);
            if (length == 0)
                return p - begin;
            p += length;
        }
    }
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        if (length == 0)
            return p - begin;
        p += length;
    }
    return -1;
}
