#pragma once

#include <vector>

#include "engine/layout_check.h"
#include "engine/layout_run.h"
#include "engine/strong_layout_run.h"
#include "support/job_builder.h"
#include "support/layout_fakes.h"

namespace pw {

// A piece's four edges on a sheet.
struct Rect {
  double left, bottom, right, top;
};

// A placement record of pieces at these edges, numbered 1, 2, ... in order.
inline PlacementRecord Layout(const std::vector<Rect>& rects) {
  PlacementRecord r;
  int n = 0;
  for (const Rect& b : rects) {
    ++n;
    r.SetPieceNo(n, static_cast<std::int16_t>(n));
    r.SetLeftX(n, b.left);
    r.SetBottomY(n, b.bottom);
    r.SetRightX(n, b.right);
    r.SetTopY(n, b.top);
  }
  return r;
}

inline OperationParameters MakeParams(int size_variation, int iterations, double target, bool fixed) {
  OperationParameters p;
  p.SetSizeVariation(static_cast<std::int16_t>(size_variation));
  p.SetIterations(static_cast<std::int16_t>(iterations));
  p.SetEfficiencyTarget(target);
  p.SetFixedOrientation(fixed);
  p.SetPrintSummary(true);
  return p;
}

// One run with recording fakes; keeps the job before and after.
struct RunOutcome {
  JobData before, after;
  RecordingPlacements placements;
  RecordingInteraction interaction;
  RecordingOutput output;
  CountingRandom random{7};
  PieceTable pieces{};
  RunSummary summary{};

  std::vector<std::string> Books(bool fixed) const {
    return CheckLayoutBooks(FinishedRun{before, after, placements.records, pieces, fixed});
  }
};

// print: the run tells the recording output, else one that prints nothing.
inline void RunJob(RunOutcome& out, const JobData& job, const OperationParameters& params,
                bool print = true, std::uint32_t seed = 7, double edge_trim = 0) {
  out.before = job;
  out.after = job;
  out.random = CountingRandom(seed);
  MessageSet messages;
  SilentLayoutOutput silent;
  LayoutOutput& output = print ? static_cast<LayoutOutput&>(out.output) : silent;
  LayoutRun run(LayoutRunInput{out.after, messages, params, edge_trim},
                LayoutRunPorts{output, out.placements, out.interaction, out.random});
  run.RunLayout();
  out.pieces = run.Pieces();
  out.summary = run.Summary();
}

// The strong search's run within a budget of solutions and repackings
// rather than time, so that it is the same on every machine.
inline void RunStrong(RunOutcome& out, const JobData& job, const OperationParameters& params,
                      int restarts = 200, double edge_trim = 0) {
  out.before = job;
  out.after = job;
  MessageSet messages;
  StrongLimits limits;
  limits.Seconds = 5;
  limits.MaxRestarts = restarts;
  limits.MaxRepacks = 10 * restarts;
  StrongLayoutRun run(LayoutRunInput{out.after, messages, params, edge_trim},
                      LayoutRunPorts{out.output, out.placements, out.interaction, out.random}, limits);
  run.RunLayout();
  out.pieces = run.Pieces();
  out.summary = run.Summary();
}

}  // namespace pw
