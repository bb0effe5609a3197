#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kStockSheetsFields = 3 * JobData::kSheetSizes;

// The six stock sheet sizes over "STOCK.PIC", in the order a layout takes
// them: length, height and sheets in stock (0..999) of each. On leaving,
// however it is left, every size has its longer side first; a missing
// picture leaves the job untouched. Returns whether a field changed.
bool EditStockSheets(JobData& job, std::int16_t& current_field);

// Where field 1..18 lies on the screen.
FieldPlace StockSheetsFieldPlace(int field);

}  // namespace pw
