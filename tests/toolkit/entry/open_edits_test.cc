// A hang-up while a field is edited: the open edits finish as Enter would
// leave them, so the caller holds the value being typed, or, when Enter
// would refuse it, the value the field had.
#include "toolkit/entry/open_edits.h"

#include <functional>

#include "entry_fixture.h"
#include "numbers/real48.h"
#include "support/hanging_up_terminal.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw::entry_test {
namespace {

// Edits here end by an exception when the keys run out, not by a leaving key. What the caller's
// variable holds afterwards was therefore stored by the hang-up handling.
class OpenEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigned in place, so the address given to the toolkit stays the same when a loop calls
    // SetUp again.
    terminal = test::HangingUpTerminal();
    ResetToolkit(&terminal);
    Entry().Field_Context.Row = 5;
    Entry().Field_Context.Col = 10;
    Tk().Field_Mode = 0;
  }

  // Types `keys` into the field `edit` runs, then hangs up.
  void HangUpWhileTyping(const std::vector<Key>& keys, const std::function<void()>& edit) {
    test::TypeKeys(terminal, keys);
    EXPECT_THROW(edit(), ScriptExhausted);
  }

  test::HangingUpTerminal terminal;
};

void RealField(int width, double lower, double upper) {
  Entry().Field_Context.Width = width;
  Entry().Field_Context.Decimals = 2;
  Entry().Field_Context.Bound_Mode = 3;
  Entry().Field_Context.Lower_Bound = lower;
  Entry().Field_Context.Upper_Bound = upper;
  // Makes the emptied field in the F5 case a refused entry, so that the old value has to come
  // back.
  Entry().Field_Context.Empty_Allowed = false;
}

TEST_F(OpenEditsTest, ANumberIsTakenAsEnterWouldTakeIt) {
  const double given = Real48::FromDouble(0.125).ToDouble();  // shown rounded, as 0.13
  const struct {
    const char* name;
    // After "500" is refused, "42" replaces it. Were the digits appended, 50042 would exceed the
    // bound of 100 and the old value would be kept instead.
    std::vector<Key> keys;
    double expected;
  } cases[] = {
      {"typed", {"12.5"}, 12.5},
      {"nothing typed keeps the exact value", {}, given},
      {"beyond the bound: the old value", {"500"}, given},
      {"refused before, typed again", {"500\r", "42"}, 42},
      {"refused before, not typed again", {"500\r"}, given},
      {"emptied, which the field refuses", {kF5}, given},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RealField(8, 0, 100);
    double value = given;
    HangUpWhileTyping(c.keys, [&] { Edit_Real(value); });
    // An exact comparison: with nothing typed, a result of 0.13 would mean that the rounded
    // display had been read back.
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Entry().Field_Changed, c.expected != given);
  }
}

TEST_F(OpenEditsTest, AQuantityIsStoredAsItsType) {
  Entry().Field_Context.Width = 3;
  Entry().Field_Context.Bound_Mode = 3;
  Entry().Field_Context.Upper_Bound = 999;
  std::int16_t quantity = 4;
  // The first key replaces the old 4. Appending would give 412, which is within the bound of 999
  // and would be stored.
  HangUpWhileTyping({"12"}, [&] { Edit_Integer(quantity); });
  EXPECT_EQ(quantity, 12);
}

TEST_F(OpenEditsTest, TextsDatesAndChoicesAreTakenWhenComplete) {
  // Incomplete or impossible input falls back to the given value: six of the ten phone digits, or
  // a date whose month is 13.
  const struct {
    const char* name;
    std::function<void(std::string&)> edit;
    std::string given;
    std::vector<Key> keys;
    std::string expected;
  } cases[] = {
      {"a text",
       [](std::string& v) {
         // Set inside the lambda because the loop calls SetUp, which resets the toolkit, before
         // the edit runs. The list of characters also keeps the zero byte, where a C string would
         // end.
         Entry().Field_Context.Mask = std::string{char{31}, char{20}, char{0}};
         Edit_Text(v);
       },
       "Old name",
       {"Alder Kitchens"},
       "Alder Kitchens"},
      {"a phone number", Edit_Phone, "5551234567", {"6175550123"}, "6175550123"},
      {"a phone number cut short", Edit_Phone, "5551234567", {"617555"}, "5551234567"},
      {"a date", Edit_Date, "010226", {"031526"}, "031526"},
      {"no date", Edit_Date, "010226", {"133226"}, "010226"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::string value = c.given;
    HangUpWhileTyping(c.keys, [&] { c.edit(value); });
    EXPECT_EQ(value, c.expected);
  }

  SetUp();
  // The backslash separates two choices, and the width of 11 is the length of the first. One space
  // moves the choice from 0 to 1.
  Entry().Field_Context.Mask = "Actual Area\\# Sheets";
  Entry().Field_Context.Width = 11;
  Entry().Automatic_Menus = false;
  std::int16_t choice = 0;
  HangUpWhileTyping({" "}, [&] { Pop_Up_Choice(choice); });
  EXPECT_EQ(choice, 1);

  SetUp();
  Entry().Automatic_Menus = false;
  std::uint8_t flag = 0;
  // As with the choice above, the space turns 0 into 1 and no Enter follows.
  HangUpWhileTyping({" "}, [&] { Edit_Yes_No(flag); });
  EXPECT_EQ(flag, 1) << "a yes or no";
}

// Finished once: the edits are gone afterwards, and an edit that has ended
// leaves nothing behind.
TEST_F(OpenEditsTest, EditsThatEndedLeaveNothingToFinish) {
  RealField(8, 0, 100);
  double value = 3;
  // Enter ends this edit normally, so it returns and HangUpWhileTyping, which expects an
  // exception, does not fit.
  test::TypeKeys(terminal, {"7\r"});
  Edit_Real(value);
  EXPECT_EQ(value, 7);
  // Set back to 3 so that an edit still registered would give itself away by writing its 7 again.
  value = 3;
  FinishOpenEditsAsEntered();
  EXPECT_EQ(value, 3);
}

}  // namespace
}  // namespace pw::entry_test
