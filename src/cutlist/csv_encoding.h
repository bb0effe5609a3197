#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::cutlist {

// A cut list file's text in UTF-8, whatever it was saved in: UTF-8 with or
// without a byte order mark, UTF-16 with one (a spreadsheet's "Unicode
// text", either byte order), or the PC code page when the bytes are no
// UTF-8. A file with a UTF-8 mark keeps any broken sequence, for the field
// that holds it to be refused. nullopt, and in `refused` the reason naming
// the encoding, for a file in another: UTF-32, UTF-16 without a mark (its
// NUL bytes tell it), or no text at all.
std::optional<std::string> CutListText(std::string_view file_bytes, std::string& refused);

}  // namespace pw::cutlist
