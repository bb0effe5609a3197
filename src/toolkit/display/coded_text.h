#pragma once

#include <string>
#include <string_view>

#include "toolkit/display/cells.h"

namespace pw {

// Colour-coded strings: the byte 0 followed by an attribute byte switches to
// that attribute for the rest of the string; the two bytes take no room.

// A colour switch to the given attribute, ready to append to a string.
std::string ColourSwitch(std::uint8_t attribute);

// Visible length of a colour-coded string. A string ending in a lone 0 is
// reported as an error notice and gives its plain length.
int TextLen(std::string_view text);

// Draws a colour-coded string into a cell buffer from (row, column), padded
// with blanks to pad_width visible cells. Starts in the attribute of the cell
// already there; lines are not wrapped (cells beyond the row are left off).
void WriteCodedText(const CellBuffer& buffer, int row, int column, int pad_width,
                    std::string_view text);

}  // namespace pw
