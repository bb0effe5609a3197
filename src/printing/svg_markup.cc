/*
 * Turns text and numbers into strings ready for SVG and HTML; code page text becomes UTF-8 before
 * it is escaped.
 */
#include "printing/svg_markup.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw {

std::string XmlEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    // Going byte by byte works for UTF-8, as the bytes of its longer characters never equal these
    // ASCII ones.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string XmlFromCodePage(std::string_view code_page) {
  return XmlEscaped(Cp437ToUtf8(code_page));
}

std::string ExactNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string DrawnNumber(double v) {
  char buf[40];
  // 1234.5678 is written as 1234.57.
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

}  // namespace pw
