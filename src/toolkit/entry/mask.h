#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/entry/field_context.h"

namespace pw {

// Mask characters 0..10 are input positions of that code; every other
// character is a literal shown but never typed.
constexpr bool Is_Mask_Code(unsigned char c) { return c <= 10; }
Char_Set Mask_Code_Characters(int code);

// A run of consecutive input positions of one code.
struct Mask_Part {
  int code = 0;
  int offset = 0;  // 0-based in the mask: the part's first cell is Col + offset
  int length = 0;
  int start = 1;  // 1-based in the value
  friend bool operator==(const Mask_Part&, const Mask_Part&) = default;
};

// The parts of a mask, or nothing when it has more than
// _Max_Number_of_Subfields of them.
std::optional<std::vector<Mask_Part>> Parse_Mask(std::string_view mask);
int Total_Length(const std::vector<Mask_Part>& parts);

// count input positions of one code.
std::string Repeat_Code(int code, int count);

// A text mask of three characters starting with 31 stands for (second
// character's code) copies of the third.
std::string Expand_Compact_Mask(std::string_view mask);

// The cells a masked field shows for value: each part's characters (blanks
// where the value is short) and the literals. With literals hidden, a value
// of nothing but blanks shows blanks in their place.
std::string Masked_Display_Text(std::string_view mask, const std::vector<Mask_Part>& parts,
                                std::string_view value, bool show_literals);

// Whether a part's text may be left as it is: a blank is allowed where its
// code takes one, or, with blank_part_allowed, when the whole part is blank.
bool Part_Complete(std::string_view part_text, int code, bool blank_part_allowed);

}  // namespace pw
