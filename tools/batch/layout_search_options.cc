/*
 * Settles which layout search a batch run uses, and with what time and threads, by letting a
 * command-line option win over a saved value and that over a built-in default. ResolveSearch must
 * run first: it resets the result, and ResolveThreads then reads the search chosen there.
 */
#include "layout_search_options.h"

#include "platform/termination_signals.h"
#include "records/strong_threads_setting.h"

namespace pw::batch {

// Matching is exact, so "Strong" gives nothing.
std::optional<LayoutSearch> SearchNamed(std::string_view name) {
  if (name == "standard") return LayoutSearch::kStandard;
  if (name == "strong") return LayoutSearch::kStrong;
  return std::nullopt;
}

ArgumentProblem ResolveSearch(std::optional<LayoutSearch> option, std::optional<double> time_limit,
                              const std::optional<LayoutSearchChoice>& saved, ChosenSearch& out) {
  out = ChosenSearch{};
  out.search = option.value_or(saved ? saved->Search() : LayoutSearch::kStandard);
  // Tests the resolved search, not the option, so a saved strong choice is enough to allow
  // --time-limit.
  if (time_limit && out.search != LayoutSearch::kStrong)
    return std::string("--time-limit is for the strong search (--optimizer strong, or a ") +
           std::string(kProgramSettingsFile) + " that chooses it)";
  out.strong.Seconds = time_limit.value_or(saved ? saved->StrongSecondsToUse() : kBatchStrongSeconds);
  return std::nullopt;
}

ArgumentProblem ResolveThreads(std::optional<int> option, const ProgramSettings& settings, ChosenSearch& out) {
  if (option && out.search != LayoutSearch::kStrong)
    return std::string("--threads is for the strong search (--optimizer strong, or a ") +
           std::string(kProgramSettingsFile) + " that chooses it)";
  out.strong.Threads = option.value_or(StrongThreads(settings));
  out.strong.WorkerStarted = LeaveTerminationSignalsToTheMainThread;
  return std::nullopt;
}

}  // namespace pw::batch
