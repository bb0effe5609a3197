/*
 * Converts field text between UTF-8 and the one-byte PC code page, and makes text fit to show in
 * messages. ToCodePage does not stop at a character it cannot place: it writes '?' and goes on,
 * leaving the caller to look at `refused`. For each character it tries the exact byte, then
 * joining an accent to the letter before it, then the nearest form.
 */
#include "cutlist/csv_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_nearest.h"
#include "platform/utf8.h"

namespace pw::cutlist {

namespace {

constexpr char kNoForm = '?';

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F); }

std::string Code(char32_t cp) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return code;
}

std::string Glyph(char32_t cp) {
  std::string glyph;
  AppendUtf8(glyph, cp);
  return "'" + glyph + "'";
}

std::string Named(char32_t cp) {
  if (IsControl(cp)) return "the control character " + Code(cp);
  return Glyph(cp) + " (" + Code(cp) + ")";
}

std::string ByteText(std::uint8_t byte, const char* format) {
  char hex[8];
  std::snprintf(hex, sizeof hex, format, static_cast<unsigned>(byte));
  return hex;
}

}  // namespace

CodePageText ToCodePage(std::string_view utf8) {
  CodePageText out;
  // Each refused character adds its own '?', but only the first is named, so the message points at
  // one place to mend.
  const auto refuse = [&](std::string name) {
    if (out.refused.empty()) out.refused = std::move(name);
    out.text += kNoForm;
  };
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = DecodeUtf8(utf8.substr(at));
    if (step.kind != Utf8Step::Kind::kCharacter) {
      refuse("a broken UTF-8 sequence (byte " +
             ByteText(static_cast<std::uint8_t>(utf8[at]), "%02X") + ")");
      at += step.length;
      continue;
    }
    at += step.length;
    const char32_t cp = step.code_point;
    // Controls are turned away before the code page lookup, so none can reach the output as a
    // byte.
    if (IsControl(cp)) {
      refuse(Named(cp));
      continue;
    }
    if (const auto byte = UnicodeToCp437(cp)) {
      out.text += static_cast<char>(*byte);
      continue;
    }
    // The accent follows its letter, which is already written as the last byte of the output. On a
    // match that byte is replaced, so letter and accent take one byte together. An accent with
    // nothing before it falls through to the nearest form.
    if (IsCombiningAccent(cp) && !out.text.empty()) {
      const auto letter = static_cast<std::uint8_t>(out.text.back());
      if (const auto accented = Cp437WithAccent(letter, cp)) {
        out.text.back() = static_cast<char>(*accented);
        continue;
      }
      // The plain letter is the nearest the code page has.
      if (out.nearest.empty()) {
        // The letter stays and the accent is dropped; this counts as a nearest form, not as a
        // refusal.
        const std::string plain = CodePageToUtf8(std::string_view(&out.text.back(), 1));
        std::string written = plain;
        AppendUtf8(written, cp);
        out.nearest =
            "'" + written + "' (" + Code(cp) + " after '" + plain + "') as '" + plain + "'";
      }
      continue;
    }
    const auto form = NearestCp437(cp);
    if (!form) {
      refuse(Named(cp));
      continue;
    }
    out.text += *form;
    if (out.nearest.empty()) out.nearest = Named(cp) + " as '" + std::string(*form) + "'";
  }
  return out;
}

std::string CodePageToUtf8(std::string_view text) { return Cp437ToUtf8(text); }

std::string Printable(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Step step = DecodeUtf8(utf8.substr(at));
    if (step.kind != Utf8Step::Kind::kCharacter) {
      for (std::size_t k = 0; k < step.length; ++k)
        out += ByteText(static_cast<std::uint8_t>(utf8[at + k]), "\\x%02X");
    } else if (step.code_point >= 0x80 && IsControl(step.code_point)) {
      out += ByteText(static_cast<std::uint8_t>(step.code_point), "\\u%04X");
    } else if (IsControl(step.code_point)) {
      out += ByteText(static_cast<std::uint8_t>(step.code_point), "\\x%02X");
    } else {
      out += utf8.substr(at, step.length);
    }
    at += step.length;
  }
  return out;
}

}  // namespace pw::cutlist
