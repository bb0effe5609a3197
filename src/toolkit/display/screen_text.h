#pragma once

#include <cstdint>
#include <string_view>

namespace pw {

// Writes uncoded text in the current text attribute: to the screen at
// (row, column) with output mode 0 (the cursor goes there), otherwise into the
// form buffer's current form line at the column relative to the window.
void WritePlainText(int row, int column, std::string_view text);

// Sets the text attribute and clears the whole screen in it.
void ClearScreen(std::uint8_t colour);

}  // namespace pw
