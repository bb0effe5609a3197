#pragma once

#include <string_view>

namespace pw {

// DOS file name wildcards, without regard to ASCII case: '?' stands for one
// character, '*' for any run of characters (none included). As under DOS, a
// pattern ending in ".*" also takes names without an extension ("*.*"
// lists every file, "JOB*.*" takes JOB1).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace pw
