#pragma once

#include "engine/layout_output.h"
#include "records/records.h"

namespace pw {

// Looks on as a run goes, for a screen that shows its patterns. The run
// neither waits on it nor reads anything back, so a watcher cannot change
// what is laid out, printed or recorded.
class LayoutWatcher {
 public:
  virtual ~LayoutWatcher() = default;
  // Each trial of a sheet's search, before it is compared with the best so far.
  virtual void TrialMade(const PlacementRecord& trial, double used_area) = 0;
  // A sheet's pattern once its repeats and efficiency are known, before the
  // pause after the sheet.
  virtual void PatternMade(const SheetPattern& sheet) = 0;
  // The run's totals, after the summary page (if any) has been printed.
  virtual void RunEnded(const RunSummary& summary) = 0;
};

}  // namespace pw
