#include "engine/strong_program_run.h"

#include <memory>
#include <vector>

#include "engine/layout_run.h"
#include "engine/seeded_random.h"

namespace pw {
namespace {

// Keeps the records in the order they were appended; the pairing with sheet sizes relies on that
// order.
class KeptRecords final : public PlacementSink {
 public:
  int Create() override { return 0; }
  int Append(const PlacementRecord& record) override {
    records.push_back(record);
    return 0;
  }
  int Close() override { return 0; }
  std::vector<PlacementRecord> records;
};

class NoInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view) override {}
  void WaitAfterSheet() override {}
};

int StockIndexOf(const StrongProblem& problem, int size) {
  for (std::size_t i = 0; i < problem.stock.size(); ++i)
    if (problem.stock[i].Size == size) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<StrongSolution> ProgramRunSolution(const JobData& job,
                                                 const OperationParameters& params,
                                                 const StrongProblem& problem, std::uint32_t seed,
                                                 const std::function<bool()>& stop,
                                                 double edge_trim) {
  // `job` must stay untouched: its quantities are compared with the copy's after the run.
  JobData copy = job;
  MessageSet messages;
  SilentLayoutOutput output;
  KeptRecords placements;
  NoInteraction interaction;
  SeededRandom random(seed);
  // The run keeps the direction of the pieces the problem keeps.
  PieceDetails details;
  for (const StrongPiece& p : problem.pieces)
    if (p.KeepsDirection) details.SetKeepsDirection(p.PieceNo, true);
  LayoutRun run(LayoutRunInput{copy, messages, params, edge_trim, &details},
                LayoutRunPorts{output, placements, interaction, random, nullptr, stop});
  run.RunLayout();
  if (run.Stopped()) return std::nullopt;

  // The run takes its sheets size by size, in stock order.
  std::vector<int> sizes;
  // With 5 sheets of size 1 and 3 of size 2 before, and 0 and 1 left, this gives 1 five times,
  // then 2 twice.
  for (int k = 1; k <= JobData::kSheetSizes; ++k)
    for (int n = copy.SheetQuantity(k); n < job.SheetQuantity(k); ++n) sizes.push_back(k);

  StrongSolution solution;
  for (std::size_t r = 0; r < placements.records.size() && r < sizes.size(); ++r) {
    SheetLayout sheet;
    sheet.StockIndex = StockIndexOf(problem, sizes[r]);
    if (sheet.StockIndex < 0) continue;
    const PlacementRecord& record = placements.records[r];
    const int used = record.UsedSlots();
    std::vector<PlacedPiece> pieces;
    for (int n = 1; n <= used; ++n) {
      // Slots count from 1. With a trim of 10, a left edge at 10 becomes 0; sizes and areas stay
      // the same.
      const PlacedPiece p{record.PieceNo(n), record.LeftX(n) - edge_trim,
                          record.BottomY(n) - edge_trim, record.RightX(n) - edge_trim,
                          record.TopY(n) - edge_trim};
      sheet.UsedArea += (p.Right - p.Left) * (p.Top - p.Bottom);
      pieces.push_back(p);
    }
    sheet.pieces = std::make_shared<const std::vector<PlacedPiece>>(std::move(pieces));
    solution.sheets.push_back(std::move(sheet));
  }
  // What the run leaves in its own piece quantities is what it could not place.
  for (const StrongPiece& p : problem.pieces) solution.Unplaced += run.Pieces()[p.PieceNo].Qty;
  return solution;
}

}  // namespace pw
