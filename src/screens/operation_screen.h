#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kOperationFields = 13;

// The operation parameters screen over "Operatio.PIC", drawn over the menu
// with its header line on row top. Changes are saved to Op.set after "Save
// data changes to disk? " or undone by reading it back. Returns whether a
// field changed.
bool EditOperationParameters(OperationParameters& operation, std::int16_t& current_field,
                             int top = 1, int left = 12);

// Where field 1..13 lies when the window's left column is left.
FieldPlace OperationFieldPlace(int field, int left = 12);

}  // namespace pw
