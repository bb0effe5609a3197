#pragma once

#include <string>
#include <string_view>

namespace pw {

// True when the name is not empty and names a file that can be opened for
// reading.
bool File_Exists(std::string_view name);

// The complete file-name prompt: a titled line box, the file list for a
// folder, a pattern or an empty entry, the default extension (up to three
// characters) for a name without one, and with check_file the proof that
// the name can be used (an existing file, or one that can be made: it is
// made and removed again). On success the current command is 83, name holds
// the full name in upper case and, with check_file, existed tells whether
// the file was there. On Esc name is unchanged.
void Ask_File_Name(int width, int row, int column, const std::string& title,
                   const std::string& default_extension, bool restore, bool check_file,
                   bool must_exist, bool confirm_overwrite, bool& existed, std::string& name);

}  // namespace pw
