#pragma once

#include <optional>
#include <string_view>

#include "engine/chosen_layout_run.h"
#include "job_arguments.h"
#include "records/program_settings.h"

namespace pw::batch {

// The time the strong search has when neither --time-limit nor a saved
// choice says.
inline constexpr double kBatchStrongSeconds = 0.5;

// The search value of --optimizer: "standard" or "strong"; nothing otherwise.
std::optional<LayoutSearch> SearchNamed(std::string_view name);

// The layout search of a batch run: --optimizer (`option`) over the folder's
// saved choice (`saved`, nothing when there is no such file) over the
// program's own run; the strong search's time from --time-limit, else the
// saved choice, else kBatchStrongSeconds. A time limit for a standard run is
// a mistake worth saying.
ArgumentProblem ResolveSearch(std::optional<LayoutSearch> option, std::optional<double> time_limit,
                              const std::optional<LayoutSearchChoice>& saved, ChosenSearch& out);

// The strong search's threads of a batch run (`out` resolved as above):
// --threads (`option`) over the folder's settings, whose default is every
// core. Threads for a standard run are a mistake worth saying.
ArgumentProblem ResolveThreads(std::optional<int> option, const ProgramSettings& settings, ChosenSearch& out);

}  // namespace pw::batch
