#pragma once

#include <bitset>

namespace pw {

// Builds the four function-key legend lines (1 plain, 2 Shift, 3 Ctrl, 4 Alt)
// and the chain of the non-empty sets that are not left out.
void BuildKeyLegends(std::bitset<5> left_out);

// Copies legend set 1..4 to line 25 and notes it as shown.
void ShowKeyLegend(int set);

}  // namespace pw
