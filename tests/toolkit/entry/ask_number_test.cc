/*
 * Runs Ask_Number with scripted keys and checks what it leaves behind: the number, the command
 * that tells how entry ended, and the screen. The number is written through the pointer when it is
 * accepted, while Esc keeps the caller's value and gives command 11. Row and column are variables
 * because the call writes the chosen place back into them.
 */
#include "toolkit/entry/ask_number.h"

#include "entry_fixture.h"
#include "toolkit/display/cells.h"

namespace pw::entry_test {
namespace {

class AskNumberTest : public EntryTest {};

TEST_F(AskNumberTest, EnterStoresAndEscCancels) {
  struct Case {
    std::vector<Key> script;
    std::int16_t expected;
    int command;
  } cases[] = {
      {{"7\r"}, 7, 83},
      {{"7\x1b"}, 3, 11},
      {{"0\r", "9", kDown}, 9, 83},
      {{"12", kUp, "\r"}, 12, 83},
  };
  for (const auto& c : cases) {
    // The cases share one test, so the terminal and toolkit are renewed by hand; otherwise keys
    // and state from one case would reach the next.
    SetUp();
    Entry().Field_Context.Prompt = "caller's prompt";
    std::int16_t page = 3;
    int row = 10;
    int column = 30;
    Type(c.script);
    Ask_Number(2, "Starting Page", row, column, true, false, 1, 100, 0, &page);
    EXPECT_EQ(page, c.expected);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(Entry().Field_Context.Prompt, "caller's prompt");
    EXPECT_TRUE(Tk().status_line_enabled);
    EXPECT_EQ(Cells(10, 30, 17), std::string(17, '\0'));  // the screen is put back
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(AskNumberTest, BoxStaysWithoutRestoreAndIsPlacedNearTheCursor) {
  std::int16_t page = 3;
  int row = 10;
  int column = 30;
  Type({"5\r"});
  Ask_Number(2, "Starting Page", row, column, false, false, 1, 100, 0, &page);
  EXPECT_NE(Cells(10, 30, 17).find("Starting Page"), std::string::npos);
  // A single digit is right-aligned in the two-column field.
  EXPECT_EQ(Cells(11, 32, 2), " 5");
  EXPECT_EQ(Attribute(11, 32), PaletteColour(pal::kPromptText));

  SetUp();
  SetCursorPosition(12, 40);
  // Zero for row and column asks for a place near the cursor.
  row = 0;
  column = 0;
  Type({"\x1b"});
  Ask_Number(2, "Starting Page", row, column, true, false, 1, 100, 0, &page);
  EXPECT_GT(row, 0);
  EXPECT_GT(column, 0);
  EXPECT_EQ(Command(), 11);
}

TEST_F(AskNumberTest, HotCommandStoresOnlyWhenAsked) {
  Tk().hot_command_set.set(1);
  std::int16_t page = 3;
  int row = 5;
  int column = 5;
  Type({"8", kF10});
  Ask_Number(3, "Page", row, column, true, false, 1, 100, 0, &page);
  EXPECT_EQ(Command(), 81);
  EXPECT_EQ(page, 3);
  // The same keys again, now with the sixth argument true: the hot command still leaves the box,
  // but the 8 typed so far is stored.
  Type({"8", kF10});
  Ask_Number(3, "Page", row, column, true, true, 1, 100, 0, &page);
  EXPECT_EQ(page, 8);
}

TEST_F(AskNumberTest, OutOfBoundsStaysInTheBox) {
  std::int16_t page = 3;
  int row = 5;
  int column = 5;
  Type({"0\r", "\x1b", kF6, "\x1b"});  // Esc alone cannot leave a refused number
  Ask_Number(3, "Page", row, column, true, false, 1, 100, 0, &page);
  EXPECT_TRUE(terminal.Noticed("Too Small --> "));
  EXPECT_EQ(page, 3);
  EXPECT_EQ(Command(), 11);
}

}  // namespace
}  // namespace pw::entry_test
