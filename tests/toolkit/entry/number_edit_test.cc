#include "toolkit/entry/number_edit.h"

#include "entry_fixture.h"
#include "records/real48.h"

namespace pw::entry_test {
namespace {

class NumberEditTest : public EntryTest {
 protected:
  void NumberField(int width, int bound_mode, double lower, double upper, int decimals = 0) {
    PlaceField("");
    Field_Context.Width = width;
    Field_Context.Bound_Mode = static_cast<std::uint8_t>(bound_mode);
    Field_Context.Lower_Bound = lower;
    Field_Context.Upper_Bound = upper;
    Field_Context.Decimals = decimals;
    Field_Context.Prompt.clear();
  }
};

struct IntegerCase {
  const char* name;
  int bound_mode;
  double lower, upper;
  std::int16_t entry;
  std::vector<Key> script;
  std::int16_t expected;
  int command;
  const char* notice;  // nullptr: none
};

TEST_F(NumberEditTest, IntegerFieldByKeys) {
  const char* too_large_25 = "Too Large -->   Upper Bound:              25";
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
      {"illegal character", 3, 0, 25, 7, {"1x\r"}, 1, 37, " Illegal Character !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    NumberField(6, c.bound_mode, c.lower, c.upper);
    std::int16_t value = c.entry;
    Type(c.script);
    Edit_Integer(value);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Command(), c.command);
    EXPECT_EQ(Field_Changed, c.expected != c.entry);
    if (c.notice) {
      EXPECT_TRUE(terminal.Noticed(c.notice));
    } else {
      EXPECT_TRUE(terminal.notices.empty());
    }
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

TEST_F(NumberEditTest, PromptExplainsTheBounds) {
  NumberField(5, 3, 0, 25);
  std::int16_t value = 3;
  Type({"\r"});
  Edit_Integer(value);
  EXPECT_EQ(Field_Context.Prompt, "  Lower Bound:               0  Upper Bound:              25");
  EXPECT_NE(Cells(25, 1, 80).find("Lower Bound:               0  Upper Bound:              25"),
            std::string::npos);
}

TEST_F(NumberEditTest, BlankIntegerIsShownBlankAndValuesRightAligned) {
  NumberField(5, 3, 0, 25);
  Tk().Field_Mode = 1;
  std::int16_t value = 32767;
  Edit_Integer(value);
  EXPECT_EQ(Cells(5, 10, 5), "     ");
  value = 25;
  Edit_Integer(value);
  EXPECT_EQ(Cells(5, 10, 5), "   25");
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
  const RealCase cases[] = {
      {"extra decimals are cut", {"1.239\r"}, 1.23, nullptr, "  1.23"},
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

TEST_F(NumberEditTest, RealBlankMarkerSurvivesTheSixByteRecord) {
  NumberField(6, 3, 0, 100, 2);
  Tk().Field_Mode = 1;
  double value = Real48::FromDouble(1.0e37).ToDouble();
  EXPECT_TRUE(Is_Empty_Real(value));
  Edit_Real(value);
  EXPECT_EQ(Cells(5, 10, 6), "      ");
}

TEST_F(NumberEditTest, RealBoundsAndTooWideNumbers) {
  NumberField(8, 3, 0.5, 96, 1);
  double value = 10;
  Type({"0.4\r", "96.1\r", "96\r"});
  Edit_Real(value);
  EXPECT_DOUBLE_EQ(value, 96);
  EXPECT_TRUE(terminal.Noticed("Too Small -->   Lower Bound:             0.5"));
  EXPECT_TRUE(terminal.Noticed("Too Large -->   Upper Bound:            96.0"));

  SetUp();
  NumberField(45, 0, 0, 0, 0);
  std::int32_t big = 5;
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
  EXPECT_EQ(Cells(5, 10, 7), "$ 12.50");

  Tk().Field_Mode = 0;
  Type({"3.75\r"});
  Edit_Number(&cost, "$", true);
  EXPECT_DOUBLE_EQ(cost, 3.75);
  EXPECT_EQ(Cells(5, 10, 7), "$  3.75");
}

TEST_F(NumberEditTest, OtherIntegerTypes) {
  NumberField(4, 0, 0, 0);
  std::uint8_t byte = 255;
  Type({"254\r"});
  Edit_Number(&byte, "", true);
  EXPECT_EQ(byte, 254);

  NumberField(4, 0, 0, 0);
  std::int8_t small = 0;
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
    Field_Context.Lower_Bound = 0;
    Field_Context.Upper_Bound = 25;
    Field_Context.Bound_Mode = static_cast<std::uint8_t>(c.mode);
    Field_Context.Decimals = 0;
    Tk()._Message.clear();
    bool error = false;
    Check_Range(c.value, error);
    EXPECT_EQ(error, c.error) << c.mode << " " << c.value;
    EXPECT_EQ(Tk()._Message.substr(0, 14), c.message_start);
  }
}

}  // namespace
}  // namespace pw::entry_test
