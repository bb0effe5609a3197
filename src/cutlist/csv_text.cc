/*
 * Converts cut list text between file bytes, UTF-8 and PC code page 437. DetectEncoding judges a
 * file's bytes; ToCodePage takes that verdict and turns a field into one code page byte per
 * character, or names what it refuses; CodePageToUtf8 goes the other way. Detection and conversion
 * share NextUtf8, so they agree on what counts as well-formed UTF-8.
 */
#include "cutlist/csv_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"

namespace pw::cutlist {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The code point starting at text[i], advancing i; nullopt for a broken or
// overlong sequence.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
  // The lead byte's high bits tell how many bytes follow, and its low bits start the code point:
  // E2 82 AC has two more bytes and gives 0x20AC. On failure i stays where it was.
  const auto b0 = static_cast<std::uint8_t>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  // The last byte needed is text[i + extra], so a sequence cut off by the end of the text is
  // broken.
  if (i + extra >= text.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<std::uint8_t>(text[i + k]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach, so it is refused as
  // overlong. Surrogates are refused too.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += extra + 1;
  return cp;
}

std::string Named(char32_t cp) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  if (cp < 0x20 || cp == 0x7F) return std::string("the control character ") + code;
  std::string glyph;
  AppendUtf8(glyph, cp);
  return "'" + glyph + "' (" + code + ")";
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

CsvEncoding DetectEncoding(std::string_view bytes) {
  // The mark settles it without checking the rest; broken bytes after it are refused later, by
  // ToCodePage.
  if (bytes.starts_with(kByteOrderMark)) return CsvEncoding::kUtf8;
  for (std::size_t i = 0; i < bytes.size();)
    if (!NextUtf8(bytes, i)) return CsvEncoding::kCodePage;
  return CsvEncoding::kUtf8;
}

std::optional<std::string> ToCodePage(std::string_view text, CsvEncoding encoding,
                                      std::string& refused) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (encoding == CsvEncoding::kCodePage) {
      const auto b = static_cast<std::uint8_t>(text[i++]);
      if (b < 0x20 || b == 0x7F) {
        refused = Named(b);
        return std::nullopt;
      }
      out += static_cast<char>(b);
      continue;
    }
    const std::size_t at = i;
    const auto cp = NextUtf8(text, i);
    if (!cp) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(static_cast<std::uint8_t>(text[at])));
      refused = std::string("a broken UTF-8 sequence (byte ") + hex + ")";
      return std::nullopt;
    }
    const auto byte = UnicodeToCp437(*cp);
    if (!byte) {
      refused = Named(*cp);
      return std::nullopt;
    }
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string CodePageToUtf8(std::string_view text) {
  std::string out;
  // char may be signed; the cast keeps bytes from 0x80 up in the range 128 to 255.
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace pw::cutlist
