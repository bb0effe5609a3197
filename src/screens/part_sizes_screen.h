#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

inline constexpr int kPartSizesFields = 38;

// The part sizes screen over "PDSHEET.PIC": stock sheet 1, kerf, cost and
// cost basis, and piece sizes 1 to 8. On leaving, however it is left, the
// sheet's longer side is put first and the pieces are sorted by area; a
// missing picture leaves the job untouched. The pieces' details, when given,
// are sorted with them. Returns whether a field changed.
bool EditPartSizes(JobData& job, std::int16_t& current_field, PieceDetails* details = nullptr);

// Where field 1..38 lies on the screen.
FieldPlace PartSizesFieldPlace(int field);

}  // namespace pw
