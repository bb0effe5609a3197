#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// What the DOS find-first / find-next calls gave the file selector: the
// entries of one folder whose names match a wildcard pattern.
struct FolderEntry {
  std::string name;  // as spelled on disk, in code page 437 (DiskNameToCp437)
  bool is_folder = false;
};

// The current folder as an absolute path ending in '/', in code page 437;
// 0 or the DOS code.
int CurrentFolder(std::string& folder);

// True when `name` (matched without regard to case) is an existing folder.
bool FolderExists(std::string_view name);

// Lists the entries of `folder` (matched without regard to case) whose names
// match `pattern` (WildcardMatch), in the order the file system gives them,
// at most `limit` of them; `more` tells whether matches were left out. "."
// is never listed, ".." not in the root; other names starting with "." are
// hidden files, listed only for a pattern that starts with ".". Returns 0
// (also when nothing matched) or the DOS code of a folder that cannot be
// read.
int ListFolder(std::string_view folder, std::string_view pattern, std::size_t limit,
               std::vector<FolderEntry>& entries, bool& more);

// Proves that a file of this name can be made: creates it, which must not
// already exist, and removes it again at once. 0 or the DOS code of the
// failed creation; an existing file is never touched.
int ProbeCreateFile(std::string_view name);

}  // namespace pw
