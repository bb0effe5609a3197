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

// A name of either kind as the disk spells it: one that is already UTF-8
// with characters beyond ASCII came from the system (a command line, the
// program's own folder) and stays; any other is taken as code page 437.
// (Code page 437 text that is also UTF-8 needs a box-drawing character
// followed by accented letters, which no one types in a file name.)
std::string DiskSpelling(std::string_view name);

}  // namespace pw
