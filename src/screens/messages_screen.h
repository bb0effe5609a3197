#pragma once

#include <cstdint>

#include "screens/entry_form_loop.h"
#include "records/records.h"

namespace pw {

inline constexpr int kMessagesFields = 20;

// The manufacturing messages screen over "MFGMESS.PIC": ten notes, each
// with where it is printed. Returns whether a field changed.
bool EditMessages(MessageSet& messages, std::int16_t& current_field);

// Where field 1..20 lies on the screen.
FieldPlace MessagesFieldPlace(int field);

}  // namespace pw
