#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The glyph a PC text screen shows for a code page 437 byte. The control
// range has the IBM glyphs (smileys, arrows, ...); 0 is a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte a typed character stands for: ASCII 32..126 as
// itself, the upper half by its glyph. Control glyphs are not mapped back,
// since a typed arrow or smiley is no control key.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

// Code page 437 text (the job's names and descriptions) as UTF-8, glyph for glyph.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace pw
