/*
 * Pins the exact bytes that RenderScreen sends to turn one text screen into another, and the
 * colour mapping behind them. The fixture starts with two equal blank screens; a test changes the
 * second with Put and compares what Diff returns. The remaining tests check AttributeSequence and
 * ColourModeFromEnvironment directly, without a screen.
 */
#include "platform/screen_renderer.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

class ScreenRendererTest : public testing::Test {
 protected:
  ScreenRendererTest() {
    // A cell is two bytes, the character and then its attribute. A blank cell is a space in 0x07,
    // not a pair of zeros.
    for (std::size_t i = 0; i < before_.size(); i += 2) {
      before_[i] = ' ';
      before_[i + 1] = 0x07;
    }
    after_ = before_;
  }
  // Rows and columns count from 1, as in the cursor sequences: row 3, column 10 is byte (2 * 80 +
  // 9) * 2 = 338. The text must end by row 25, column 80.
  void Put(int row, int column, std::string_view text, std::uint8_t attribute) {
    for (char c : text) {
      std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
      after_[at] = static_cast<std::uint8_t>(c);
      after_[at + 1] = attribute;
      ++column;
    }
  }
  std::string Diff(ColourMode mode = ColourMode::kSixteen) {
    return RenderScreen(&before_, after_, mode);
  }
  ScreenBytes before_{};
  ScreenBytes after_{};
};

TEST_F(ScreenRendererTest, UnchangedScreenSendsNothing) { EXPECT_EQ(Diff(), ""); }

TEST_F(ScreenRendererTest, OneRunIsOneMoveAndOneColour) {
  // The low half of 0x1F is 15, bright white, sent as 97; the high half is 1, blue, sent as 44.
  Put(3, 10, "OK", 0x1F);
  EXPECT_EQ(Diff(), "\x1b[3;10H\x1b[0;97;44mOK\x1b[0m");
}

TEST_F(ScreenRendererTest, ColourChangesInsideARunNeedNoMove) {
  Put(1, 1, "ab", 0x4E);
  // Column 3 is where the cursor already stands after "ab", so only the colour is sent.
  Put(1, 3, "c", 0x70);
  EXPECT_EQ(Diff(), "\x1b[1;1H\x1b[0;93;41mab\x1b[0;30;47mc\x1b[0m");
}

TEST_F(ScreenRendererTest, GapsAndNewRowsMoveTheCursorButKeepTheColour) {
  Put(2, 5, "x", 0x07);
  // Columns 6 to 8 are unchanged and are skipped with a move. The attribute stays 0x07, so its
  // sequence is sent once for all three cells.
  Put(2, 9, "y", 0x07);
  Put(4, 1, "z", 0x07);
  EXPECT_EQ(Diff(), "\x1b[2;5H\x1b[0;37;40mx\x1b[2;9Hy\x1b[4;1Hz\x1b[0m");
}

TEST_F(ScreenRendererTest, AttributeOnlyChangeRedrawsTheCell) {
  // A space replaces a space, so only the attribute byte differs.
  Put(25, 80, " ", 0x17);
  EXPECT_EQ(Diff(), "\x1b[25;80H\x1b[0;37;44m \x1b[0m");
}

TEST_F(ScreenRendererTest, CharactersAreCodePage437Glyphs) {
  // The length is passed because the text holds a zero byte, which would otherwise end it. Codes
  // such as 0x01 must arrive as glyphs, since a terminal would act on the raw byte.
  Put(1, 1, std::string("\xC9\xCD\xBB\x01\x00\x7F\xB0", 7), 0x07);
  EXPECT_EQ(Diff(), "\x1b[1;1H\x1b[0;37;40m\u2554\u2550\u2557\u263A \u2302\u2591\x1b[0m");
}

TEST_F(ScreenRendererTest, EmptyPreviousClearsAndDrawsEveryRow) {
  std::string out = RenderScreen(nullptr, after_, ColourMode::kSixteen);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J\x1b[1;1H\x1b[0;37;40m", 0), 0u);
  for (int row = 1; row <= 25; ++row) {
    std::string colour = row == 1 ? "\x1b[0;37;40m" : "";
    EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H" + colour + std::string(80, ' ')),
              std::string::npos) << row;
  }
  // The first colour sequence begins at offset 14, after sequences of 4, 4 and 6 bytes, so a
  // search from 16 finds only a second one. The closing reset has no semicolon and does not match.
  EXPECT_EQ(out.find("\x1b[0;", 16), std::string::npos);  // one colour for a one-colour screen
}

TEST(AttributeSequenceTest, MapsCgaColoursToEachTerminalKind) {
  struct Case {
    std::uint8_t attribute;
    ColourMode mode;
    std::string sequence;
  };
  // Bits 0 to 3 are the foreground, 4 to 6 the background and 7 is blink: 0xCE gives foreground
  // 14, background 4 and blink, hence 93, 41 and 5.
  for (const Case& c : std::initializer_list<Case>{
           {0x07, ColourMode::kSixteen, "\x1b[0;37;40m"},
           {0x1E, ColourMode::kSixteen, "\x1b[0;93;44m"},     // yellow on blue
           {0x61, ColourMode::kSixteen, "\x1b[0;34;43m"},     // blue on brown
           {0x3C, ColourMode::kSixteen, "\x1b[0;91;46m"},     // light red on cyan
           {0xCE, ColourMode::kSixteen, "\x1b[0;93;41;5m"},   // blinking yellow on red
           {0x1E, ColourMode::kEight, "\x1b[0;1;33;44m"},     // bright as bold
           {0x08, ColourMode::kEight, "\x1b[0;1;30;40m"},
           {0x5A, ColourMode::kEight, "\x1b[0;1;32;45m"},
           {0x06, ColourMode::kTrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},  // brown
           {0xF9, ColourMode::kTrueColour, "\x1b[0;38;2;85;85;255;48;2;170;170;170;5m"},
       }) {
    EXPECT_EQ(AttributeSequence(c.attribute, c.mode), c.sequence) << int(c.attribute);
  }
}

TEST(ColourModeTest, FollowsTermAndColorterm) {
  EXPECT_EQ(ColourModeFromEnvironment("xterm-256color", "truecolor"), ColourMode::kTrueColour);
  EXPECT_EQ(ColourModeFromEnvironment("tmux-256color", "24bit"), ColourMode::kTrueColour);
  EXPECT_EQ(ColourModeFromEnvironment("xterm-256color", nullptr), ColourMode::kSixteen);
  // An empty COLORTERM counts the same as an unset one.
  EXPECT_EQ(ColourModeFromEnvironment("screen", ""), ColourMode::kSixteen);
  EXPECT_EQ(ColourModeFromEnvironment("linux", nullptr), ColourMode::kEight);
  EXPECT_EQ(ColourModeFromEnvironment(nullptr, nullptr), ColourMode::kEight);
}

}  // namespace
}  // namespace pw
