#pragma once

#include <string_view>

#include "records/program_settings.h"

namespace pw {

// How many searches the strong search runs side by side, one a thread: 0 for
// one per hardware thread, 1 for the single search.
inline constexpr std::string_view kStrongThreadsKey = "search_threads";
inline constexpr long kMostStrongThreads = 999;

// The settings' threads; a missing or unreadable value is 0, every core.
inline int StrongThreads(const ProgramSettings& settings) {
  return static_cast<int>(settings.Integer(kStrongThreadsKey, 0, 0, kMostStrongThreads));
}

}  // namespace pw
