#pragma once

#include <string>

namespace pw {

constexpr int kMaxFileListEntries = 128;

// Lists the files and folders that path matches and lets the user walk the
// folders and pick a file. On return path holds the folder of the chosen
// file (ending in '/') and chosen its name in upper case, or the empty text
// when nothing was chosen; error is set when a DOS error was shown. The
// current command tells how the list was left (83 a file chosen, 11 Esc).
void Select_File(bool restore, std::string& path, std::string& chosen, bool& error);

}  // namespace pw
