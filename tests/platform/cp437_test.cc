/*
 * Checks the code page 437 mapping in both directions and the UTF-8 encoder. The printable range
 * is compared with the system's iconv, the control range with fixed glyphs, and the way back from
 * Unicode by a round trip over the upper half. Utf8Of chains Cp437ToUnicode and AppendUtf8, so the
 * iconv comparison exercises both.
 */
#include "platform/cp437.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace pw {
namespace {

std::string Utf8Of(std::uint8_t byte) {
  std::string out;
  AppendUtf8(out, Cp437ToUnicode(byte));
  return out;
}

// The system's iconv knows code page 437 for the printable range; its
// control range maps to the control characters, which a screen never shows.
TEST(Cp437Test, PrintableRangeAgreesWithIconv) {
  std::string bytes;
  for (int b = 0x20; b <= 0xFF; ++b) {
    // 0x7F is skipped because it is expected to show as a glyph, U+2302, which the control range
    // test checks.
    if (b != 0x7F) bytes.push_back(static_cast<char>(b));
  }
  char path[] = "/tmp/pw_cp437_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  std::string command = std::string("iconv -f CP437 -t UTF-8 ") + path;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string converted;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) converted.append(buffer, got);
  // pclose waits for iconv and returns its status, so a missing iconv stops the test here. The
  // file is unlinked only afterwards because iconv opens it by name.
  ASSERT_EQ(pclose(pipe), 0);
  unlink(path);

  std::string ours;
  for (char b : bytes) ours += Utf8Of(static_cast<std::uint8_t>(b));
  EXPECT_EQ(ours, converted);
}

TEST(Cp437Test, ControlRangeShowsTheIbmGlyphs) {
  struct Case { std::uint8_t byte; char32_t glyph; };
  for (Case c : {Case{0x00, U' '}, Case{0x01, U'\u263A'}, Case{0x07, U'\u2022'},
                 Case{0x0A, U'\u25D9'}, Case{0x10, U'\u25BA'}, Case{0x18, U'\u2191'},
                 Case{0x1B, U'\u2190'}, Case{0x1F, U'\u25BC'}, Case{0x7F, U'\u2302'}}) {
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << int(c.byte);
  }
}

TEST(Cp437Test, TypedCharactersMapBackToTheirBytes) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    // The round trip holds only while no two of these bytes share a character.
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b);
  }
  EXPECT_EQ(UnicodeToCp437(U'A'), 'A');
  EXPECT_EQ(UnicodeToCp437(U'\u00E9'), 0x82);  // e acute
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // euro sign: not in the code page
  EXPECT_EQ(UnicodeToCp437(U'\u263A'), std::nullopt);  // a glyph is no Ctrl-A
}

TEST(Cp437Test, EncodesUtf8OfEveryLength) {
  std::string out;
  for (char32_t c : {U'A', U'\u00E9', U'\u2502', U'\U0001F600'}) AppendUtf8(out, c);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x94\x82\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace pw
