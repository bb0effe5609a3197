/*
 * Reads numbers from typed text. Convert_Decimal accepts strict syntax or reports where it failed;
 * Parse_Number repairs the text at that position and tries again until it converts or nothing
 * usable is left. Normalise_Real rounds by printing and reading back through the same parser.
 */
#include "toolkit/entry/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pw {
namespace {

// Largest magnitude of the 6-byte real.
constexpr double kLargestReal = 1.7014118346e38;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// value is written only on success, so a failed try leaves the caller's number alone.
int Convert_Decimal(std::string_view text, double& value) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  while (i < n && text[i] == ' ') ++i;
  const int start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  auto digits = [&]() -> bool {
    const int from = i;
    while (i < n && IsDigit(text[i])) ++i;
    return i > from;
  };
  auto fail = [&]() { return i + 1; };  // 1-based position of text[i]
  if (!digits()) return fail();
  if (i < n && text[i] == '.') {
    ++i;
    if (!digits()) return fail();
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return fail();
  }
  if (i < n) return fail();
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string number(text.substr(start));
  const double parsed = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(parsed) || std::fabs(parsed) > kLargestReal) return n + 1;
  value = parsed;
  return 0;
}

// "1.2.3" fails at position 4, loses that point and reads as 1.23; "5." fails past its end and
// becomes "5.0".
void Parse_Number(std::string_view input, double& real, bool& error) {
  error = false;
  std::string text(input);
  // Every repair removes a character or puts a 0 before a point that then
  // parses; the cap only guards against a mistake in that reasoning.
  for (std::size_t guard = 0; guard <= 3 * input.size() + 3; ++guard) {
    const int p = Convert_Decimal(text, real);
    if (p == 0) return;
    const int length = static_cast<int>(text.size());
    if (p > length) {
      const char last = length > 0 ? text.back() : '\0';
      if (last == '.') {
        text += '0';
        continue;
      }
      // Text ending in a digit can fail past its end only by being too large, as "1e99" is. Other
      // endings, such as "-" or no text, give 0 without an error.
      if (IsDigit(last)) {
        error = true;
      } else {
        real = 0;
      }
      return;
    }
    const std::size_t at = static_cast<std::size_t>(p - 1);
    if (text[at] == '.') {
      const char before = at == 0 ? ' ' : text[at - 1];
      if (before == ' ' || before == '+' || before == '-') {
        text.insert(at, 1, '0');
      } else {
        text.erase(at, 1);
      }
    } else {
      text.erase(at, 1);
    }
  }
  real = 0;
}

void Normalise_Real(double& real) {
  char buffer[32];
  // Nine decimals in exponent form keep ten significant digits.
  std::snprintf(buffer, sizeof buffer, "%16.9E", real);
  bool error = false;
  double read = real;
  Parse_Number(buffer, read, error);
  if (!error) real = read;
}

}  // namespace pw
