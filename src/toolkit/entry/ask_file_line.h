#pragma once

#include <string>

namespace pw {

// One line of text typed in a titled box at (row, column), or near the text
// cursor when row is 0. Ends with the current command 83 (accepted; text
// holds the justified entry), 11 (Esc; text unchanged) or 81 (a hot
// command; text stored only when accept_on_hot_key is set). The box grows
// as the text does, up to the screen's width.
void Ask_Line(int maximum, int width, int row, int column, const std::string& title, bool restore,
              bool accept_on_hot_key, int justification, std::string& text);

}  // namespace pw
