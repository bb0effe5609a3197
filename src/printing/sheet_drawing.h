#pragma once

#include <string>
#include <vector>

#include "printing/line_writer.h"
#include "records/records.h"

namespace pw {

// The character picture of a cutting pattern, top edge first: the sheet's
// outline, the outline of the pieces in slots 1..100 and each piece's size
// number in its middle. One line of height counts as 2.5 characters of width;
// the picture is at most 79 characters by 24 lines. cur_length and cur_height
// are the enlarged sheet dimensions the layout was made in.
std::vector<std::string> SheetPicture(const PlacementRecord& layout, double cur_length,
                                      double cur_height);

// Prints the picture, line by line.
void DrawSheet(LineWriter& out, const PlacementRecord& layout, double cur_length,
               double cur_height);

}  // namespace pw
