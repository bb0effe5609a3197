#include "numbers/real48_text.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "numbers/real48.h"

namespace pw {
namespace {

// Beyond a six-byte real's 39-bit fraction for any value a job holds.
constexpr int kMostDecimals = 20;

}  // namespace

std::string Real48Text(double v) {
  const Real48 stored = Real48::FromDouble(v);
  char buf[400];
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    double back = 0;
    const char* end = buf + std::strlen(buf);
    if (std::from_chars(buf, end, back).ptr == end && Real48::FromDouble(back) == stored)
      return buf;
  }
  // Tiny values: every significant digit, still plain decimal notation.
  std::snprintf(buf, sizeof buf, "%.40f", v);
  return buf;
}

}  // namespace pw
