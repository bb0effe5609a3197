#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kCustomerFields = 10;

// The customer screen over "Scustome.PIC": the customer's name and address,
// telephone, the job's name and its two due dates, in a shadowed window
// whose first header line is on row top. Returns whether a field changed.
bool EditCustomerInfo(CustomerInfo& customer, std::int16_t& current_field, int top = 3,
                      int left = 16);

// Where field 1..10 lies when the window's left column is left.
FieldPlace CustomerFieldPlace(int field, int left = 16);

}  // namespace pw
