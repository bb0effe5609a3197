#pragma once

#include "engine/layout_run.h"
#include "engine/pattern_emitter.h"
#include "engine/strong_problem.h"

namespace pw {

// The problem a job poses: its piece sizes 1..48 that take part, its stock
// sizes with sheets (as entered, less the edge trim on every edge: no piece
// may reach past their edges), the kerf and whether pieces may be turned;
// the pieces that keep their direction by `details` are never turned. Its
// layouts start at the trimmed sheet's corner.
StrongProblem ProblemOf(const JobData& job, const OperationParameters& params, double edge_trim = 0,
                        const PieceDetails* details = nullptr);

// A layout run whose patterns come from the strong optimizer instead of the
// program's strip search. It takes sheets from stock, records one placement
// record per physical sheet and prints through the same output as the
// program's run, in the same order, with identical patterns grouped as one
// pattern and its repeats; its notices are the run's own. The whole of it,
// the program's run it compares with included, keeps to the limits' time.
class StrongLayoutRun {
 public:
  StrongLayoutRun(const LayoutRunInput& input, const LayoutRunPorts& ports,
                  const StrongLimits& limits);

  void RunLayout();

  const RunSummary& Summary() const { return emitter_.Summary(); }
  const PieceTable& Pieces() const { return Pieces_; }

 private:
  struct Pattern {
    int stock_index;
    PlacementRecord record;
    double used_area;
    int sheets;
  };
  StrongSolution Search(const StrongProblem& problem) const;
  std::vector<Pattern> Group(const StrongSolution& solution) const;
  void Emit(const Pattern& pattern, const StrongStock& stock);

  LayoutRunInput in_;
  LayoutInteraction& interaction_;
  StrongLimits limits_;
  PatternEmitter emitter_;
  PieceTable Pieces_{};
};

}  // namespace pw
