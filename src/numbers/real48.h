#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pw {

// The 6-byte real in which every measurement, cost and percentage is stored:
// byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 a 39-bit
// fraction, least significant byte first, with the sign in bit 7 of byte 5.
class Real48 {
 public:
  static constexpr int kFractionBits = 39;

  constexpr Real48() = default;

  static Real48 FromBytes(std::span<const std::uint8_t, 6> bytes);
  // Rounds to the nearest 39-bit fraction, ties to even; saturates beyond the
  // largest magnitude and flushes to zero below the smallest.
  static Real48 FromDouble(double value);

  double ToDouble() const;
  const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }

  friend bool operator==(const Real48&, const Real48&) = default;

 private:
  std::array<std::uint8_t, 6> bytes_{};
};

}  // namespace pw
