/*
 * Drives Pop_Up_Choice and Edit_Yes_No with scripted keys and checks the index they store, the
 * command they leave and the cells they draw from row 5, column 10. A test places a field whose
 * choices are separated by backslashes and queues its keys before the call, because the editor
 * reads them until it returns. Automatic_Menus decides whether the list opens at once or the space
 * bar steps through the choices in place.
 */
#include "toolkit/entry/pop_up_choice.h"

#include "entry_fixture.h"

namespace pw::entry_test {
namespace {

struct ChoiceCase {
  const char* name;
  bool automatic;
  std::vector<Key> script;
  std::uint8_t expected;
  // In the table 37 follows a choice made or a move forward, 29 a move back, 11 Esc and 1 Abort.
  int command;
  bool automatic_after;
};

class PopUpChoiceTest : public EntryTest {
 protected:
  void ChoiceField(const std::string& list, int width) {
    PlaceField(list);
    Entry().Field_Context.Width = width;
    Entry().Field_Context.Prompt.clear();
  }
};

TEST_F(PopUpChoiceTest, YesNoByKeys) {
  const ChoiceCase cases[] = {
      {"list opens: Y picks Yes", true, {"y"}, 1, 37, true},
      {"list opens: Down and Enter", true, {kDown, "\r"}, 1, 37, true},
      {"Esc closes the list, a second Esc the field", true, {"\x1b", "\x1b"}, 0, 11, true},
      {"after Esc the field is in manual mode", true, {"\x1b", " ", "\x1b"}, 1, 11, true},
      {"Alt-M in the list turns menus off", true, {kAltM, " ", "\r"}, 1, 37, false},
      {"Alt-M in manual mode turns menus on", false, {kAltM, kDown, "\r"}, 1, 37, true},
      {"space steps No, Yes, No", false, {" ", " ", "\r"}, 0, 37, false},
      {"space steps to Yes", false, {" ", "\r"}, 1, 37, false},
      {"hot letter in manual mode", false, {"Y"}, 1, 37, false},
      {"down leaves manual mode", false, {kDown}, 0, 37, false},
      {"up leaves", false, {kUp}, 0, 29, false},
      {"left and right leave", false, {" ", kLeft}, 1, 29, false},
      {"right in the list leaves forward", true, {kRight}, 0, 37, true},
      {"left in the list leaves back", true, {kLeft}, 0, 29, true},
      {"Restor brings back the entry choice", false, {" ", kF7, "\x1b"}, 0, 11, false},
      {"Abort in the list", true, {kDown, kF10, "y"}, 0, 1, true},
      {"Abort refused reopens the list", true, {kF10, "n", "y"}, 1, 37, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest runs SetUp once for the whole test, so the loop repeats it to give each row a fresh
    // start.
    SetUp();
    ChoiceField("", 0);
    Entry().Automatic_Menus = c.automatic;
    std::uint8_t flag = 0;
    Type(c.script);
    Edit_Yes_No(flag);
    EXPECT_EQ(flag, c.expected);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(Entry().Automatic_Menus, c.automatic_after);
    // The flag starts at 0, so a change means a final value other than 0: stepping No, Yes, No
    // counts as unchanged.
    EXPECT_EQ(Entry().Field_Changed, c.expected != 0);
    EXPECT_EQ(Cells(5, 10, 3), c.expected ? "Yes" : "No ");
    EXPECT_EQ(Attribute(5, 10), 0x1F);
    EXPECT_TRUE(Entry().Hot_Key_Letters.empty());
    EXPECT_EQ(Entry().Hot_Key_Mode, 0);
    // A key left over would mean that the editor returned too early.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(PopUpChoiceTest, SpaceExits) {
  ChoiceField("Actual Area\\# Sheets", 11);
  Entry().Automatic_Menus = false;
  Entry().Field_Context.Space_Exits = true;
  std::int16_t value = 0;
  // This one key both steps from 0 to 1 and leaves the field; no Enter follows.
  Type({" "});
  Pop_Up_Choice(value);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(Command(), 80);
  EXPECT_EQ(Cells(5, 10, 11), "# Sheets   ");
}

TEST_F(PopUpChoiceTest, ValueIsTakenModuloTheCount) {
  ChoiceField("Setup 1\\Setup 2\\Setup 3\\Setup 4", 7);
  Tk().Field_Mode = 1;
  // Four choices have the indexes 0 to 3, so 7 becomes 7 % 4 = 3, the fourth. No keys are queued,
  // as this mode only draws, and correcting the index does not count as a change.
  std::int16_t value = 7;
  Pop_Up_Choice(value);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Cells(5, 10, 7), "Setup 4");
  EXPECT_FALSE(Entry().Field_Changed);
}

TEST_F(PopUpChoiceTest, BlankFirstChoiceHiddenInARequiredField) {
  ChoiceField(" \\Setup 1\\Setup 2", 7);
  Entry().Automatic_Menus = false;
  Entry().Field_Context.Empty_Allowed = false;
  std::int16_t value = 1;
  // From 1 the first space steps to 2. The second wraps round: here it passes over the blank
  // choice 0 and lands on 1, while below, with Empty_Allowed set, it stops at 0.
  Type({" ", " ", "\r"});
  Pop_Up_Choice(value);
  EXPECT_EQ(value, 1);

  ChoiceField(" \\Setup 1\\Setup 2", 7);
  Entry().Field_Context.Empty_Allowed = true;
  value = 1;
  Type({" ", " ", "\r"});
  Pop_Up_Choice(value);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(Cells(5, 10, 7), "       ");
}

TEST_F(PopUpChoiceTest, DisplayModesAndClear) {
  ChoiceField("No\\Yes", 3);
  Tk().Field_Mode = 2;
  std::int16_t value = 1;
  Pop_Up_Choice(value);
  EXPECT_EQ(Cells(5, 10, 3), "Yes");
  EXPECT_EQ(Attribute(5, 10), 0x08);
  // This mode blanks the cells on the screen only; the value stays 1.
  Tk().Field_Mode = 3;
  Pop_Up_Choice(value);
  EXPECT_EQ(Cells(5, 10, 3), "   ");
  EXPECT_EQ(value, 1);
}

TEST_F(PopUpChoiceTest, TooManyChoicesSkipTheField) {
  std::string list = "0";
  // Makes 45 choices, "0" to "44". The list is refused, the value stays 3 and the command still
  // moves forward, so a form would not get stuck here. The 30 choices of the next test are
  // accepted.
  for (int i = 1; i < 45; ++i) list += "\\" + std::to_string(i);
  ChoiceField(list, 2);
  std::int16_t value = 3;
  Type({"\x1b"});  // closes the error notice
  Pop_Up_Choice(value);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Command(), 37);
}

TEST_F(PopUpChoiceTest, LongListScrollsInTheMenu) {
  std::string list = "Choice 1";
  for (int i = 2; i <= 30; ++i) list += "\\Choice " + std::to_string(i);
  ChoiceField(list, 9);
  std::int16_t value = 0;
  Type({pc_key::kPageDown, "\r"});
  Pop_Up_Choice(value);
  // Asks only that the choice moved off the first one, so the check does not depend on how many
  // rows a page has.
  EXPECT_GT(value, 0);
  EXPECT_EQ(Command(), 37);
}

TEST_F(PopUpChoiceTest, OwnPromptOnTheStatusLineInManualMode) {
  ChoiceField("No\\Yes", 3);
  Entry().Automatic_Menus = false;
  std::int16_t value = 0;
  Type({"\r"});
  Pop_Up_Choice(value);
  EXPECT_NE(Cells(25, 1, 80).find("Space Bar-Next item    Alt-M-Automatic menus"),
            std::string::npos);
}

}  // namespace
}  // namespace pw::entry_test
