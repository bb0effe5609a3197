/*
 * Runs the number fields against a scripted terminal: a test fills in the field context, queues
 * keys, calls an edit on a plain variable, then reads back the variable, the command that ended
 * the field and what was drawn. The field context and toolkit state are shared through Entry() and
 * Tk(), so they must be set before the edit is called. Two rules run through the cases: typed
 * input is checked against the bounds and the type, while an untouched value passes through
 * exactly as it came. The last test calls the range check directly.
 */
#include "toolkit/entry/number_edit.h"

#include "entry_fixture.h"
#include "numbers/real48.h"

namespace pw::entry_test {
namespace {

class NumberEditTest : public EntryTest {
 protected:
  // Bound_Mode selects the bounds that are checked: 0 none, 1 the lower, 2 the upper, 3 both. A
  // bound passed with a mode that leaves it out refuses nothing.
  void NumberField(int width, int bound_mode, double lower, double upper, int decimals = 0) {
    PlaceField("");
    Entry().Field_Context.Width = width;
    Entry().Field_Context.Bound_Mode = static_cast<std::uint8_t>(bound_mode);
    Entry().Field_Context.Lower_Bound = lower;
    Entry().Field_Context.Upper_Bound = upper;
    Entry().Field_Context.Decimals = decimals;
    // PromptExplainsTheBounds depends on this: it starts from an empty prompt and expects the edit
    // to fill in the bounds.
    Entry().Field_Context.Prompt.clear();
  }
};

struct IntegerCase {
  const char* name;
  int bound_mode;
  double lower, upper;
  // The value before the edit. No script types a 7, so a 7 afterwards means the old value was
  // kept.
  std::int16_t entry;
  std::vector<Key> script;
  std::int16_t expected;
  // How the field was left: 37 by Enter or Down, 29 by Up, 11 by Esc, 1 by F10 answered with y.
  int command;
  const char* notice;  // nullptr: none
};

TEST_F(NumberEditTest, IntegerFieldByKeys) {
  const char* too_large_25 = "Too Large -->   Upper Bound:              25";
  // A blank is stored as 32767, the top of the type, so 32766 is the largest number the field
  // takes, even with no bounds or with an upper bound of a million. The parse drops stray
  // characters: "1 5-0" gives 150. In the last case the x is refused but the 1 before it stays,
  // and Enter stores 1.
  const IntegerCase cases[] = {
      {"lower bound accepted", 3, 0, 25, 7, {"0\r"}, 0, 37, nullptr},
      {"upper bound accepted", 3, 0, 25, 7, {"25\r"}, 25, 37, nullptr},
      {"above the bound refused", 3, 0, 25, 7, {"26\r", "3\r"}, 3, 37, too_large_25},
      {"below the bound refused",
       3,
       1,
       25,
       7,
       {"0\r", "1", kDown},
       1,
       37,
       "Too Small -->   Lower Bound:               1"},
      {"abort after a refused value keeps the old one",
       3,
       0,
       25,
       7,
       {"26\r", kF10, "y"},
       7,
       1,
       too_large_25},
      {"blank stores the marker", 3, 0, 25, 7, {kF6, "\r"}, 32767, 37, nullptr},
      {"no bounds: the type's range", 0, 0, 0, 7, {"-32768\r"}, -32768, 37, nullptr},
      {"no bounds: the marker is not a value",
       0,
       0,
       0,
       7,
       {"32767\r", kF10, "y"},
       7,
       1,
       "Too Large -->   Upper Bound:           32766"},
      {"bounds wider than the type",
       3,
       -1e6,
       1e6,
       7,
       {"40000\r", kF10, "y"},
       7,
       1,
       "Too Large -->   Upper Bound:           32766"},
      {"forgiving parse", 3, -2000, 2000, 7, {"1 5-0\r"}, 150, 37, nullptr},
      {"up arrow leaves", 3, 0, 25, 7, {"12", kUp}, 12, 29, nullptr},
      {"Esc leaves with the typed value", 3, 0, 25, 7, {"12\x1b"}, 12, 11, nullptr},
      {"Esc after a refused value leaves with the old one",
       3,
       0,
       25,
       7,
       {"26\r", "\x1b"},
       7,
       11,
       too_large_25},
      {"Esc on a value beyond the bounds leaves with the old one",
       3,
       0,
       25,
       7,
       {"26\x1b"},
       7,
       11,
       nullptr},
      {"illegal character", 3, 0, 25, 7, {"1x\r"}, 1, 37, " Illegal Character !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls this once per test, so the loop repeats it; a notice left over from an
    // earlier case would fail the check for none below.
    SetUp();
    NumberField(6, c.bound_mode, c.lower, c.upper);
    std::int16_t value = c.entry;
    Type(c.script);
    Edit_Integer(value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(Entry().Field_Changed, c.expected != c.entry);
    if (c.notice) {
      EXPECT_TRUE(terminal.Noticed(c.notice));
    } else {
      EXPECT_TRUE(terminal.notices.empty());
    }
    // Keys left in the queue would mean that the field ended earlier than the script intended.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(NumberEditTest, PromptExplainsTheBounds) {
  NumberField(5, 3, 0, 25);
  std::int16_t value = 3;
  Type({"\r"});
  Edit_Integer(value);
  EXPECT_EQ(Entry().Field_Context.Prompt,
            "  Lower Bound:               0  Upper Bound:              25");
  // The text must reach the screen as well as the context; it is looked for anywhere on row 25.
  EXPECT_NE(Cells(25, 1, 80).find("Lower Bound:               0  Upper Bound:              25"),
            std::string::npos);
}

TEST_F(NumberEditTest, BlankIntegerIsShownBlankAndValuesRightAligned) {
  NumberField(5, 3, 0, 25);
  // In this mode the edit draws the value and returns without needing a key, so no script is
  // queued.
  Tk().Field_Mode = 1;
  // The blank marker lies far above the upper bound of 25, yet it must come out as spaces.
  std::int16_t value = 32767;
  Edit_Integer(value);
  EXPECT_EQ(Cells(5, 10, 5), "     ");
  value = 25;
  Edit_Integer(value);
  EXPECT_EQ(Cells(5, 10, 5), "   25");
  // The field starts at column 10 and is 5 wide, so column 14 is its last cell.
  EXPECT_EQ(Attribute(5, 14), 0x1F);
}

TEST_F(NumberEditTest, EditedValueIsRedrawnRightAlignedInShowColor) {
  NumberField(5, 3, 0, 25);
  std::int16_t value = 3;
  Type({"12\r"});
  Edit_Integer(value);
  EXPECT_EQ(Cells(5, 10, 5), "   12");
  EXPECT_EQ(Attribute(5, 10), 0x1F);
}

struct RealCase {
  const char* name;
  std::vector<Key> script;
  double expected;
  const char* notice;
  std::string shown;
};

TEST_F(NumberEditTest, RealFieldWithDecimals) {
  // The stored value keeps what was typed; rounding affects the display alone. 0.125 is exact in
  // binary and therefore a true tie, where rounding to even would show 0.12. 1234.5 would need
  // seven cells as 1234.50, so the first Enter brings the notice; the second stores 123, which
  // fills the six cells as 123.00.
  const RealCase cases[] = {
      {"extra decimals are kept, shown rounded", {"1.239\r"}, 1.239, nullptr, "  1.24"},
      {"an exact half is shown away from zero", {"0.125\r"}, 0.125, nullptr, "  0.13"},
      {"a negative half too", {"-0.125\r"}, -0.125, nullptr, " -0.13"},
      {"too many integer digits", {"1234.5\r", "\r"}, 123, "  Decimal Places: 2", "123.00"},
      {"point alone gets a zero", {".5\r"}, 0.5, nullptr, "  0.50"},
      {"negative", {"-2.5\r"}, -2.5, nullptr, " -2.50"},
      {"blank stores the marker", {kF6, "\r"}, 1.0e37, nullptr, "      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    NumberField(6, 0, 0, 0, 2);
    double value = 4;
    Type(c.script);
    Edit_Real(value);
    EXPECT_DOUBLE_EQ(value, c.expected);
    EXPECT_EQ(Command(), 37);
    EXPECT_EQ(Cells(5, 10, 6), c.shown);
    if (c.notice) {
      EXPECT_TRUE(terminal.Noticed(c.notice));
    } else {
      EXPECT_TRUE(terminal.notices.empty());
    }
  }
}

// A length field of the piece table: a refused key is no first key, so the
// 7 after it replaces the field as a first key does.
TEST_F(NumberEditTest, ARefusedKeyLeavesTheNextOneTypingOver) {
  // Mode 1 checks the lower bound alone, so the upper value given here plays no part in the
  // outcome.
  NumberField(7, 1, 0, 999999.99, 2);
  double value = 125;
  Type({"x7\r"});
  Edit_Real(value);
  EXPECT_TRUE(terminal.Noticed(" Illegal Character !"));
  // Had the x counted as the first key, the 7 would have been edited into the old 125 instead of
  // replacing it.
  EXPECT_DOUBLE_EQ(value, 7);
  EXPECT_EQ(Cells(5, 10, 7), "   7.00");
}

// Values as the job's 6-byte reals hold them.
double Stored(double x) { return Real48::FromDouble(x).ToDouble(); }

TEST_F(NumberEditTest, PassingThroughKeepsTheValueBitForBit) {
  // Most of these values differ from their display, so reading the shown text back would alter
  // them: 0.125 would return as 0.13. The -5 and 120.125 lie outside their bounds and must still
  // leave without a notice, because nothing was typed.
  struct Case {
    const char* name;
    int width, decimals, bound_mode;
    double lower, upper;
    double value;
    const char* shown;
  } cases[] = {
      {"an eighth, two decimals", 8, 2, 1, 0, 0, 0.125, "    0.13"},
      {"sixteenths", 7, 2, 1, 0, 0, 10.1875, "  10.19"},
      {"a sixteenth below a half", 7, 2, 1, 0, 0, 23.0625, "  23.06"},
      {"a half tenth", 8, 1, 1, 0, 0, 96.25, "    96.3"},
      {"more digits than the field shows", 7, 4, 1, 0, 0, 0.013, " 0.0130"},
      {"below the lower bound", 8, 2, 1, 0, 0, -5, "   -5.00"},
      {"above the upper bound", 8, 2, 3, 0, 96, 120.125, "  120.13"},
      {"blank", 8, 2, 1, 0, 0, 1.0e37, "        "},
  };
  struct Leave {
    const char* name;
    Key key;
    int command;
  } leaves[] = {
      {"Enter", "\r", 37}, {"Down", kDown, 37}, {"Up", kUp, 29},
      {"Shift-Tab", pc_key::kShiftTab, 29}, {"Left", kLeft, 29}, {"Esc", "\x1b", 11},
  };
  for (const auto& c : cases) {
    for (const auto& leave : leaves) {
      SCOPED_TRACE(std::string(c.name) + ", " + leave.name);
      SetUp();
      NumberField(c.width, c.bound_mode, c.lower, c.upper, c.decimals);
      // The value goes through the six-byte form before the edit, so a difference found afterwards
      // comes from the edit and not from the first conversion.
      const Real48 before = Real48::FromDouble(Stored(c.value));
      double value = before.ToDouble();
      Type({leave.key});
      Edit_Real(value);
      EXPECT_EQ(Real48::FromDouble(value).Bytes(), before.Bytes());
      EXPECT_FALSE(Entry().Field_Changed);
      EXPECT_EQ(Command(), leave.command);
      EXPECT_EQ(Cells(5, 10, c.width), c.shown);
      EXPECT_TRUE(terminal.notices.empty());
      EXPECT_EQ(terminal.PendingEvents(), 0u);
    }
  }
}

TEST_F(NumberEditTest, IntegerOutsideItsBoundsPassesThroughUntouched) {
  // One value above the range 0 to 4 and one below it; both fit the two cells, so the bounds are
  // the sole reason they could be refused.
  for (const std::int16_t entry : {std::int16_t{12}, std::int16_t{-3}}) {
    for (const Key& key : std::vector<Key>{"\r", kDown, kUp, pc_key::kShiftTab, kLeft, "\x1b"}) {
      SCOPED_TRACE(entry);
      SetUp();
      NumberField(2, 3, 0, 4);
      std::int16_t value = entry;
      Type({key});
      Edit_Integer(value);
      EXPECT_EQ(value, entry);
      EXPECT_FALSE(Entry().Field_Changed);
      EXPECT_TRUE(terminal.notices.empty());
      EXPECT_EQ(terminal.PendingEvents(), 0u);
    }
  }
}

// Once the user has typed, the field holds what was typed: leaving it again
// without a key checks that, and Restor gives the old value back.
TEST_F(NumberEditTest, WhatWasTypedIsCheckedAndStoredAsTyped) {
  struct Case {
    const char* name;
    std::vector<Key> script;
    double expected;
    bool changed;
    // How many refusals the script causes. In the third case -1 is below the lower bound 0 and is
    // refused at its Enter, at the second Enter and at Down, which makes 3, before the 2 is
    // accepted.
    std::size_t notices;
  } cases[] = {
      {"typing what the field shows stores it", {"0.13\r"}, 0.13, true, 0},
      {"Restor gives back the exact value", {"5", kF7, "\r"}, Stored(0.125), false, 0},
      {"a refused value is refused again untouched", {"-1\r", "\r", kDown, "2\r"}, 2, true, 3},
      {"Esc drops a refused value for the old one", {"-1\r", "\x1b"}, Stored(0.125), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    NumberField(8, 1, 0, 0, 2);
    double value = Stored(0.125);
    Type(c.script);
    Edit_Real(value);
    // Compared exactly, since Restor and Esc must bring back the original value and not its
    // two-decimal display, 0.13.
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Entry().Field_Changed, c.changed);
    EXPECT_EQ(terminal.notices.size(), c.notices);
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(NumberEditTest, RealBlankMarkerSurvivesTheSixByteRecord) {
  NumberField(6, 3, 0, 100, 2);
  Tk().Field_Mode = 1;
  // Six bytes cannot hold 1.0e37 exactly, so the value may differ slightly from the literal; the
  // blank test has to recognise it all the same.
  double value = Real48::FromDouble(1.0e37).ToDouble();
  EXPECT_TRUE(Is_Empty_Real(value));
  Edit_Real(value);
  EXPECT_EQ(Cells(5, 10, 6), "      ");
}

TEST_F(NumberEditTest, RealBoundsAndTooWideNumbers) {
  NumberField(8, 3, 0.5, 96, 1);
  double value = 10;
  // 0.4 and 96.1 are each refused, and 96 is accepted because a bound belongs to its range. The
  // notices print the bounds with the field's one decimal, hence 96.0.
  Type({"0.4\r", "96.1\r", "96\r"});
  Edit_Real(value);
  EXPECT_DOUBLE_EQ(value, 96);
  EXPECT_TRUE(terminal.Noticed("Too Small -->   Lower Bound:             0.5"));
  EXPECT_TRUE(terminal.Noticed("Too Large -->   Upper Bound:            96.0"));

  SetUp();
  NumberField(45, 0, 0, 0, 0);
  std::int32_t big = 5;
  // 45 nines fit the field but no 32-bit integer, and this draws a notice of its own instead of a
  // bound message. F10 and y then leave with the old 5.
  Type({std::string(45, '9') + "\r", kF10, "y"});
  Edit_Number(&big, "", true);
  EXPECT_TRUE(terminal.Noticed("Out of Range!"));
  EXPECT_EQ(big, 5);
}

TEST_F(NumberEditTest, UnitTextTakesTheFirstCell) {
  NumberField(7, 0, 0, 0, 2);
  Tk().Field_Mode = 1;
  double cost = 12.5;
  Edit_Number(&cost, "$", true);
  // The unit takes one of the seven cells and the number is right-aligned in the other six.
  EXPECT_EQ(Cells(5, 10, 7), "$ 12.50");

  Tk().Field_Mode = 0;
  Type({"3.75\r"});
  Edit_Number(&cost, "$", true);
  EXPECT_DOUBLE_EQ(cost, 3.75);
  EXPECT_EQ(Cells(5, 10, 7), "$  3.75");
}

TEST_F(NumberEditTest, OtherIntegerTypes) {
  NumberField(4, 0, 0, 0);
  // 255 is the blank marker of this type, which makes 254 the largest number that can be typed.
  std::uint8_t byte = 255;
  Type({"254\r"});
  Edit_Number(&byte, "", true);
  EXPECT_EQ(byte, 254);

  NumberField(4, 0, 0, 0);
  std::int8_t small = 0;
  // Without bounds the type still sets the limit: -129 is refused, and -128 typed after it is
  // stored.
  Type({"-129\r", "-128\r"});
  Edit_Number(&small, "", true);
  EXPECT_EQ(small, -128);
  EXPECT_TRUE(terminal.Noticed("Too Small --> "));

  NumberField(6, 0, 0, 0);
  std::uint16_t word = 0;
  Type({kF6, "\r"});
  Edit_Number(&word, "", true);
  EXPECT_EQ(word, 65535);
}

TEST_F(NumberEditTest, ShownOnlyNumberIsNotWrittenBack) {
  NumberField(5, 3, 0, 25);
  Tk().Field_Mode = 2;
  // Above the upper bound of 25, so a check or a write-back in this mode would show up as a
  // changed value.
  std::int16_t value = 99;
  Edit_Integer(value);
  EXPECT_EQ(value, 99);
  EXPECT_EQ(Attribute(5, 10), 0x08);
}

TEST(CheckRangeTest, BoundsAndTheirMessages) {
  struct Case {
    int mode;
    double value;
    bool error;
    // Check_Range returns an empty string for a value it accepts and the message otherwise.
    // 25.0000000001 passes against a bound of 25 while 25.01 does not, so a tiny excess from
    // floating-point arithmetic is tolerated.
    const char* message_start;
  } cases[] = {
      {0, -5, false, ""},
      {1, -5, true, "Too Small --> "},
      {1, 50, false, ""},
      {2, 50, true, "Too Large --> "},
      {2, -5, false, ""},
      {3, 0, false, ""},
      {3, 25, false, ""},
      {3, 25.0000000001, false, ""},
      {3, 25.01, true, "Too Large --> "},
  };
  for (const auto& c : cases) {
    Entry().Field_Context.Lower_Bound = 0;
    Entry().Field_Context.Upper_Bound = 25;
    Entry().Field_Context.Bound_Mode = static_cast<std::uint8_t>(c.mode);
    Entry().Field_Context.Decimals = 0;
    const std::string reason = Check_Range(c.value);
    EXPECT_EQ(!reason.empty(), c.error) << c.mode << " " << c.value;
    // 14 characters cover the text up to and including the space after the arrow; for an empty
    // reason substr gives an empty string, matching the accepted cases.
    EXPECT_EQ(reason.substr(0, 14), c.message_start);
  }
}

}  // namespace
}  // namespace pw::entry_test
