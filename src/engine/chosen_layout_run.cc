/*
 * Maps a saved choice to run settings and sends a job to one of two runs, asking for the summary
 * after RunLayout.
 */
#include "engine/chosen_layout_run.h"

#include "engine/strong_layout_run.h"

namespace pw {

ChosenSearch SearchFor(const LayoutSearchChoice& choice) {
  ChosenSearch chosen;
  chosen.search = choice.Search();
  chosen.strong.Seconds = choice.StrongSecondsToUse();
  return chosen;
}

RunSummary RunChosenLayout(const ChosenSearch& chosen, const LayoutRunInput& input,
                           const LayoutRunPorts& ports) {
  if (chosen.search == LayoutSearch::kStrong) {
    StrongLayoutRun run(input, ports, chosen.strong);
    run.RunLayout();
    return run.Summary();
  }
  // Reached for any search other than kStrong; chosen.strong is then ignored.
  LayoutRun run(input, ports);
  run.RunLayout();
  return run.Summary();
}

}  // namespace pw
