#pragma once

#include <string_view>

namespace pw {

// The postal codes a state field accepts, each followed by a blank.
extern const std::string_view State_Codes;

// MMDDYY, a blank allowed in front of a digit; the empty value is valid.
bool Valid_Date(std::string_view value);
// Two letters from State_Codes; the empty value is valid.
bool Valid_State(std::string_view value);

}  // namespace pw
