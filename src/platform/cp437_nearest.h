#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pw {

// What stands in code page 437 for a character it has no glyph for, as
// other tools write them into text: punctuation (dashes, curly quotes and
// primes, the multiplication sign, the ellipsis, spaces of every width,
// fractions, ligatures) by its nearest ASCII form, a Latin letter with an
// accent the code page lacks by its plain letter, and invisible characters
// (soft hyphen, zero-width space) by nothing. Nothing for a character with
// no such form; a character the code page has (UnicodeToCp437) is not asked.
std::optional<std::string_view> NearestCp437(char32_t code_point);

// A code page 437 letter followed by a combining accent (U+0300..U+036F),
// as text in decomposed form writes é: the accented letter when the code
// page has it.
std::optional<std::uint8_t> Cp437WithAccent(std::uint8_t letter, char32_t accent);

// U+0300..U+036F.
bool IsCombiningAccent(char32_t code_point);

}  // namespace pw
