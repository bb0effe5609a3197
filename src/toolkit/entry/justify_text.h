#pragma once

#include <string>

namespace pw {

// Places the non-blank run of text within width: mode 0 keeps it where it is,
// 1 left, 2 right, 3 centre (the odd blank goes in front). The result is
// filled with fill and is width long, except that with fill "N" it is filled
// with blanks and ends at the run's last character.
void Justify_Text(std::string& text, char fill, int width, int mode);

}  // namespace pw
