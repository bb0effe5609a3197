#include "numbers/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pw {
namespace {

constexpr int kMaxDecimals = 40;
// A double's exact decimal expansion never needs more fraction digits.
constexpr int kMaxExactDigits = 1074;

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string FormatFixed(double x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (std::isnan(x)) return PadLeft("NaN", width);
  if (std::isinf(x)) return PadLeft(x < 0 ? "-Inf" : "Inf", width);

  const bool negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // Enough digits for the exact value, and one beyond the kept ones.
  const int precision = std::clamp(53 - exponent, decimals + 1, kMaxExactDigits);

  char buffer[1500];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, precision);
  const std::string_view exact(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t point = exact.find('.');

  std::string digits(exact.substr(0, point));
  digits.append(exact.substr(point + 1, static_cast<std::size_t>(decimals)));
  // What is cut off is at least a half exactly when its first digit is 5 or more.
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') IncrementDigits(digits);

  const std::size_t whole_digits = digits.size() - static_cast<std::size_t>(decimals);
  std::string text = digits.substr(0, whole_digits);
  if (decimals > 0) text += "." + digits.substr(whole_digits);
  const bool rounds_to_zero = digits.find_first_not_of('0') == std::string::npos;
  if (negative && !rounds_to_zero) text.insert(0, 1, '-');
  return PadLeft(std::move(text), width);
}

}  // namespace pw
