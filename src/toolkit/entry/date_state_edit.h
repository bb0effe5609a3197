#pragma once

#include <string>

namespace pw {

// MMDDYY without the slashes; the empty value is no date. Keeps the user in
// the field with "Invalid Date!" until the date is real or blank.
void Edit_Date(std::string& value);
// Two upper-case letters of the postal list; the empty value is no state.
void Edit_State(std::string& value);

}  // namespace pw
