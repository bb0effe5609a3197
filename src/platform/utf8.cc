/*
 * Converts between UTF-8 bytes and code points, one character at a time. NextCodePoint and IsUtf8
 * rest on DecodeUtf8, so all three accept the same sequences; AppendUtf8 goes the other way and
 * leaves the validity of the code point to its caller.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace pw {

namespace {

// The bytes a sequence's second byte may take after its lead (Table 3-7 of
// the Unicode standard): the narrower ranges rule out overlong forms,
// surrogates and code points past U+10FFFF.
struct SecondByte {
  std::uint8_t low, high;
};
SecondByte SecondByteAfter(std::uint8_t lead) {
  switch (lead) {
    case 0xE0:
      return {0xA0, 0xBF};
    case 0xED:
      return {0x80, 0x9F};
    case 0xF0:
      return {0x90, 0xBF};
    case 0xF4:
      return {0x80, 0x8F};
    default:
      return {0x80, 0xBF};
  }
}

}  // namespace

Utf8Step DecodeUtf8(std::string_view text) {
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return {Utf8Step::Kind::kCharacter, 1, lead};
  // 80 to BF only continue a character, C0 and C1 could begin only overlong forms, and F5 upwards
  // would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {Utf8Step::Kind::kBroken, 1, 0};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // Keeps the lead's 5, 4 or 3 payload bits for lengths 2, 3 and 4.
  char32_t code_point = lead & (0x7F >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (at == text.size()) return {Utf8Step::Kind::kIncomplete, at, 0};
    const auto next = static_cast<std::uint8_t>(text[at]);
    const SecondByte range = at == 1 ? SecondByteAfter(lead) : SecondByte{0x80, 0xBF};
    // The byte that fails is not counted: E2 28 gives length 1, so decoding resumes at 28.
    if (next < range.low || next > range.high) return {Utf8Step::Kind::kBroken, at, 0};
    // E2 82 AC grows from 2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (next & 0x3F);
  }
  return {Utf8Step::Kind::kCharacter, length, code_point};
}

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const Utf8Step step = DecodeUtf8(text.substr(at));
  if (step.kind != Utf8Step::Kind::kCharacter) return std::nullopt;
  at += step.length;
  return step.code_point;
}

bool IsUtf8(std::string_view text) {
  // Each success moves `at` by at least one byte, so the loop ends; an empty text counts as
  // well-formed.
  for (std::size_t at = 0; at < text.size();)
    if (!NextCodePoint(text, at)) return false;
  return true;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    // U+00E9 becomes C3 A9.
    put(0xC0 | (code_point >> 6));
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    put(0xE0 | (code_point >> 12));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | (code_point >> 18));
    put(0x80 | ((code_point >> 12) & 0x3F));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

}  // namespace pw
