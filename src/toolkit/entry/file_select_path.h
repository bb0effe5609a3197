#pragma once

#include <string>
#include <string_view>

#include "toolkit/display/shorten_path.h"

namespace pw {

// Paths of the file-name prompt: '/' separates folders, there are no drive
// letters, and a name ending in ':' (what was a drive) means the current
// folder.

// The path made absolute against the current folder; 0 or the DOS code of
// a current folder that cannot be told.
int Absolute_Path(std::string_view path, std::string& absolute);

// Adds the pattern a listing needs: "*.*" after a folder, ".*" after a last
// name without a point that ends in a wildcard.
std::string With_List_Pattern(std::string path);

// The folder part of a path, up to and including its last '/'; with
// one_level_up the folder above that (the parent entry "../").
std::string Folder_Part(std::string_view path, bool one_level_up);

// The name after the last '/'.
std::string_view Last_Name(std::string_view path);

std::string Upper_Case_Text(std::string_view text);

}  // namespace pw
