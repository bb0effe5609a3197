#include "numbers/real48_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "numbers/real48.h"

namespace pw {
namespace {

TEST(Real48TextTest, GivesTheShortestTextThatReadsBackAsTheSameSixByteReal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},           {2440, "2440"},     {47.95, "47.95"}, {-0.05, "-0.05"},
      {0.125, "0.125"},   {1216.8, "1216.8"}, {1e-3, "0.001"},  {32767, "32767"},
  };
  for (const auto& c : cases) {
    // The value as a file holds it, 39 bits of fraction.
    const double stored = Real48::FromDouble(c.value).ToDouble();
    EXPECT_EQ(Real48Text(stored), c.text) << c.value;
  }
  // A value between two six-byte reals reads back as the nearer one.
  const double between = 47.95 + 1e-13;
  EXPECT_EQ(Real48::FromDouble(std::strtod(Real48Text(between).c_str(), nullptr)), Real48::FromDouble(between));
}

}  // namespace
}  // namespace pw
