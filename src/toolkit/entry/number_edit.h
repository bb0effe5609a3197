#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace pw {

// The six number types a numeric field stores, in the order of their type
// numbers 0..5 (5 is the job data's real, computed as a double).
using Number_Ref = std::variant<std::uint8_t*, std::uint16_t*, std::int16_t*, std::int8_t*,
                                std::int32_t*, double*>;

// What a blank field stores: the type's largest value, 1.0E37 for reals.
double Empty_Marker(int type);
// True when a real read back from its 6 bytes is the blank-field marker.
bool Is_Empty_Real(double value);

// Shows or edits the number as Field_Mode and Field_Context say (Width,
// Decimals, bounds, Bound_Mode, colours, Pad_Char, Prompt). The unit text's
// first character, when there is one, is shown in the field's first cell.
// The number is written back only when it was edited; sets Field_Changed.
void Edit_Number(Number_Ref number, std::string_view unit, bool confirm_abort);
void Edit_Integer(std::int16_t& number);
void Edit_Real(double& number);

// Compares value with the bounds Bound_Mode names: the reason it may not
// stay, not shown, or empty when it is within them.
std::string Check_Range(double value);

}  // namespace pw
