#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::cutlist {

// A measurement as a cut list writes it: a decimal number ("23.5", with a
// decimal comma "23,5" when `decimal_comma`), a whole number and a fraction
// ("23 1/2") or a fraction alone ("3/4"). nullopt for anything else.
std::optional<double> ParseMeasure(std::string_view text, bool decimal_comma);

// A whole number of digits only ("12"); nullopt for anything else (or one
// too large for an int).
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace pw::cutlist
