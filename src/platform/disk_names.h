#pragma once

#include <string>
#include <string_view>

namespace pw {

// The program spells names in code page 437; the file system in UTF-8.
// Names pass through these on their way between the two, so that a name
// typed with accents is the name other programs show, and back.

// A name from the disk in code page 437. A name that is not UTF-8, or holds
// a character code page 437 has no glyph for, is kept byte for byte.
std::string DiskNameToCp437(std::string_view disk_name);

// A code page 437 name as the disk spells it (ASCII stays as it is).
std::string Cp437ToDiskName(std::string_view name);

}  // namespace pw
