#include "numbers/real48.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace pw {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

struct Example {
  double value;
  Bytes bytes;
};

TEST(Real48Test, DocumentedExamplesEncodeExactly) {
  const Example examples[] = {
      {0.0, {0, 0, 0, 0, 0, 0}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {4.0, {0x83, 0, 0, 0, 0, 0}},
      {999.0, {0x8A, 0, 0, 0, 0xC0, 0x79}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
  };
  for (const auto& e : examples) {
    EXPECT_EQ(Real48::FromDouble(e.value).Bytes(), e.bytes) << e.value;
    EXPECT_EQ(Real48::FromBytes(e.bytes).ToDouble(), e.value) << e.value;
  }
}

TEST(Real48Test, BoundValuesRoundTrip) {
  for (double v : {0.0, 1.0, 3.0, 4.0, 5.0, 50.0, 80.0, 98.0, 100.0, 150.0, 999.0, 0.125}) {
    EXPECT_EQ(Real48::FromDouble(v).ToDouble(), v);
  }
  // The blank-field marker 1.0E37 is not exact, but survives a second trip unchanged.
  const Real48 blank = Real48::FromDouble(1.0e37);
  EXPECT_EQ(Real48::FromDouble(blank.ToDouble()), blank);
}

TEST(Real48Test, ZeroExponentIsZeroWhateverTheRest) {
  EXPECT_EQ(Real48::FromBytes(Bytes{0, 0xFF, 0x12, 0x34, 0x56, 0xFF}).ToDouble(), 0.0);
}

TEST(Real48Test, EveryDoubleWith39FractionBitsRoundTrips) {
  std::mt19937_64 rng(42);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t fraction = rng() & ((std::uint64_t{1} << 39) - 1);
    const int exponent = static_cast<int>(rng() % 254) - 128;  // 2^-128 .. 2^125
    double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39), exponent);
    if (rng() & 1) v = -v;
    const Real48 r = Real48::FromDouble(v);
    ASSERT_EQ(r.ToDouble(), v);
    ASSERT_EQ(Real48::FromBytes(r.Bytes()), r);
  }
}

TEST(Real48Test, RoundsToNearestTiesToEven) {
  const double ulp = std::ldexp(1.0, -39);
  // Exactly half an ulp above 1: tie, stays at the even fraction 0.
  EXPECT_EQ(Real48::FromDouble(1.0 + ulp / 2).ToDouble(), 1.0);
  // Half an ulp above 1 + ulp: tie, rounds up to the even fraction 2.
  EXPECT_EQ(Real48::FromDouble(1.0 + ulp + ulp / 2).ToDouble(), 1.0 + 2 * ulp);
  // Just above half rounds up.
  EXPECT_EQ(Real48::FromDouble(1.0 + ulp / 2 + ulp / 8).ToDouble(), 1.0 + ulp);
  // Carry into the exponent.
  EXPECT_EQ(Real48::FromDouble(2.0 - ulp / 4).ToDouble(), 2.0);
  // 0.1 is not representable; the nearest 6-byte real is within half an ulp.
  EXPECT_NEAR(Real48::FromDouble(0.1).ToDouble(), 0.1, std::ldexp(1.0, -43));
}

TEST(Real48Test, SaturatesAndFlushes) {
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
  EXPECT_EQ(Real48::FromDouble(1e300).ToDouble(), largest);
  EXPECT_EQ(Real48::FromDouble(-1e300).ToDouble(), -largest);
  EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -128)).ToDouble(), std::ldexp(1.0, -128));
  EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -129)).ToDouble(), 0.0);
  EXPECT_EQ(Real48::FromDouble(1e-300).ToDouble(), 0.0);
}

}  // namespace
}  // namespace pw
