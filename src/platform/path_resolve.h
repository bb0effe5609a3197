#pragma once

#include <string>
#include <string_view>

namespace pw {

// Finds the file a DOS-style name means on a case-sensitive file system.
// Each component is matched without regard to ASCII case, so JOB1.USR names
// job1.usr; when several spellings exist, the same one is chosen whatever
// case the name was typed in, so Op.set and OP.set always meet one file.
// Relative names stay relative to the current folder; '\' separates
// components like '/'. Names are matched in code page 437, as the program
// spells them, against the disk's UTF-8. A component with no match (and
// everything after it) is kept as typed, in UTF-8 (DiskSpelling), which is
// where a new file of that name would go.
std::string ResolvePath(std::string_view name);

// The folder part of a resolved path ("." for a bare name).
std::string FolderOf(std::string_view path);

}  // namespace pw
