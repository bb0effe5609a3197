#pragma once

#include <cstdint>

#include "records/program_settings.h"
#include "screens/entry_form_loop.h"

namespace pw {

// The program's own settings (those of Panelwise.cfg beyond the search
// choice of the operation screen) over "Settings.PIC", drawn over the menu
// with its header line on row top. Changes are saved to Panelwise.cfg after
// "Save data changes to disk? " or undone. Returns whether a field changed.
bool EditProgramSettings(ProgramSettings& settings, std::int16_t& current_field, int top = 1,
                         int left = 12);

// Where field 1.. lies when the window's left column is left.
FieldPlace ProgramSettingFieldPlace(int field, int left = 12);
int ProgramSettingFieldCount();

}  // namespace pw
