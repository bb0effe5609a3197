#pragma once

#include <array>
#include <cstdint>

namespace pw {

// Colour numbers 1..128 map to attribute bytes; index 0 is unused.
using Palette = std::array<std::uint8_t, 129>;

enum class PaletteVariant { kColour, kBlackAndWhite, kMonochrome };

// The built-in tables: colour modes, black-and-white mode 2, monochrome mode 7.
const Palette& BuiltInPalette(PaletteVariant variant);

}  // namespace pw
