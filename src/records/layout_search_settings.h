#pragma once

#include <optional>
#include <string_view>

#include "records/layout_search_choice.h"
#include "records/program_settings.h"

namespace pw {

inline constexpr std::string_view kLayoutSearchKey = "search";  // standard or strong
inline constexpr std::string_view kStrongSecondsKey = "strong_seconds";

// The search a folder's settings choose: the settings file's own keys, else
// the Search.set an earlier copy of the program wrote, else none.
std::optional<LayoutSearchChoice> SavedLayoutSearch(
    const ProgramSettings& settings, std::string_view earlier_file = kLayoutSearchChoiceFile);

void StoreLayoutSearch(ProgramSettings& settings, const LayoutSearchChoice& search);

}  // namespace pw
