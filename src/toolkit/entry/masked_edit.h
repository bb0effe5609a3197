#pragma once

#include <string>

namespace pw {

// Shows or edits value as Field_Mode and Field_Context say, through the
// field's Mask; the value holds the typed characters only, part after part.
// Ends with the current command telling how the field was left (37 next,
// 29 previous, Exit, Abort, ...) and writes the normalised value back.
// True when the user altered the value by a key (Restor and Abort undo that);
// a field only passed through is false, even if normalising changed it.
bool Edit_Masked(std::string& value, bool confirm_abort, bool clear_on_first_key);

// The caller sets Mask (a compact mask is expanded) and the other context
// fields first. Each sets Field_Changed.
void Edit_Text(std::string& value);
void Edit_Phone(std::string& value);  // ten digits, the area code may be blank
void Edit_Zip(std::string& value);    // five digits

}  // namespace pw
