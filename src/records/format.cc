#include "records/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pw {
namespace {

constexpr int kMaxDecimals = 40;
// A double's exact decimal expansion never needs more fraction digits.
constexpr int kMaxExactDigits = 1074;

std::string WholeNumber(double n) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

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

std::string FormatFraction(double x) {
  static const char* const kSixteenths[] = {
      "",      " 1/16", " 1/8",   " 3/16", " 1/4",   " 5/16", " 3/8", " 7/16",
      " 1/2",  " 9/16", " 5/8",   " 11/16", " 3/4", " 13/16", " 7/8", " 15/16",
  };
  const double n = std::trunc(x);
  const double f = x - n;  // exact: taking off the whole part loses no bits

  // The bands start at the odd multiples of 1/32; band 16 rounds up to n + 1.
  int band = 0;
  while (band < 16 && f >= (2 * band + 1) / 32.0) ++band;

  std::string r;
  if (band == 16) {
    r = WholeNumber(n + 1);
  } else {
    r = (n == 0 ? std::string() : WholeNumber(n)) + kSixteenths[band];
  }
  if (r.size() > 11) r.resize(11);
  if (r.size() < 9) r.append(9 - r.size(), ' ');
  return r;
}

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
