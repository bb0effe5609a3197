#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <algorithm>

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
  if (v == 0) {
    out = 0;
    return true;
  }
  if (!std::isfinite(v) || std::fabs(v) >= kFixedLimit) return false;
  // v = mantissa x 2^shift with a 53-bit mantissa; in units of 2^-64 the
  // shift grows by 64, and a negative shift must only drop zero bits.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int shift = biased - 1075 + kFixedFractionBits;
  if (biased == 0) ++shift; else mantissa |= std::uint64_t{1} << 52;
  Fixed magnitude;
  if (shift >= 0) {
    magnitude = static_cast<Fixed>(mantissa) << shift;
  } else {
    if (shift <= -64 || (mantissa & ((std::uint64_t{1} << -shift) - 1)) != 0) return false;
    magnitude = static_cast<Fixed>(mantissa >> -shift);
  }
  out = v < 0 ? -magnitude : magnitude;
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

// The greatest common step of two positive lengths, when it is cheap to know:
// each is an odd number times a power of two, and odd parts wider than 64
// bits give up (0: no common step known). 0 as an input means "none yet".
inline Fixed CommonStep(Fixed a, Fixed b) {
  if (a == 0) return b;
  if (b == 0) return a;
  auto split = [](Fixed v, std::uint64_t& odd, int& twos) {
    const auto u = static_cast<unsigned __int128>(v);
    const auto low = static_cast<std::uint64_t>(u);
    twos = low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(u >> 64));
    const unsigned __int128 o = u >> twos;
    if ((o >> 64) != 0) return false;
    odd = static_cast<std::uint64_t>(o);
    return true;
  };
  std::uint64_t oa, ob;
  int ta, tb;
  if (a < 0 || b < 0 || !split(a, oa, ta) || !split(b, ob, tb)) return 0;
  return static_cast<Fixed>(std::gcd(oa, ob)) << std::min(ta, tb);
}

// The common step of two lengths, worked out only for lengths of few
// significant bits (such as 1.875): lengths of many bits share no step
// worth having, and the search does without one (0).
inline std::int64_t NarrowCommonStep(std::int64_t a, std::int64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int ta = std::countr_zero(static_cast<std::uint64_t>(a));
  const int tb = std::countr_zero(static_cast<std::uint64_t>(b));
  const auto oa = static_cast<std::uint64_t>(a) >> ta, ob = static_cast<std::uint64_t>(b) >> tb;
  if ((oa >> 32) != 0 || (ob >> 32) != 0) return 0;
  return static_cast<std::int64_t>(std::gcd(oa, ob)) << std::min(ta, tb);
}

// A best-fit call in fixed point: each item's length plus one kerf, and the
// capacity plus one kerf, so that what a combination leaves is
// capacity_plus_kerf less unit x count summed over the items.
struct FixedBestFit {
  Fixed capacity_plus_kerf = 0;
  std::array<Fixed, kBestFitItems + 1> unit;  // every element set by ToFixedBestFit
  std::array<int, kBestFitItems + 1> bound;  // ItemMax, 0 when negative
};

// False when a value that can take part is off the exact grid; items that
// can never be counted do not matter (item 1 always counts).
inline bool ToFixedBestFit(double capacity, double kerf, const BestFitItems& items, FixedBestFit& out) {
  Fixed cap, k;
  if (!ToFixed(capacity, cap) || !ToFixed(kerf, k)) return false;
  out.capacity_plus_kerf = cap + k;
  out.unit[0] = 0;
  out.bound[0] = 0;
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
