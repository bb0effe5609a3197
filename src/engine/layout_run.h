#pragma once

#include <array>

#include "engine/layout_output.h"
#include "engine/layout_ports.h"
#include "engine/layout_watcher.h"
#include "engine/piece_table.h"
#include "engine/sheet_search.h"
#include "records/records.h"

namespace pw {

inline constexpr char kNoSheetsNotice[] = "No sheets are available or they are not large enough. ";
inline constexpr char kInsufficientSheetsNotice[] =
    "Insufficient sheets available or they are not large enough.";

// What a run needs from outside. The run decrements the job's stock counts
// in place; nothing else of the records changes.
struct LayoutRunInput {
  JobData& job;
  const MessageSet& messages;
  const OperationParameters& params;
  bool PrintToPrinter = false;
};

struct LayoutRunPorts {
  LayoutOutput& output;  // pages of a printing run
  PlacementSink& placements;  // one record per physical sheet
  LayoutInteraction& interaction;  // notices and the pause after a sheet
  RandomSource& random;  // seeded by the caller (time of day in the program)
  LayoutWatcher* watcher = nullptr;  // the screen that shows the patterns, if any
};

// The search settings a run uses for a set of operation parameters: a
// SizeVariation outside 1..3 and Iterations outside 1..5 are taken as the
// nearer end (a settings file may hold anything, and 32767 trials a sheet
// would never end), a negative kerf from a job file as none (it would lay
// pieces over each other); everything else as it stands.
SearchSettings SearchSettingsFor(const JobData& job, const OperationParameters& params);

// One layout run: lays out one stock sheet after another until every piece
// is placed or no usable sheet is left, counting how many further sheets
// each pattern can be cut on.
class LayoutRun {
 public:
  LayoutRun(const LayoutRunInput& input, const LayoutRunPorts& ports);

  void RunLayout();

  // Totals after the run (also what the summary page was given).
  const RunSummary& Summary() const { return summary_; }
  const PieceTable& Pieces() const { return Pieces_; }

 private:
  void TakeNextSheet();
  bool SheetUsable() const;
  void CountRepeats();
  void LayOutSheets();
  int RemainingPieces() const;
  double StoredPieceArea(const PlacementRecord& layout) const;

  LayoutRunInput in_;
  LayoutRunPorts io_;
  LayoutContext ctx_;
  SheetSearch search_;

  PieceTable Pieces_{};
  std::array<std::int16_t, kRunPieceSizes + 1> QtyBeforeSheet_{};
  int CurSize_ = 0;
  double CurLength_ = 0;  // the current dimensions: enlarged once a sheet is taken
  double CurHeight_ = 0;
  double SheetArea_ = 0;
  double TargetArea_ = 0;
  SheetPattern pattern_{};
  RunSummary summary_{};
};

}  // namespace pw
