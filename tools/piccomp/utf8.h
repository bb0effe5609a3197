#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::piccomp {

// The code points of a UTF-8 line; nothing when the bytes are not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace pw::piccomp
