#pragma once

#include <string>
#include <vector>

namespace pw {

// Lines of text in a framed box in the colours of the error notice, titled
// on its top edge: the user scrolls them with the arrows, PgUp and PgDn
// (the bottom edge shows which way there is more) until Esc, F10 or a hot
// command, and the screen is put back. Longer lines are wrapped at a blank,
// their rest indented; the texts are in the PC code page.
void ShowTextPage(const std::string& title, const std::vector<std::string>& lines);

// The lines of `text` no wider than `width`, broken at blanks where it can.
std::vector<std::string> WrapText(const std::string& text, std::size_t width);

}  // namespace pw
