#pragma once

#include <string>
#include <string_view>

namespace pw {

// The path when it fits in width; otherwise "..." and its tail from a '/'
// on, at most width long. Titles of file lists, notices about pictures and
// the printing notice all shorten paths this way.
std::string Shorten_Path(std::string_view path, int width);

}  // namespace pw
