/*
 * Converts names between code page 437 and UTF-8 character by character. DiskNameToCp437 returns
 * the untouched name at the first character it cannot map, so no result is half converted.
 */
#include "platform/disk_names.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw {

namespace {

bool IsUtf8BeyondAscii(std::string_view text) {
  const bool beyond_ascii = std::any_of(
      text.begin(), text.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; });
  return beyond_ascii && IsUtf8(text);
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
    // Cp437ToDiskName copies bytes under 0x80 as they are, so a glyph mapped down there would not
    // find its way back to the disk's spelling.
    if (!byte || *byte < 0x80) return std::string(disk_name);
    name += static_cast<char>(*byte);
  }
  return name;
}

std::string Cp437ToDiskName(std::string_view name) {
  std::string disk_name;
  for (char c : name) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      disk_name += c;
    } else {
      AppendUtf8(disk_name, Cp437ToUnicode(byte));
    }
  }
  return disk_name;
}

// The lone byte 0x82 is not valid UTF-8 and becomes C3 A9; a name already holding C3 A9 stays, so
// converting twice does no harm.
std::string DiskSpelling(std::string_view name) {
  return IsUtf8BeyondAscii(name) ? std::string(name) : Cp437ToDiskName(name);
}

}  // namespace pw
