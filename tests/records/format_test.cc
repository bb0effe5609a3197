/*
 * Pins the exact text that FormatFraction and FormatFixed make from a double, through tables of
 * inputs and expected strings. FormatFraction rounds to the nearest sixteenth and pads or cuts the
 * result, while FormatFixed rounds the stored binary value to a number of decimals and aligns it
 * right. The last test sends values through Real48 first, because that conversion can move a value
 * across a rounding boundary.
 */
#include "records/format.h"

#include <gtest/gtest.h>

#include "numbers/real48.h"

namespace pw {
namespace {

struct FractionCase {
  double x;
  const char* text;
};

TEST(FormatFractionTest, WholeNumberAndSixteenths) {
  // Short results are padded to nine characters and long ones cut at eleven. A zero whole part is
  // left out, so 0.25 begins with a space, and a negative number loses its fraction: -2.5 gives -2
  // and -0.5 gives blanks. From 31/32 upwards the whole part goes up, as with 12.96875, which
  // becomes 13.
  const FractionCase cases[] = {
      {12.5, "12 1/2   "},      {12, "12       "},         {0, "         "},
      {0.25, " 1/4     "},      {12.03, "12       "},      {12.97, "13       "},
      {12.96875, "13       "},  {12.90625, "12 15/16 "},   {1234.8125, "1234 13/16"},
      {-2.5, "-2       "},      {-0.5, "         "},       {0.96875, "1        "},
      {123456789.5, "123456789 1"},  // cut to 11 characters
      {99999999999999.0, "99999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFraction(c.x), c.text) << c.x;
}

TEST(FormatFractionTest, BandsStartAtOddThirtySeconds) {
  const char* const sixteenths[] = {"1/16", "1/8",  "3/16",  "1/4",  "5/16",  "3/8", "7/16", "1/2",
                                    "9/16", "5/8", "11/16", "3/4", "13/16", "7/8", "15/16"};
  for (int k = 1; k <= 15; ++k) {
    // The band for k/16 includes its lower end and excludes its upper one. For k = 1 it runs from
    // 5 1/32 up to, but not including, 5 3/32. These values are exact in binary, so the edges are
    // tested without rounding error.
    const double low = 5 + (2 * k - 1) / 32.0;
    const double just_below_next = 5 + (2 * k + 1) / 32.0 - 1.0 / 4096;
    const std::string expected = std::string("5 ") + sixteenths[k - 1];
    EXPECT_EQ(FormatFraction(low).substr(0, expected.size()), expected) << k;
    EXPECT_EQ(FormatFraction(just_below_next).substr(0, expected.size()), expected) << k;
  }
  // Just under the first band no fraction is printed.
  EXPECT_EQ(FormatFraction(5 + 1.0 / 32 - 1.0 / 4096), "5        ");
}

struct FixedCase {
  double x;
  int width;
  int decimals;
  const char* text;
};

TEST(FormatFixedTest, RoundsTheExactValueHalvesAwayFromZero) {
  // 0.125 and 2.5 are exact ties, which rounding to even would turn into 0.12 and 2. A result that
  // rounds to zero carries no minus sign, as -0.001 shows.
  const FixedCase cases[] = {
      {0.125, 0, 2, "0.13"},    {0.375, 0, 2, "0.38"},     {-0.125, 0, 2, "-0.13"},
      {2.5, 0, 0, "3"},         {3.5, 0, 0, "4"},          {-2.5, 0, 0, "-3"},
      {1.005, 0, 2, "1.00"},    // the double just below 1.005
      {0.015625, 0, 5, "0.01563"},
      {2.675, 0, 2, "2.67"},    // the double just below 2.675
      {99.995, 0, 2, "100.00"}, // the double just above 99.995
      {9.5, 0, 0, "10"},
      {-0.001, 0, 2, "0.00"},   {-0.0, 0, 2, "0.00"},      {0, 0, 0, "0"},
      {1e37, 0, 1, "9999999999999999538762658202121142272.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.x, c.width, c.decimals), c.text) << c.x;
}

TEST(FormatFixedTest, RightAlignedInTheWidthOrWider) {
  EXPECT_EQ(FormatFixed(96, 7, 2), "  96.00");
  EXPECT_EQ(FormatFixed(-1.5, 7, 2), "  -1.50");
  // The width is a minimum: nine characters are printed whole in a field of seven.
  EXPECT_EQ(FormatFixed(123456.789, 7, 2), "123456.79");
  EXPECT_EQ(FormatFixed(0.5, 1, 3), "0.500");
}

TEST(FormatFixedTest, SixByteRealsRoundOnTheirOwnValue) {
  // The double nearest 0.015 lies below it, the six-byte real nearest 0.015
  // above it; what is printed is the stored value.
  EXPECT_EQ(FormatFixed(0.015, 0, 2), "0.01");
  EXPECT_EQ(FormatFixed(Real48::FromDouble(0.015).ToDouble(), 0, 2), "0.02");
  // 0.125 is exact in both formats, so the conversion leaves its tie, and the result 0.13,
  // unchanged.
  EXPECT_EQ(FormatFixed(Real48::FromDouble(0.125).ToDouble(), 0, 2), "0.13");
}

}  // namespace
}  // namespace pw
