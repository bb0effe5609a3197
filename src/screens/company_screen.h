#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

// The company screen over "Scompany.PIC": the user's own name and address,
// in a shadowed window whose first header line is on row top. Changes are
// saved to Co.set after "Save data changes to disk? " or undone by reading
// it back. Returns whether a field changed.
bool EditCompanyInfo(CompanyInfo& company, std::int16_t& current_field, int top = 7, int left = 17);

// Where field 1..7 lies when the window's left column is left.
FieldPlace CompanyFieldPlace(int field, int left = 17);

}  // namespace pw
