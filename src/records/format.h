#pragma once

#include <string>

namespace pw {

// A measurement as a whole number and sixteenths ("12 1/2", "1234 13/16"),
// the fraction rounded to the nearest sixteenth, cut to 11 characters and
// padded with blanks to at least 9. Only the whole part of a negative value
// is written.
std::string FormatFraction(double x);

// The fixed-point form of the reports: `decimals` digits after the point
// (none and no point for 0), right-aligned in `width` or wider when needed.
// Rounds the exact value of `x`, halves away from zero (0.125 gives 0.13).
std::string FormatFixed(double x, int width, int decimals);

}  // namespace pw
