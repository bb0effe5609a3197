/*
 * Checks that WrapText cuts a text into lines no wider than asked without losing any of it, and
 * that ShowTextPage scrolls such lines and then leaves the screen and the form window as they
 * were. The page test queues its keys before the call and afterwards examines the screens the
 * terminal kept at each wait for a key.
 */
#include "toolkit/display/text_page.h"

#include <string>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

TEST(WrapText, BreaksAtBlanksAndIndentsTheRest) {
  struct Case {
    std::string text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  // The indent counts towards the width: "row 3: the width" fills 16 columns exactly, but "  is
  // not a number" would need 17, so its last word moves down.
  const std::vector<Case> cases = {
      {"row 3: short", 20, {"row 3: short"}},
      {"row 3: the width is not a number", 16, {"row 3: the width", "  is not a", "  number"}},
      // No blank to break at: the word is cut, and a cut rest never loops.
      {"abcdefghijklmnop", 6, {"abcdef", "  ghij", "  klmn", "  op"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrapText(c.text, c.width), c.lines);
  }
}

// A notice that names two million columns: every line fits, and the lines
// put together again are the text.
TEST(WrapText, ALongTextIsWrappedWhole) {
  std::string text = "columns not read:";
  for (int k = 0; k < 2'000'000; ++k) text += k % 7 == 0 ? " Unnamed column, c," : " c,";
  const std::vector<std::string> lines = WrapText(text, 72);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_LE(lines[i].size(), 72u) << i;
    if (i == 0) {
      joined = lines[i];
      continue;
    }
    ASSERT_TRUE(lines[i].starts_with("  ")) << i;
    // Each break drops the one blank it falls on, so one blank goes back in place of the two-blank
    // indent.
    joined += " " + lines[i].substr(2);
  }
  EXPECT_EQ(joined, text);
}

constexpr KeyPress kDown{0, 80}, kPageDown{0, 81}, kEsc{27, 0};

class TextPageTest : public DisplayTest {
 protected:
  // The row on which `text` stands at the n-th wait, 0 when it is not shown.
  int RowOf(std::size_t wait, const std::string& text) const {
    for (int row = 1; row <= 25; ++row)
      if (term.LineAtWait(wait, row).find(text) != std::string::npos) return row;
    return 0;
  }
};

TEST_F(TextPageTest, ScrollsItsLinesAndPutsTheScreenBack) {
  ClearScreen(0x1F);
  const ScreenBytes before = SaveScreen();
  const FormWindow window = Tk().form_window;
  std::vector<std::string> lines;
  for (int n = 1; n <= 25; ++n) lines.push_back("line " + std::to_string(n) + ".");
  for (KeyPress k : {kDown, kPageDown, kPageDown, kEsc}) term.PushKey(k);
  ShowTextPage("Cut List Not Read", lines);

  // One wait per key: wait n shows the page before key n (from 0) is acted on.
  ASSERT_EQ(term.InputWaits(), 4u);
  const int top = RowOf(0, "line 1.");
  ASSERT_GT(top, 1);
  EXPECT_EQ(RowOf(0, "Cut List Not Read"), top - 1);
  EXPECT_EQ(RowOf(0, "line 18."), top + 17);
  EXPECT_EQ(RowOf(0, "line 19."), 0) << "eighteen lines at a time";
  EXPECT_NE(term.LineAtWait(0, top + 18).find(" PgDn "), std::string::npos);
  EXPECT_EQ(RowOf(1, "line 2."), top) << "Down scrolls one line";
  EXPECT_EQ(RowOf(3, "line 25."), top + 17) << "PgDn stops at the last line";
  EXPECT_NE(term.LineAtWait(3, top + 18).find(" PgUp "), std::string::npos);
  EXPECT_NE(term.LineAtWait(0, 25).find("Esc-Exit"), std::string::npos);
  // A 0-based index, while AttrAtWait counts columns from 1: column + 1 is the "l" itself and
  // column - 1 lies two cells to its left.
  const int column = static_cast<int>(term.LineAtWait(0, top).find("line 1."));
  EXPECT_EQ(term.AttrAtWait(0, top, column + 1), PaletteColour(6)) << "the error notice's text colour";
  EXPECT_EQ(term.AttrAtWait(0, top, column - 1), PaletteColour(5)) << "and its frame";
  EXPECT_EQ(term.Screen(), before);
  EXPECT_EQ(Tk().form_window.width, window.width);
  EXPECT_EQ(Tk().form_window.body, window.body);
}

}  // namespace
}  // namespace pw::testing
