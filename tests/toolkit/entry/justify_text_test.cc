/*
 * Checks how a text is trimmed, placed in a field of given width and padded, by running a table of
 * inputs through the in-place justifier.
 */
#include "toolkit/entry/justify_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

struct JustifyCase {
  std::string text;
  char fill;
  int width;
  int mode;
  std::string expected;
};

// Fill N leaves off the padding on the right. Centring gives an odd spare cell to the left: abc in
// 10 gets 4 blanks before and 3 after.
TEST(JustifyTextTest, PlacesTheNonBlankRun) {
  const JustifyCase cases[] = {
      {"  ab ", 'N', 6, 0, "  ab"},
      {"  ab ", 'N', 6, 1, "ab"},
      {"  ab ", 'N', 6, 2, "    ab"},
      {"  ab ", 'N', 6, 3, "  ab"},
      {"abc", ' ', 10, 3, "    abc   "},
      {"abc", '_', 6, 2, "___abc"},
      {" a", '*', 4, 1, "a***"},
      {" a", '*', 4, 0, "*a**"},
      {"", 'N', 5, 2, "     "},
      {"", ' ', 3, 1, "   "},
      {"   ", 'N', 4, 1, ""},
      {"abcdef", ' ', 4, 0, "abcd"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    Justify_Text(text, c.fill, c.width, c.mode);
    EXPECT_EQ(text, c.expected) << '"' << c.text << "\" fill " << c.fill << " mode " << c.mode;
  }
}

}  // namespace
}  // namespace pw
