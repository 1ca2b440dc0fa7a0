#pragma once

#include <cstdint>

// A colour as the settings store keeps it: a 32-bit signed number. A non-negative value is an
// explicit colour 0x00BBGGRR (red in the lowest byte); a negative one (top byte 0xFF) is a system
// colour whose index is the lowest byte, and follows the desktop's current colour for that index.
struct ColourValue {
    std::int32_t value = 0;

    // The system colour indices the program itself uses.
    static constexpr int WindowBackground = 5;
    static constexpr int WindowText = 8;
    static constexpr int ButtonFace = 15;

    static constexpr ColourValue fromRgb(int red, int green, int blue) {
        return {std::int32_t((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF))};
    }
    static constexpr ColourValue system(int index) {
        return {std::int32_t(std::uint32_t(0xFF000000u) | std::uint32_t(index & 0xFF))};
    }

    constexpr bool isSystem() const { return value < 0; }
    constexpr int systemIndex() const { return value & 0xFF; }
    constexpr int red() const { return value & 0xFF; }
    constexpr int green() const { return (value >> 8) & 0xFF; }
    constexpr int blue() const { return (value >> 16) & 0xFF; }

    friend constexpr bool operator==(ColourValue a, ColourValue b) { return a.value == b.value; }
};
