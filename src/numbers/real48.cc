#include "numbers/real48.h"

#include <bit>
#include <cmath>
#include <limits>

namespace pw {
namespace {

constexpr int kBias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << Real48::kFractionBits) - 1;

// `fraction` must fit in 39 bits, or it would run into the sign bit of the last byte.
Real48 Assemble(int exponent, std::uint64_t fraction, bool negative) {
  std::array<std::uint8_t, 6> bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
  }
  if (negative) bytes[5] |= 0x80;
  return Real48::FromBytes(bytes);
}

}  // namespace

Real48 Real48::FromBytes(std::span<const std::uint8_t, 6> bytes) {
  Real48 r;
  for (int i = 0; i < 6; ++i) r.bytes_[i] = bytes[i];
  return r;
}

Real48 Real48::FromDouble(double value) {
  // NaN has no form here and becomes zero; negative zero loses its sign.
  if (value == 0.0 || std::isnan(value)) return Real48{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Assemble(255, kFractionMask, negative);

  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0) {
    // Subnormal doubles lie far below the smallest 6-byte real.
    return Real48{};
  }
  exponent -= 1023;  // unbiased power of two

  // Round the 52-bit fraction to 39 bits, ties to even.
  constexpr int kDropped = 52 - kFractionBits;
  const std::uint64_t half = std::uint64_t{1} << (kDropped - 1);
  const std::uint64_t rest = mantissa & ((std::uint64_t{1} << kDropped) - 1);
  std::uint64_t fraction = mantissa >> kDropped;
  // With 13 bits dropped, half is 4096: a rest of 4097 rounds up, 4096 only when the kept fraction
  // is odd.
  if (rest > half || (rest == half && (fraction & 1))) ++fraction;
  if (fraction > kFractionMask) {  // rounding carried into the exponent
    fraction = 0;
    ++exponent;
  }

  // 1.0 has power 0 and is stored as 129.
  const int biased = exponent + kBias;
  if (biased < 1) return Real48{};
  if (biased > 255) return Assemble(255, kFractionMask, negative);
  return Assemble(biased, fraction, negative);
}

double Real48::ToDouble() const {
  if (bytes_[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  const bool negative = (fraction >> 39) & 1;
  fraction &= kFractionMask;
  const double magnitude =
      std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits), bytes_[0] - kBias);
  return negative ? -magnitude : magnitude;
}

}  // namespace pw
