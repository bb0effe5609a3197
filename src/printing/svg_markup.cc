#include "printing/svg_markup.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/utf8.h"
#include "records/format.h"

namespace pw {

namespace {

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::string XmlEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string XmlFromCodePage(std::string_view code_page) {
  std::string utf8;
  for (char c : code_page) AppendUtf8(utf8, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return XmlEscaped(utf8);
}

std::string ExactNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string DrawnNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

std::string ReportMeasure(double v, bool fractional, int decimals) {
  return Trimmed(fractional ? FormatFraction(v) : FormatFixed(v, 0, decimals));
}

}  // namespace pw
