#pragma once

#include <array>

#include "engine/layout_output.h"
#include "engine/layout_ports.h"
#include "engine/pattern_emitter.h"
#include "engine/piece_table.h"
#include "engine/sheet_search.h"
#include "records/piece_details.h"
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
  // Taken off every edge of a stock sheet before its first cut: the pieces
  // lie inside the trimmed sheet, at their places on the whole sheet.
  double EdgeTrim = 0;
  // Which pieces keep their direction, and what the outputs show of each;
  // none: every piece as FixedOrientation says.
  const PieceDetails* details = nullptr;
};

// Whether piece size i keeps its direction by `details` (none: no).
inline bool KeepsDirection(const PieceDetails* details, int i) {
  return details != nullptr && i >= 1 && i <= PieceDetails::kPieces && details->KeepsDirection(i);
}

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

  // Totals after the run (also what the output was given).
  const RunSummary& Summary() const { return emitter_.Summary(); }
  const PieceTable& Pieces() const { return Pieces_; }
  // Whether the ports' stop check ended the run before its end.
  bool Stopped() const { return stopped_; }

 private:
  void TakeNextSheet();
  bool SheetUsable() const;
  int CountRepeats();
  void LayOutSheets();

  LayoutRunInput in_;
  LayoutInteraction& interaction_;
  PatternEmitter emitter_;
  SheetSearch search_;
  std::function<bool()> stop_;
  bool stopped_ = false;

  PieceTable Pieces_{};
  std::array<std::int16_t, kRunPieceSizes + 1> QtyBeforeSheet_{};
  int CurSize_ = 0;
  double CurLength_ = 0;  // the current dimensions: enlarged once a sheet is taken
  double CurHeight_ = 0;
  double TargetArea_ = 0;
};

}  // namespace pw
