#pragma once

#include <string_view>

#include "toolkit/entry/number_edit.h"

namespace pw {

// Asks for one number in a small framed box titled title, at (row, column),
// or near the text cursor when row is 0 (the place chosen is given back).
// Afterwards the current command is 83 when the number was accepted and
// stored, Exit (11) when cancelled, 81 for a hot command (stored only with
// accept_on_hot_key).
void Ask_Number(int width, std::string_view title, int& row, int& column, bool restore_screen,
                bool accept_on_hot_key, double lower, double upper, int decimals,
                Number_Ref number);

}  // namespace pw
