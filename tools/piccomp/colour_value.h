#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pw::piccomp {

// A colour code as a designer writes it: two hexadecimal digits ("1E"), or
// words such as "yellow on blue" or "blinking white on red".
std::optional<std::uint8_t> ParseColourValue(std::string_view text);

}  // namespace pw::piccomp
