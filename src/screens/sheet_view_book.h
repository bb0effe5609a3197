#pragma once

#include <string>
#include <vector>

#include "engine/cut_sequence.h"
#include "records/records.h"

namespace pw {

// One trial of a sheet's search, as the search made it.
struct ViewedTrial {
  PlacementRecord layout;
  double efficiency = 0;  // 100 x its pieces' area / the sheet's area
};

// One cutting pattern of a run, as the sheet view shows it.
struct ViewedSheet {
  int SheetNo = 0;         // first physical sheet cut with the pattern
  int ExtraSheets = 0;     // further sheets cut alike
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  bool stock_known =
      true;  // false: no stock size of the job holds the pieces; drawn on their extent
  double SheetEfficiency = 0;
  PlacementRecord layout;
  CutSequence cuts;                 // of the layout, on its stock size with the edge trim
  std::vector<ViewedTrial> trials;  // empty unless intermediate layouts are shown
  int kept_trial = -1;              // index into trials of the one the search kept
};

// Every pattern of a run and the text of its summary view.
struct SheetViewBook {
  std::vector<ViewedSheet> sheets;
  std::vector<std::string> summary_lines;
  JobCutTotals job_cuts;  // every physical sheet's cuts
  double kerf = 0;        // the job's, that the cuts leave
};

}  // namespace pw
