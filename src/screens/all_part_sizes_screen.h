#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kAllPartSizesRows = 48;
inline constexpr int kAllPartSizesFields = 4 * kAllPartSizesRows;

// All the piece sizes the layout uses, 1 to 48, in a table over
// "PARTLIST.PIC" that scrolls: length, height, quantity 0..999 and
// description of each. On leaving, however it is left, the pieces are
// sorted by area as on the part sizes screen; a missing picture leaves the
// job untouched. Returns whether a field changed.
bool EditAllPartSizes(JobData& job, std::int16_t& current_field);

// Where field 1..192 lies: its body line in the scrolling table and column.
FieldPlace AllPartSizesFieldPlace(int field);

}  // namespace pw
