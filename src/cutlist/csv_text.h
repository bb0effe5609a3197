#pragma once

#include <string>
#include <string_view>

namespace pw::cutlist {

// A field's UTF-8 text in PC code page bytes: each character as the code
// page holds it, else by its nearest form (dashes, curly quotes, accented
// letters the code page lacks, an accent written after its letter, ...);
// a control character, a broken UTF-8 sequence or a character with no form
// gives '?' in `text` and is named in `refused`.
struct CodePageText {
  std::string text;
  // How to name the first character that has no form to the user, e.g.
  // "'€' (U+20AC)"; empty when there is none.
  std::string refused;
  // The first character written by its nearest form, e.g.
  // "'–' (U+2013) as '-'";
  // empty when every character was the code page's own.
  std::string nearest;
};
CodePageText ToCodePage(std::string_view utf8);

// PC code page text as UTF-8.
std::string CodePageToUtf8(std::string_view text);

// Text as a message may show it on a terminal: control characters and
// broken UTF-8 bytes are written \xHH (\u0080 to \u009F for C1 controls),
// everything else as it is.
std::string Printable(std::string_view utf8);

}  // namespace pw::cutlist
