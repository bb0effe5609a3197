/*
 * Translates the layout search choice between the settings' text keys and the four-byte record the
 * runs use, falling back on the earlier file when the settings hold neither key.
 */
#include "records/layout_search_settings.h"

#include "platform/file_system.h"
#include "records/settings_files.h"

namespace pw {

std::optional<LayoutSearchChoice> SavedLayoutSearch(const ProgramSettings& settings,
                                                    std::string_view earlier_file) {
  LayoutSearchChoice search;
  // One key is enough for the settings to win; the earlier file is then not looked at.
  if (settings.Has(kLayoutSearchKey) || settings.Has(kStrongSecondsKey)) {
    search.SetSearch(settings.Text(kLayoutSearchKey) == "strong" ? LayoutSearch::kStrong
                                                                 : LayoutSearch::kStandard);
    // Out of bounds stays 0, which the run takes as the default limit.
    search.SetStrongSeconds(static_cast<std::int16_t>(
        settings.Integer(kStrongSecondsKey, 0, kFewestStrongSeconds, kMostStrongSeconds)));
    return search;
  }
  if (!FileExists(earlier_file)) return std::nullopt;
  LoadLayoutSearchChoice(search, earlier_file);
  return search;
}

void StoreLayoutSearch(ProgramSettings& settings, const LayoutSearchChoice& search) {
  settings.SetText(kLayoutSearchKey,
                   search.Search() == LayoutSearch::kStrong ? "strong" : "standard");
  // Stores the limit a run would use, so a record holding 0 is written as 10.
  settings.SetInteger(kStrongSecondsKey, search.StrongSecondsToUse());
}

}  // namespace pw
