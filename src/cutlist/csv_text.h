#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::cutlist {

// How a cut list file's characters are written.
enum class CsvEncoding { kUtf8, kCodePage };

// A file with a UTF-8 byte order mark, or whose bytes are valid UTF-8, is
// UTF-8; any other file is taken to be in the PC code page. Plain ASCII reads
// the same either way.
CsvEncoding DetectEncoding(std::string_view bytes);

// The text without its UTF-8 byte order mark, if it has one.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// A field's text in PC code page bytes. A character the code page cannot
// hold, a control character or a broken UTF-8 sequence gives nullopt and,
// in `refused`, how to name it to the user (e.g. "'€' (U+20AC)").
std::optional<std::string> ToCodePage(std::string_view text, CsvEncoding encoding,
                                      std::string& refused);

// PC code page text as UTF-8.
std::string CodePageToUtf8(std::string_view text);

}  // namespace pw::cutlist
