/*
 * Runs the date and state editors through one shared routine that types a script and then checks
 * the value, the command, the changed flag, the notices and the leftover keys. Enter or Down on an
 * acceptable value ends with command 37. An invalid value brings a notice and keeps the user in
 * the field until it is corrected or emptied, or abandoned with F10 and y, which gives command 1
 * and stores nothing.
 */
#include "toolkit/entry/date_state_edit.h"

#include "entry_fixture.h"

namespace pw::entry_test {
namespace {

struct ValueCase {
  const char* name;
  std::vector<Key> script;
  std::string expected;  // the stored value when accepted
  int command;
  const char* notice;  // nullptr: accepted without a notice
};

class DateStateEditTest : public EntryTest {
 protected:
  template <class Editor>
  void Run(const ValueCase& c, Editor edit) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Must follow SetUp, which resets the toolkit state and would wipe the field's place and
    // colours.
    PlaceField("");
    Entry().Field_Context.Prompt.clear();
    std::string value;
    Type(c.script);
    edit(value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Command(), c.command);
    // Holds because the value starts out empty: a script that ends with an empty value has changed
    // nothing.
    EXPECT_EQ(Entry().Field_Changed, !c.expected.empty());
    if (c.notice) {
      EXPECT_TRUE(terminal.Noticed(c.notice));
    } else {
      EXPECT_TRUE(terminal.notices.empty());
    }
    // A leftover key would mean that the editor returned earlier than the script expects.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
};

TEST_F(DateStateEditTest, Dates) {
  const char* invalid = "Invalid Date!";
  // Values are six characters, month, day and year, without the slashes shown on screen. Right
  // leaves a part early and right-aligns its digit, so 1 becomes " 1" and the whole value "
  // 10193". F6 empties the field, and an empty date is accepted.
  const ValueCase cases[] = {
      {"leap day", {"022992\r"}, "022992", 37, nullptr},
      {"no leap day", {"022993\r", kF10, "y"}, "", 1, invalid},
      {"year 0 refused", {"022900\r", kF10, "y"}, "", 1, invalid},
      {"April has 30 days", {"043193\r", kF10, "y"}, "", 1, invalid},
      {"last day of the year", {"123199\r"}, "123199", 37, nullptr},
      {"month 13", {"130193\r", kF10, "y"}, "", 1, invalid},
      {"blank date", {"\r"}, "", 37, nullptr},
      {"one-digit month", {"1", kRight, "0193\r"}, " 10193", 37, nullptr},
      {"corrected after the notice", {"043193\r", "043093\r"}, "043093", 37, invalid},
      {"invalid date blocks the arrows too", {"043193", kDown, kF6, kDown}, "", 37, invalid},
      {"a blank is allowed in each part",
       {"0", kRight, kRight, "1", kRight, "93\r", kF10, "y"},
       "",
       1,
       invalid},
  };
  for (const auto& c : cases) Run(c, [](std::string& value) { Edit_Date(value); });
}

TEST_F(DateStateEditTest, DatePromptAndDisplay) {
  PlaceField("");
  Entry().Field_Context.Prompt.clear();
  std::string value = "070493";
  Type({"\x1b"});
  Edit_Date(value);
  // The prompt was cleared beforehand, so this text comes from the editor itself.
  EXPECT_EQ(Entry().Field_Context.Prompt, " Month/Day/Year");
  EXPECT_EQ(Cells(5, 10, 8), "07/04/93");
  EXPECT_EQ(Command(), 11);
  EXPECT_FALSE(Entry().Field_Changed);
}

TEST_F(DateStateEditTest, States) {
  const char* invalid = "Invalid state code!";
  // In the last case the digit is refused with a notice and never enters the field, so Enter then
  // accepts a blank value.
  const ValueCase cases[] = {
      {"lower case typed", {"ny\r"}, "NY", 37, nullptr},
      {"not a code", {"nx\r", kF10, "y"}, "", 1, invalid},
      {"single letter", {"n\r", kF10, "y"}, "", 1, invalid},
      {"DC", {"dc\r"}, "DC", 37, nullptr},
      {"PR", {"PR\r"}, "PR", 37, nullptr},
      {"VI", {"vi", kDown}, "VI", 37, nullptr},
      {"blank", {"\r"}, "", 37, nullptr},
      {"digits refused", {"1\r"}, "", 37, " Illegal Character !"},
  };
  for (const auto& c : cases) Run(c, [](std::string& value) { Edit_State(value); });
  EXPECT_EQ(Entry().Field_Context.Prompt, " Two letter state code.");
}

TEST_F(DateStateEditTest, ShownOnlyIsDoneAtOnce) {
  PlaceField("");
  // Set after PlaceField, which puts Field_Mode back to 0 for editing.
  Tk().Field_Mode = 1;
  std::string value = "NX";
  Edit_State(value);  // no key is read, however invalid the value
  EXPECT_EQ(Cells(5, 10, 2), "NX");
  EXPECT_EQ(Entry().Field_Context.Prompt, "");
}

}  // namespace
}  // namespace pw::entry_test
