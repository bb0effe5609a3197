/*
 * Decodes UTF-8 into code points, giving up on the whole text at the first malformed sequence.
 */
#include "utf8.h"

#include <cstdint>

namespace pw::piccomp {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // The sequence's last byte is at i + extra, so a character cut off by the end of the text is
    // refused.
    if (i + extra >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
      cp = (cp << 6) | (next & 0x3F);
    }
    i += 1 + extra;
    out += cp;
  }
  return out;
}

}  // namespace pw::piccomp
