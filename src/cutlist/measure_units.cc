/*
 * Recognises the units of a list and converts between them. One table of words serves
 * UnitFromText, which matches a whole text, and SplitUnit, which matches only the end of a size.
 * Factors go through millimetres, so a new unit needs its length there as well as its words and
 * name.
 */
#include "cutlist/measure_units.h"

#include <cctype>

namespace pw::cutlist {

namespace {

struct UnitWord {
  std::string_view word;
  Unit unit;
};
// Longer words first, so that "mm" is not taken for "m".
constexpr UnitWord kUnitWords[] = {
    {"inches", Unit::kInch}, {"inch", Unit::kInch},       {"mm", Unit::kMillimetre},
    {"cm", Unit::kCentimetre}, {"in", Unit::kInch},       {"\"", Unit::kInch},
    {"m", Unit::kMetre},
};

// Only `a` is lowered, so `b` must already be in lower case, as the words of the table are.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

double Millimetres(Unit unit) {
  switch (unit) {
    case Unit::kMillimetre: return 1;
    case Unit::kCentimetre: return 10;
    case Unit::kMetre: return 1000;
    case Unit::kInch: return 25.4;
  }
  return 1;
}

}  // namespace

std::string_view UnitName(Unit unit) {
  switch (unit) {
    case Unit::kMillimetre: return "mm";
    case Unit::kCentimetre: return "cm";
    case Unit::kMetre: return "m";
    case Unit::kInch: return "in";
  }
  return "";
}

std::optional<Unit> UnitFromText(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  for (const UnitWord& w : kUnitWords)
    if (SameLetters(text, w.word)) return w.unit;
  return std::nullopt;
}

// From inches to centimetres this is 25.4 / 10 = 2.54. Equal units give exactly 1, without a
// division.
double UnitFactor(Unit from, Unit to) { return from == to ? 1 : Millimetres(from) / Millimetres(to); }

SizeText SplitUnit(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  for (const UnitWord& w : kUnitWords) {
    // Something must stand before the unit, so a bare "mm" is not split.
    if (text.size() <= w.word.size()) continue;
    const std::string_view tail = text.substr(text.size() - w.word.size());
    if (!SameLetters(tail, w.word)) continue;
    std::string_view number = text.substr(0, text.size() - w.word.size());
    while (number.ends_with(' ')) number.remove_suffix(1);
    // Only a figure may stand before the unit: "1 1/2in", not "pin".
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.back()))) continue;
    // The number is a view into the caller's text and is valid only as long as that text. For "12
    // cm" it is "12".
    return {number, w.unit};
  }
  // With no unit found the whole text comes back, less the blanks at its end, and whether it is a
  // number is left to the caller.
  return {text, std::nullopt};
}

}  // namespace pw::cutlist
