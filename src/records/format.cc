#include "records/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pw {
namespace {

std::string WholeNumber(double n) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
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

}  // namespace pw
