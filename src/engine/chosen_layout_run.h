#pragma once

#include "engine/layout_run.h"
#include "engine/strong_problem.h"
#include "records/layout_search_choice.h"

namespace pw {

// Which run lays a job out: the program's own, or the strong search within
// `strong` (its time, seed and watchers).
struct ChosenSearch {
  LayoutSearch search = LayoutSearch::kStandard;
  StrongLimits strong;
};

// The search a saved choice names, with its time limit in whole seconds.
ChosenSearch SearchFor(const LayoutSearchChoice& choice);

// Runs the chosen search with the ports; both tell their patterns, notices
// and placements the same way. The run's totals.
RunSummary RunChosenLayout(const ChosenSearch& chosen, const LayoutRunInput& input,
                           const LayoutRunPorts& ports);

}  // namespace pw
