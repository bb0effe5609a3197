#pragma once

#include <string>
#include <string_view>

namespace pw {

// UTF-8 text made safe for XML and HTML text and attribute values.
std::string XmlEscaped(std::string_view utf8);

// PC code page text (job descriptions, names) as escaped UTF-8.
std::string XmlFromCodePage(std::string_view code_page);

// A number for an attribute: every digit needed to read back the same double.
std::string ExactNumber(double v);

// A coordinate or size for drawing: six significant digits are plenty.
std::string DrawnNumber(double v);

}  // namespace pw
