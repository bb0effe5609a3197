#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/best_fit.h"

namespace pw {

// Exact fixed-point numbers for the best-fit arithmetic: 64 fraction bits in
// a 128-bit integer. Every double whose last bit is worth at least 2^-64 and
// whose size is below 2^40 is held exactly; sums of up to 12 x 32767 such
// values cannot overflow.
using Fixed = __int128;
inline constexpr int kFixedFractionBits = 64;
inline constexpr double kFixedLimit = 0x1p40;

inline bool ToFixed(double v, Fixed& out) {
  if (!std::isfinite(v) || std::fabs(v) >= kFixedLimit) return false;
  const double scaled = std::ldexp(v, kFixedFractionBits);
  if (scaled != std::trunc(scaled)) return false;
  out = static_cast<Fixed>(scaled);
  return true;
}

// Rounded once, to the nearest double.
inline double ToDouble(Fixed v) { return std::ldexp(static_cast<double>(v), -kFixedFractionBits); }

// The smallest fixed value that rounds to b or above (b >= 0, b a double on
// the grid): the midpoint below b, taken when ties go to b's even mantissa.
inline Fixed SmallestRoundingTo(double b) {
  Fixed high;
  if (b <= 0 || !ToFixed(b, high)) return 0;
  Fixed low;
  if (!ToFixed(std::nextafter(b, 0.0), low)) return high;  // nothing on the grid lies between
  const Fixed gap = high - low;
  if (gap % 2 != 0) return low + gap / 2 + 1;
  const bool even = (std::bit_cast<std::uint64_t>(b) & 1) == 0;
  return even ? low + gap / 2 : low + gap / 2 + 1;
}

inline Fixed Gcd(Fixed a, Fixed b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Fixed t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// A best-fit call in fixed point: each item's length plus one kerf, and the
// capacity plus one kerf, so that what a combination leaves is
// capacity_plus_kerf less unit x count summed over the items.
struct FixedBestFit {
  Fixed capacity_plus_kerf = 0;
  std::array<Fixed, kBestFitItems + 1> unit{};
  std::array<int, kBestFitItems + 1> bound{};  // ItemMax, 0 when negative
};

// False when a value that can take part is off the exact grid; items that
// can never be counted do not matter (item 1 always counts).
inline bool ToFixedBestFit(double capacity, double kerf, const BestFitItems& items, FixedBestFit& out) {
  Fixed cap, k;
  if (!ToFixed(capacity, cap) || !ToFixed(kerf, k)) return false;
  out.capacity_plus_kerf = cap + k;
  for (int i = 1; i <= kBestFitItems; ++i) {
    out.bound[i] = items.ItemMax[i] > 0 ? items.ItemMax[i] : 0;
    out.unit[i] = 0;
    if (out.bound[i] == 0 && i != 1) continue;
    Fixed size;
    if (!ToFixed(items.ItemSize[i], size)) return false;
    out.unit[i] = size + k;
  }
  return true;
}

}  // namespace pw
