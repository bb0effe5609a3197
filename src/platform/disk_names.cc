/*
 * Translates file names between UTF-8 and code page 437 a character at a time. NextCodePoint
 * decodes for both DiskNameToCp437 and the test by which DiskSpelling decides whether to convert.
 * Going to code page 437 is all or nothing: one character that can't be mapped brings back the
 * original bytes, not a half-converted name.
 */
#include "platform/disk_names.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace pw {

namespace {

// The code point starting at `at`, and `at` moved past it; nothing when the
// bytes there are not well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  // `at` must lie inside `text`; it stays put when decoding fails.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  int length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Checked before the loop, so a sequence cut short by the end of the name is not read past.
  if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Bytes C3 A9 give (3 << 6) | 0x29 = 0xE9.
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length: the least code that needs that many bytes. C1 81 decodes to 0x41, below
  // 0x80, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF) return std::nullopt;  // overlong
  at += static_cast<std::size_t>(length);
  return code;
}

bool IsUtf8BeyondAscii(std::string_view text) {
  bool beyond_ascii = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::optional<char32_t> code = NextCodePoint(text, at);
    if (!code) return false;
    beyond_ascii = beyond_ascii || *code >= 0x80;
  }
  return beyond_ascii;
}

}  // namespace

std::string DiskNameToCp437(std::string_view disk_name) {
  std::string name;
  std::size_t at = 0;
  while (at < disk_name.size()) {
    const std::optional<char32_t> code = NextCodePoint(disk_name, at);
    if (!code) return std::string(disk_name);
    if (*code < 0x80) {
      name += static_cast<char>(*code);
      continue;
    }
    const std::optional<std::uint8_t> byte = UnicodeToCp437(*code);
    // A byte below 0x80 would read back as a different, ASCII character.
    if (!byte || *byte < 0x80) return std::string(disk_name);
    name += static_cast<char>(*byte);
  }
  return name;
}

std::string Cp437ToDiskName(std::string_view name) {
  std::string disk_name;
  for (char c : name) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Control bytes must bypass Cp437ToUnicode, which would turn them into glyphs.
    if (byte < 0x80) {
      disk_name += c;
    } else {
      AppendUtf8(disk_name, Cp437ToUnicode(byte));
    }
  }
  return disk_name;
}

std::string DiskSpelling(std::string_view name) {
  return IsUtf8BeyondAscii(name) ? std::string(name) : Cp437ToDiskName(name);
}

}  // namespace pw
