#pragma once

#include "core/colour_value.h"

class QWidget;

// Four colours that recolour the outline and the preview in one step.
struct ColourScheme {
    ColourValue outlineBackground;
    ColourValue outlineText;
    ColourValue previewBackground;
    ColourValue previewText;
};

// The menu's five schemes, as 0x00BBGGRR values.
namespace Schemes {
constexpr ColourScheme White{{0xFFFFFF}, {0x000000}, {0xFFFFFF}, {0x000000}};
constexpr ColourScheme Fruit{{0x80FFFF}, {0x804000}, {0x80FF80}, {0x800040}};
constexpr ColourScheme Black{{0x000000}, {0x4080FF}, {0x000000}, {0x4080FF}};
constexpr ColourScheme BlueXP{{0xCA630F}, {0xFFFFFF}, {0x169513}, {0xFFFFFF}};
constexpr ColourScheme Unix{{0x000000}, {0x00FF00}, {0x000000}, {0x00FF00}};
} // namespace Schemes

// Sets the outline's background and text colours, then the preview's; nothing else.
void applyScheme(const ColourScheme& scheme, QWidget& outline, QWidget& preview);
