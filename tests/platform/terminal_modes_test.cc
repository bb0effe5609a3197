/*
 * Checks the strings that switch a terminal into and out of program mode, those that shape its
 * cursor, and the test for a large enough window. The sequences depend on the TerminalKind, which
 * is derived from TERM, so xterm-like terminals and the Linux console are checked separately.
 * Nothing is sent to a real terminal here.
 */
#include "platform/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal_size.h"

namespace pw {
namespace {

// Every mode switched on is switched off again, in reverse order.
TEST(TerminalModesTest, LeaveUndoesEnterInReverseOrder) {
  std::vector<std::string> on = {"\x1b[?1049h", "\x1b=", "\x1b[?1036h", "\x1b[?7l",
                                 "\x1b[?1000h", "\x1b[?1006h"};
  std::vector<std::string> off = {"\x1b[?1006l", "\x1b[?1000l", "\x1b[?7h", "\x1b[?1036l",
                                  "\x1b>", "\x1b[?1049l"};
  std::string enter = EnterProgramModes(TerminalKind::kXtermLike);
  std::string leave = LeaveProgramModes(TerminalKind::kXtermLike);
  std::string joined;
  for (const std::string& s : on) joined += s;
  EXPECT_EQ(enter, joined);
  std::size_t last = 0;
  for (const std::string& s : off) {
    // Each search starts where the last match ended, so a sequence out of order is not found.
    // Other bytes may stand between them.
    std::size_t at = leave.find(s, last);
    ASSERT_NE(at, std::string::npos) << testing::PrintToString(s);
    last = at + s.size();
  }
  // The cursor comes back after the main screen does.
  EXPECT_GT(leave.rfind("\x1b[?25h"), leave.find("\x1b[?1049l"));
}

TEST(TerminalModesTest, LinuxConsoleGetsOnlyWhatItUnderstands) {
  std::string enter = EnterProgramModes(TerminalKind::kLinuxConsole);
  std::string leave = LeaveProgramModes(TerminalKind::kLinuxConsole);
  EXPECT_EQ(enter, "\x1b=\x1b[?7l");
  // Only the mode numbers are searched for, so neither switching on nor switching off may appear.
  EXPECT_EQ(leave.find("1049"), std::string::npos);
  EXPECT_EQ(leave.find("1000"), std::string::npos);
  EXPECT_NE(leave.find("\x1b>"), std::string::npos);
  EXPECT_NE(leave.find("\x1b[2J"), std::string::npos);  // the program's screen does not stay
  EXPECT_EQ(TerminalKindFromEnvironment("linux"), TerminalKind::kLinuxConsole);
  EXPECT_EQ(TerminalKindFromEnvironment("tmux-256color"), TerminalKind::kXtermLike);
  // An unset TERM counts as xterm-like here, although ColourModeFromEnvironment then settles for
  // eight colours.
  EXPECT_EQ(TerminalKindFromEnvironment(nullptr), TerminalKind::kXtermLike);
}

TEST(TerminalModesTest, CursorShapes) {
  EXPECT_EQ(CursorShapeSequence(CursorShape::kHidden, TerminalKind::kXtermLike), "\x1b[?25l");
  // The cursor is made visible before it is shaped, so a shape also ends the hidden state.
  EXPECT_EQ(CursorShapeSequence(CursorShape::kUnderline, TerminalKind::kXtermLike),
            "\x1b[?25h\x1b[3 q");
  EXPECT_EQ(CursorShapeSequence(CursorShape::kBlock, TerminalKind::kXtermLike),
            "\x1b[?25h\x1b[1 q");
  EXPECT_EQ(CursorShapeSequence(CursorShape::kBlock, TerminalKind::kLinuxConsole),
            "\x1b[?25h\x1b[?6c");
}

TEST(TerminalSizeTest, FitsOnlyAt80By25OrMore) {
  struct Case { TerminalSize size; bool fits; };
  // Sizes are given as rows, then columns. Both must be large enough, but 0 by 0 passes, which is
  // what a terminal reports when no size was ever set.
  for (Case c : {Case{{25, 80}, true}, Case{{50, 132}, true}, Case{{24, 80}, false},
                 Case{{25, 79}, false}, Case{{0, 0}, true}}) {
    EXPECT_EQ(FitsScreen(c.size), c.fits) << c.size.rows << "x" << c.size.columns;
  }
  std::string notice = SizeNotice({24, 80});
  EXPECT_EQ(notice.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(notice.find("80 x 25 or larger."), std::string::npos);
  // The notice names columns first, the reverse of the order in TerminalSize.
  EXPECT_NE(notice.find("(now 80 x 24)"), std::string::npos);
}

}  // namespace
}  // namespace pw
