#pragma once

#include <cstdint>
#include <random>

#include "engine/layout_ports.h"

namespace pw {

// The run's generator: uniform integers in 0..11 from a seed the caller
// chooses (the program takes the time of day, tests a constant).
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Next12() override { return std::uniform_int_distribution<int>(0, 11)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace pw
