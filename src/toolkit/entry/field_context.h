#pragma once

#include <bitset>

#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/entry_state.h"

namespace pw {

// The entry layer's part of the toolkit's state.
inline EntryState& Entry() { return Tk().entry; }

constexpr int Max_Pop_Up_Entries = 44;

using Char_Set = std::bitset<256>;

}  // namespace pw
