#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/best_fit.h"

namespace pw {

// The integer grid a best-fit call is worked out on. Every value that takes
// part (the capacity, the kerf, item 1 and every item with a bound) becomes
// a whole number of grid units, one unit being a power of two chosen from
// the largest of them so that it lies below 2^(bits - 5) units: sums and
// fills then stay far from overflow. On the 64-bit grid a value must come
// out whole; the 128-bit grid is fine enough for every value a job can
// hold, and digits below its unit are dropped.
using WideGridInt = __int128;

inline constexpr double kNoFitYet = 100000;  // the best before anything fits
inline constexpr double kCloseEnough = 0.5;  // a remainder below this stops the outer counters

template <class T>
inline constexpr int kGridBits = static_cast<int>(sizeof(T)) * 8 - 1;  // without the sign

template <class T>
inline constexpr int kGridTopBit = kGridBits<T> - 5;

// 2^e for e in -1022..1023.
inline double PowerOfTwo(int e) { return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

inline int ExponentOf(double v) { return static_cast<int>(std::bit_cast<std::uint64_t>(v) >> 52) - 1023; }

// The binary exponent of the largest value that takes part; non-finite
// sizes never take part (a bound makes them none).
inline int LargestExponent(double capacity, double kerf, const BestFitItems& items) {
  double largest = std::max(std::fabs(capacity), std::fabs(kerf));
  for (int i = 1; i <= kBestFitItems; ++i) {
    if (i != 1 && items.ItemMax[i] <= 0) continue;
    const double size = std::fabs(items.ItemSize[i]);
    if (size <= std::numeric_limits<double>::max()) largest = std::max(largest, size);  // false for NaN
  }
  return ExponentOf(largest);
}

template <class T>
struct BestFitGrid {
  double to_grid;  // multiplies a value into grid units
  double scale;    // one grid unit

  explicit BestFitGrid(int largest_exponent) {
    // Within the normal doubles, so that the unit and its reciprocal are both
    // powers of two a double holds.
    const int unit = std::clamp(largest_exponent - kGridTopBit<T>, -1022, 1022);
    to_grid = PowerOfTwo(-unit);
    scale = PowerOfTwo(unit);
  }

  // v in whole grid units, digits below the unit dropped (towards zero);
  // `exact` is cleared when any are. v finite.
  T Units(double v, bool& exact) const {
    const double scaled = v * to_grid;
    const auto units = static_cast<T>(scaled);
    exact &= static_cast<double>(units) == scaled;
    return units;
  }

  // A remainder as the double the odometer compares, rounded once.
  double ToDouble(T units) const { return static_cast<double>(units) * scale; }
};

// The smallest integer that comes out at b or more as a double (b >= 0):
// every remainder below it beats b. Ties go to the even mantissa.
template <class T>
T SmallestRoundingTo(double b) {
  constexpr T kAboveEveryRemainder = T(1) << (kGridBits<T> - 1);
  if (b < 0x1p53) {
    const auto whole = static_cast<T>(b);
    return whole + (static_cast<double>(whole) < b);
  }
  if (b >= static_cast<double>(kAboveEveryRemainder)) return kAboveEveryRemainder;
  const auto high = static_cast<T>(b);
  const auto low = static_cast<T>(std::bit_cast<double>(std::bit_cast<std::uint64_t>(b) - 1));
  const T gap = high - low;  // the integers between round to one or the other
  if (gap == 1) return high;
  const bool even = (std::bit_cast<std::uint64_t>(b) & 1) == 0;
  return low + gap / 2 + (even ? 0 : 1);
}

template <class T>
int TrailingZeros(T v) {
  if constexpr (sizeof(T) == 8) {
    return std::countr_zero(static_cast<std::uint64_t>(v));
  } else {
    const auto u = static_cast<unsigned __int128>(v);
    const auto low = static_cast<std::uint64_t>(u);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(u >> 64));
  }
}

// The common step of two positive lengths, worked out only for lengths of
// few significant bits (such as 1.875): lengths of many bits share no step
// worth having, and the search does without one (0). 0 as an input means
// "none yet".
template <class T>
T NarrowCommonStep(T a, T b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int ta = TrailingZeros(a), tb = TrailingZeros(b);
  const T oa = a >> ta, ob = b >> tb;
  if ((oa >> 32) != 0 || (ob >> 32) != 0) return 0;
  return static_cast<T>(std::gcd(static_cast<std::uint64_t>(oa), static_cast<std::uint64_t>(ob)))
         << std::min(ta, tb);
}

}  // namespace pw
