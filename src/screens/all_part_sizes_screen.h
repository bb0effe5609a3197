#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "screens/entry_screen.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

inline constexpr int kAllPartSizesRows = 48;
inline constexpr int kAllPartSizesFields = 4 * kAllPartSizesRows;

// All the piece sizes the layout uses, 1 to 48, in a table over
// "PARTLIST.PIC" that scrolls: length, height, quantity 0..999 and
// description of each. On leaving, however it is left, the pieces are
// sorted by area as on the part sizes screen; a missing picture leaves the
// job untouched. With the job's piece details, Shift-F5 opens Grain and
// Edges (EditPieceDetails) on the row being edited, and the details are
// sorted with their sizes. Returns whether a field (or a detail) changed.
bool EditAllPartSizes(JobData& job, std::int16_t& current_field, PieceDetails* details = nullptr);

// The window of a table of the 48 piece rows over `image_file`: 16 rows
// at a time under 3 header lines and above 4 footer lines, paged.
EntryWindow PieceTableWindow(std::string_view image_file);

// Where field 1..192 lies: its body line in the scrolling table and column.
FieldPlace AllPartSizesFieldPlace(int field);

}  // namespace pw
