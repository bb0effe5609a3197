#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::cutlist {

// The units a cut list may write its sizes in. A job holds bare numbers in
// one unit of the user's choosing; these only matter while a list is read.
enum class Unit { kMillimetre, kCentimetre, kMetre, kInch };

// "mm", "cm", "m" or "in", as messages and options write them.
std::string_view UnitName(Unit unit);

// A unit as written after a size or in a header's parentheses: mm, cm, m,
// in, inch, inches or ", in any case; nothing for anything else.
std::optional<Unit> UnitFromText(std::string_view text);

// How many of `to` make one `from`.
double UnitFactor(Unit from, Unit to);

// A size split from the unit written after it ("795 mm", "23 1/2\"",
// "12cm"): `number` is the text before the unit, without blanks at its end.
struct SizeText {
  std::string_view number;
  std::optional<Unit> unit;
};
SizeText SplitUnit(std::string_view text);

}  // namespace pw::cutlist
