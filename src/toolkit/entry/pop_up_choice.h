#pragma once

#include <cstdint>

namespace pw {

// Shows or edits a choice among the texts of Mask separated by "\"; the value
// is the 0-based number of the chosen text. With automatic menus the list
// opens next to the field at once; otherwise the space bar steps through the
// choices and hot letters pick one. Sets Field_Changed.
void Pop_Up_Choice(std::int16_t& value);

// "No\Yes" with hot letters N and Y; 0 No, 1 Yes.
void Edit_Yes_No(std::uint8_t& flag);

// Puts the per-call hot-letter settings back to their defaults.
void Reset_Pop_Up();

}  // namespace pw
