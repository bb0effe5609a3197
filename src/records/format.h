#pragma once

#include <string>

#include "numbers/decimal_text.h"  // the reports' fixed-point form

namespace pw {

// A measurement as a whole number and sixteenths ("12 1/2", "1234 13/16"),
// the fraction rounded to the nearest sixteenth, cut to 11 characters and
// padded with blanks to at least 9. Only the whole part of a negative value
// is written.
std::string FormatFraction(double x);

}  // namespace pw
