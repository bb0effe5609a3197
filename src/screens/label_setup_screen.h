#pragma once

#include <cstdint>

#include "platform/printer.h"
#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kLabelSetupFields = 8;

// The label setup screen over "LABL.PIC": the format in use, the choice
// among the four stored setups (entering that field stores the format into
// the selected setup, choosing another one brings its numbers in) and the
// sample print. Changes are saved to Labl.set after "Save data changes to
// disk? " or undone by reading it back. print_to_printer is the program's
// flag that the printer readiness question clears. Returns whether a field
// changed.
bool EditLabelSetup(LabelSetup& setup, std::int16_t& current_field, PrinterPort& printer,
                    bool& print_to_printer);

// Where field 1..8 lies on the screen.
FieldPlace LabelSetupFieldPlace(int field);

}  // namespace pw
