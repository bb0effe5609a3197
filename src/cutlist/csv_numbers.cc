/*
 * Turns the text of number cells into values and gives nullopt when any character is left over, so
 * a typing slip is not read as a shorter number. ParseMeasure picks the notation: text with a
 * slash goes to ParseFraction, the rest to ParseDecimal. ParseWholeNumber reads counts for callers
 * and also the three parts of a fraction.
 */
#include "cutlist/csv_numbers.h"

#include <charconv>
#include <cmath>

namespace pw::cutlist {

namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The scan comes first because from_chars alone would also take exponents, "inf" and "nan". Here
// "1e5" stops at the "e" and "." fails for want of a figure.
std::optional<double> ParseDecimal(std::string_view text) {
  // Digits with at most one point; a sign only in front.
  std::string_view digits = text;
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  int points = 0, figures = 0;
  for (char c : digits) {
    if (c == '.')
      ++points;
    else if (c >= '0' && c <= '9')
      ++figures;
    else
      return std::nullopt;
  }
  if (points > 1 || figures == 0) return std::nullopt;
  // from_chars accepts a leading minus but no plus, so the plus is dropped.
  std::string plain(text.starts_with('+') ? text.substr(1) : text);
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// "23 1/2" splits at the blank into 23 and "1/2" and gives 23.5; "3/4" has no blank and gives
// 0.75. The parts are digits only, so a signed fraction is refused.
std::optional<double> ParseFraction(std::string_view text) {
  double whole = 0;
  const std::size_t blank = text.find(' ');
  if (blank != std::string_view::npos) {
    const auto w = ParseWholeNumber(text.substr(0, blank));
    if (!w) return std::nullopt;
    whole = *w;
    text.remove_prefix(blank);
    while (text.starts_with(' ')) text.remove_prefix(1);
  }
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto num = ParseWholeNumber(text.substr(0, slash));
  const auto den = ParseWholeNumber(text.substr(slash + 1));
  if (!num || !den || *den == 0) return std::nullopt;
  return whole + static_cast<double>(*num) / *den;
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
  // Without this check from_chars would let "-3" through as a whole number.
  if (!AllDigits(text)) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseMeasure(std::string_view text, bool decimal_comma) {
  if (text.find('/') != std::string_view::npos) return ParseFraction(text);
  if (decimal_comma) {
    // A point already in the text stays, so "1.234,5" becomes "1.234.5" and is refused for its two
    // points.
    std::string dotted(text);
    for (char& c : dotted)
      if (c == ',') c = '.';
    return ParseDecimal(dotted);
  }
  return ParseDecimal(text);
}

}  // namespace pw::cutlist
