/*
 * Turns the raw bytes of a cut list file into UTF-8 text, or gives a reason for refusing them. A
 * byte order mark decides first; without one, the NUL bytes are counted, and only bytes free of
 * NULs are taken as UTF-8 or, failing that, as code page 437. UTF-16 is converted only when
 * marked, and UTF-32 is refused with or without a mark. A refusal returns nothing and leaves its
 * message in the caller's string, which is not touched on success.
 */
#include "cutlist/csv_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw::cutlist {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
// The length is given because the mark holds NULs, at which a view made from the bare literal
// would end.
constexpr std::string_view kUtf32LittleMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BigMark{"\0\0\xFE\xFF", 4};

// How far the NUL bytes of a file without a mark are counted: its first
// lines show the encoding.
constexpr std::size_t kNulSample = 4096;
// One position in four (or two) holds the NUL bytes when this many times as
// many fall there as elsewhere.
constexpr std::size_t kNulDominance = 8;

std::string Unreadable(std::string_view encoding) {
  return "the file is " + std::string(encoding) +
         ", which a cut list cannot be read in; save it as UTF-8 (or as UTF-16 with a byte order "
         "mark)";
}

// What NUL bytes in a file without a mark say it is, or nothing when it has none.
std::optional<std::string> NulBytesReason(std::string_view bytes) {
  // NULs counted by offset modulo 4, the width of a UTF-32 unit.
  std::array<std::size_t, 4> nul{};
  const std::size_t sample = std::min(bytes.size(), kNulSample);
  for (std::size_t i = 0; i < sample; ++i)
    if (bytes[i] == '\0') ++nul[i % 4];
  const std::size_t even = nul[0] + nul[2], odd = nul[1] + nul[3];
  if (even + odd == 0) {
    // The sample had none, but a NUL further on still refuses the file.
    if (bytes.find('\0') == std::string_view::npos) return std::nullopt;
    return std::string("the file holds NUL bytes, which no text does; save the list as CSV text");
  }
  const auto dominant = [](std::size_t few, std::size_t many) {
    return few * kNulDominance < many;
  };
  // ASCII text as UTF-16 little-endian has its NULs at odd offsets: "A," is 41 00 2C 00.
  if (dominant(even, odd)) return Unreadable("UTF-16 (little-endian) without a byte order mark");
  if (dominant(odd, even)) return Unreadable("UTF-16 (big-endian) without a byte order mark");
  // "A" as UTF-32 little-endian is 41 00 00 00: odd offsets hold just twice the NULs of even ones,
  // so neither test above fires, and position 0 alone stays free of them.
  if (dominant(nul[0], std::min({nul[1], nul[2], nul[3]})))
    return Unreadable("UTF-32 (little-endian) without a byte order mark");
  if (dominant(nul[3], std::min({nul[0], nul[1], nul[2]})))
    return Unreadable("UTF-32 (big-endian) without a byte order mark");
  return std::string("the file holds NUL bytes, which no text does; save the list as CSV text");
}

// UTF-16 text after its mark, as UTF-8; nothing for a broken one.
std::optional<std::string> FromUtf16(std::string_view bytes, bool big_endian,
                                     std::string& refused) {
  const std::string_view name = big_endian ? "UTF-16 (big-endian)" : "UTF-16 (little-endian)";
  const auto unit = [&](std::size_t at) {
    const auto first = static_cast<std::uint8_t>(bytes[at]),
               second = static_cast<std::uint8_t>(bytes[at + 1]);
    return static_cast<char32_t>(big_endian ? first << 8 | second : second << 8 | first);
  };
  const auto broken = [&](std::size_t at, std::string_view what) {
    // Counted from 1 in the whole file: 2 for the mark already cut off, 1 for the offset from
    // zero.
    refused = "the " + std::string(name) + " text is broken at byte " + std::to_string(at + 3) +
              ": " + std::string(what);
    return std::nullopt;
  };
  // Checked before the loop, since each unit reads two bytes.
  if (bytes.size() % 2 != 0) return broken(bytes.size() - 1, "it ends inside a character");
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    const char32_t high = unit(at);
    if (high >= 0xDC00 && high <= 0xDFFF)
      return broken(at, "a second half of a character without its first");
    if (high < 0xD800 || high > 0xDBFF) {
      AppendUtf8(text, high);
      continue;
    }
    // At the end of the text 0 stands in, which the range test below refuses.
    const char32_t low = at + 2 < bytes.size() ? unit(at + 2) : 0;
    if (low < 0xDC00 || low > 0xDFFF)
      return broken(at, "a first half of a character without its second");
    // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hex).
    AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
    at += 2;
  }
  return text;
}

std::string FromCodePage(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // The control bytes are the file's own (tabs, line ends), not glyphs.
    if (byte < 0x80)
      text += c;
    else
      AppendUtf8(text, Cp437ToUnicode(byte));
  }
  return text;
}

}  // namespace

std::optional<std::string> CutListText(std::string_view file_bytes, std::string& refused) {
  if (file_bytes.starts_with(kUtf8Mark)) return std::string(file_bytes.substr(kUtf8Mark.size()));
  // Must come before the UTF-16 little-endian test, whose mark is the first two bytes of this one.
  if (file_bytes.starts_with(kUtf32LittleMark)) {
    refused = Unreadable("UTF-32 (little-endian)");
    return std::nullopt;
  }
  if (file_bytes.starts_with(kUtf32BigMark)) {
    refused = Unreadable("UTF-32 (big-endian)");
    return std::nullopt;
  }
  if (file_bytes.starts_with(kUtf16LittleMark))
    return FromUtf16(file_bytes.substr(kUtf16LittleMark.size()), false, refused);
  if (file_bytes.starts_with(kUtf16BigMark))
    return FromUtf16(file_bytes.substr(kUtf16BigMark.size()), true, refused);
  // Must come before the UTF-8 test: NUL is valid UTF-8, so unmarked UTF-16 of plain ASCII would
  // pass there.
  if (auto reason = NulBytesReason(file_bytes)) {
    refused = std::move(*reason);
    return std::nullopt;
  }
  if (IsUtf8(file_bytes)) return std::string(file_bytes);
  // Last, because every byte has a meaning here and nothing is refused.
  return FromCodePage(file_bytes);
}

}  // namespace pw::cutlist
