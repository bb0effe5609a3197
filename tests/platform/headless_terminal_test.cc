/*
 * Checks the terminal that stands in for a screen and keyboard: events are queued in advance, and
 * output is recorded for reading back. A program that asks for more input than was queued would
 * hang, so an endless wait throws ScriptExhausted, and so does polling too often without an event.
 * Waits and tones are only noted down, which keeps tests fast.
 */
#include "platform/headless_terminal.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(HeadlessTerminalTest, DeliversTheScriptInOrder) {
  HeadlessTerminal terminal;
  terminal.PushKeys("a\r");
  terminal.PushExtended(59);
  terminal.PushClick(MouseButton::kRight, 10, 5);

  ASSERT_TRUE(terminal.EventWaiting());
  // The argument is the time to wait, with -1 for no limit. Since events are queued, each call
  // returns at once whatever the argument.
  EXPECT_EQ(terminal.NextEvent(-1)->key, (KeyPress{'a', 0}));
  EXPECT_EQ(terminal.NextEvent(-1)->key, (KeyPress{13, 0}));
  EXPECT_EQ(terminal.NextEvent(0)->key, (KeyPress{0, 59}));
  auto click = terminal.NextEvent(-1);
  ASSERT_EQ(click->kind, InputEvent::Kind::kMouse);
  EXPECT_EQ(click->mouse, (MouseRelease{MouseButton::kRight, 10, 5}));
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST(HeadlessTerminalTest, WaitingForeverOnAnEmptyScriptThrows) {
  HeadlessTerminal terminal;
  // A wait with a limit can end without an event, so it returns nothing; only the endless one has
  // to throw.
  EXPECT_FALSE(terminal.NextEvent(100).has_value());
  EXPECT_THROW(terminal.NextEvent(-1), ScriptExhausted);
}

TEST(HeadlessTerminalTest, BusyPollingAnEmptyScriptEventuallyThrows) {
  HeadlessTerminal terminal;
  EXPECT_THROW(
      {
        while (!terminal.EventWaiting()) terminal.Wait(1);
      },
      ScriptExhausted);
  // The poll that throws is not followed by a Wait, so there is one wait fewer than there are
  // polls.
  EXPECT_TRUE(terminal.Waits().size() >= HeadlessTerminal::kMaxIdlePolls - 1);
}

TEST(HeadlessTerminalTest, AnEventResetsTheIdleCount) {
  HeadlessTerminal terminal;
  for (int round = 0; round < 3; ++round) {
    // Stops one poll short of the limit. Without a reset by the event, the second round would pass
    // the limit and throw.
    for (int i = 0; i < HeadlessTerminal::kMaxIdlePolls - 1; ++i) terminal.EventWaiting();
    terminal.PushKeys("x");
    EXPECT_TRUE(terminal.NextEvent(-1).has_value());
  }
}

TEST(HeadlessTerminalTest, ReadsBackCellsLinesAndText) {
  HeadlessTerminal terminal;
  ScreenBytes screen{};
  auto put = [&](int row, int column, char c, std::uint8_t attr) {
    // Rows and columns count from 1, and a cell takes two bytes, character then attribute. Row 25,
    // column 80 gives (24 * 80 + 79) * 2 = 3998, the last pair of an 80 by 25 screen.
    std::size_t at = ((row - 1) * 80 + column - 1) * 2;
    screen[at] = static_cast<std::uint8_t>(c);
    screen[at + 1] = attr;
  };
  put(1, 1, 'H', 0x1F);
  put(1, 2, 'i', 0x1F);
  put(25, 80, '\xDB', 0x4E);
  terminal.Present(screen);
  terminal.SetCursor(3, 7, CursorShape::kBlock);

  EXPECT_EQ(terminal.CharAt(1, 1), 'H');
  EXPECT_EQ(terminal.AttrAt(1, 2), 0x1F);
  EXPECT_EQ(terminal.CharAt(25, 80), 0xDB);
  EXPECT_EQ(terminal.AttrAt(25, 80), 0x4E);
  // Cells never written hold zero bytes, and Line shows them as spaces to the full width of 80.
  EXPECT_EQ(terminal.Line(1), "Hi" + std::string(78, ' '));
  EXPECT_EQ(terminal.Line(25), std::string(79, ' ') + "\xDB");
  // Text drops trailing blanks, so the 23 rows between the first and the last are bare line ends,
  // while the spaces before the block in row 25 stay.
  EXPECT_EQ(terminal.Text(), "Hi\n" + std::string(23, '\n') + std::string(79, ' ') + "\xDB\n");
  EXPECT_EQ(terminal.PresentCount(), 1);
  EXPECT_EQ(terminal.CursorRow(), 3);
  EXPECT_EQ(terminal.CursorColumn(), 7);
  EXPECT_EQ(terminal.Cursor(), CursorShape::kBlock);
  EXPECT_THROW(terminal.CharAt(26, 1), std::out_of_range);
}

TEST(HeadlessTerminalTest, RecordsTonesAndWaitsWithoutSleeping) {
  HeadlessTerminal terminal;
  terminal.Tone(440, 200);
  terminal.Wait(60000);
  EXPECT_EQ(terminal.Tones(), (std::vector<HeadlessTerminal::ToneRequest>{{440, 200}}));
  EXPECT_EQ(terminal.Waits(), std::vector<int>{60000});
}

}  // namespace
}  // namespace pw
