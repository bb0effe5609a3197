#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/layout_search_choice.h"
#include "records/program_settings.h"
#include "records/records.h"

namespace pw {

inline constexpr int kOperationFields = 15;

// The operation parameters screen over "Operatio.PIC", drawn over the menu
// with its header line on row top; its last two fields choose the layout
// search. Changes are saved to Op.set and the program's settings file after
// "Save data changes to disk? " or undone by reading back Op.set and the
// search the settings hold. Returns whether a field changed.
bool EditOperationParameters(OperationParameters& operation, LayoutSearchChoice& search,
                             ProgramSettings& settings, std::int16_t& current_field, int top = 1,
                             int left = 12);

// Where field 1..15 lies when the window's left column is left.
FieldPlace OperationFieldPlace(int field, int left = 12);

}  // namespace pw
