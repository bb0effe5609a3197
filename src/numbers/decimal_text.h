#pragma once

#include <string>

namespace pw {

// The fixed-point form of the reports and the entry fields alike: `decimals`
// digits after the point (none and no point for 0), right-aligned in `width`
// or wider when needed. Rounds the exact value of `x`, halves away from zero
// (0.125 gives 0.13), so the screen and the paper agree.
std::string FormatFixed(double x, int width, int decimals);

}  // namespace pw
