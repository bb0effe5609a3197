/*
 * Checks the UTF-8 decoder and encoder against each other and against fixed byte sequences.
 * DecodeUtf8 is tested on the first step of an input, where it must tell a character, a broken
 * sequence and a cut-off one apart. AppendUtf8 and NextCodePoint are then run as a round trip, and
 * IsUtf8 judges whole strings.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pw {
namespace {

using Kind = Utf8Step::Kind;

// The length is the number of bytes the step takes up, also for broken or incomplete input.
struct StepCase {
  std::string input;
  Kind kind;
  std::size_t length;
  char32_t code_point;
};

TEST(Utf8Test, DecodesOneCharacterOrTellsHowMuchIsBroken) {
  const StepCase cases[] = {
      {"A", Kind::kCharacter, 1, U'A'},
      {"\xC3\xA9x", Kind::kCharacter, 2, U'\u00E9'},
      {"\xE2\x80\x93", Kind::kCharacter, 3, U'\u2013'},
      {"\xF0\x9F\x98\x80", Kind::kCharacter, 4, U'\U0001F600'},
      {"\xF4\x8F\xBF\xBF", Kind::kCharacter, 4, U'\U0010FFFF'},
      {"\x80", Kind::kBroken, 1, 0},              // a continuation byte first
      {"\xC0\xAF", Kind::kBroken, 1, 0},          // overlong '/': the lead begins nothing
      {"\xE0\x80\xAF", Kind::kBroken, 1, 0},      // overlong, three bytes
      {"\xED\xA0\x80", Kind::kBroken, 1, 0},      // a surrogate
      {"\xF4\x90\x80\x80", Kind::kBroken, 1, 0},  // past U+10FFFF
      {"\xF5\x80", Kind::kBroken, 1, 0},
      {"\xE2\x82(", Kind::kBroken, 2, 0},         // the '(' begins anew
      {"\xC3", Kind::kIncomplete, 1, 0},
      {"\xF0\x9F\x98", Kind::kIncomplete, 3, 0},
  };
  for (const StepCase& c : cases) {
    const Utf8Step step = DecodeUtf8(c.input);
    EXPECT_EQ(step.kind, c.kind) << testing::PrintToString(c.input);
    EXPECT_EQ(step.length, c.length) << testing::PrintToString(c.input);
    // For broken and incomplete input the table's code point is a mere filler and is not compared.
    if (c.kind == Kind::kCharacter) {
      EXPECT_EQ(static_cast<std::uint32_t>(step.code_point), static_cast<std::uint32_t>(c.code_point))
          << testing::PrintToString(c.input);
    }
  }
}

TEST(Utf8Test, EveryCodePointEncodesAndDecodesBack) {
  // Values up to 0x1000 are tried one by one, which covers the one-byte and two-byte forms
  // completely; above that every 97th is a sample.
  for (char32_t cp = 0; cp <= 0x10FFFF; cp += (cp < 0x1000 ? 1 : 97)) {
    // Surrogates have no valid UTF-8 form, so they cannot make the round trip.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string text;
    AppendUtf8(text, cp);
    std::size_t at = 0;
    const auto decoded = NextCodePoint(text, at);
    ASSERT_TRUE(decoded.has_value()) << std::hex << static_cast<std::uint32_t>(cp);
    EXPECT_EQ(static_cast<std::uint32_t>(*decoded), static_cast<std::uint32_t>(cp));
    EXPECT_EQ(at, text.size());
  }
  EXPECT_TRUE(IsUtf8("Caf\xC3\xA9 \xE2\x80\x93 ok"));
  EXPECT_FALSE(IsUtf8("Caf\x82"));
  EXPECT_FALSE(IsUtf8("cut short \xE2\x80"));
}

}  // namespace
}  // namespace pw
