/*
 * Checks three number helpers on plain values: a lenient reading of typed text, a strict
 * conversion that reports where the text stops being usable, and a rounding that takes binary
 * noise out of a double.
 */
#include "toolkit/entry/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

struct ParseCase {
  std::string text;
  double value;
  bool error;
};

TEST(ParseNumberTest, RepairsWhatTheUserTyped) {
  const ParseCase cases[] = {
      {"", 0, false},         {"   ", 0, false},    {"42", 42, false},      {"  42  ", 42, false},
      {"1,500", 1500, false}, {".5", 0.5, false},   {"-.5", -0.5, false},   {"+.5", 0.5, false},
      {" .5", 0.5, false},    {"5.", 5, false},     {"1.2.3", 1.23, false}, {"abc", 0, false},
      {"-", 0, false},        {"12x4", 124, false}, {"1e3", 1000, false},   {"1e", 0, false},
      {"- 7", -7, false},     {"1e999", 0, true},   {"3.25", 3.25, false},  {"-12.5", -12.5, false},
  };
  for (const auto& c : cases) {
    // No row expects -99, so a row expecting 0, such as "abc", fails if the call leaves value
    // unset.
    double value = -99;
    bool error = false;
    Parse_Number(c.text, value, error);
    EXPECT_EQ(error, c.error) << '"' << c.text << '"';
    // Only "1e999" expects an error, being too large for a double; its value is not compared.
    if (!c.error) {
      EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ParseNumberTest, StrictConversionReportsFirstUnusableCharacter) {
  double value = 0;
  EXPECT_EQ(Convert_Decimal("12", value), 0);
  // Positions count from 1, with 0 for success. "5." has two characters but gives 3, one past its
  // end.
  EXPECT_EQ(Convert_Decimal(".5", value), 1);
  EXPECT_EQ(Convert_Decimal("5.", value), 3);
  EXPECT_EQ(Convert_Decimal("1,5", value), 2);
  EXPECT_EQ(Convert_Decimal("12 ", value), 3);
  EXPECT_EQ(Convert_Decimal("", value), 1);
}

TEST(NormaliseRealTest, DropsRepresentationNoise) {
  double value = 2.9999999999;
  Normalise_Real(value);
  EXPECT_DOUBLE_EQ(value, 3);
  value = 0.1 + 0.2;
  Normalise_Real(value);
  EXPECT_DOUBLE_EQ(value, 0.3);
  value = -1234.5;
  Normalise_Real(value);
  EXPECT_DOUBLE_EQ(value, -1234.5);
  value = 1.0e37;
  Normalise_Real(value);
  EXPECT_DOUBLE_EQ(value, 1.0e37);
}

}  // namespace
}  // namespace pw
