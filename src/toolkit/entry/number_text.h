#pragma once

#include <string_view>

namespace pw {

// The strict decimal conversion the forgiving parser is built on: leading
// blanks, an optional sign, digits, an optional point with digits, an optional
// exponent. Gives 0 on success, else the 1-based position of the first
// character it cannot use (length + 1 when the text ends too soon or the
// number is too large for a 6-byte real).
int Convert_Decimal(std::string_view text, double& value);

// Reads what the user typed as well as it can: drops stray characters and
// blanks, repairs points (".5", "5.", "1.2.3"); the empty text gives 0.
// error is set only when the number cannot be represented.
void Parse_Number(std::string_view text, double& real, bool& error);

// Rounds to about ten significant digits so that bound checks and truncation
// are not upset by representation errors (2.9999999999 becomes 3).
void Normalise_Real(double& real);

}  // namespace pw
