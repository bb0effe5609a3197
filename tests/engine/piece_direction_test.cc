#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/layout_job.h"
#include "engine/strong_layout_run.h"

namespace pw {
namespace {

// A kitchen in millimetres: doors and drawer fronts of a veneer whose grain
// must run along them, carcass parts that may lie either way. Some free
// parts fit the sheet only turned.
JobData Kitchen() {
  return MakeJob({{2800, 2070, 30}},
                 {{715, 596, 6},    // 1 door, keeps its direction
                  {560, 2100, 4},   // 2 tall side: fits only turned
                  {596, 396, 8},    // 3 drawer front, keeps
                  {720, 560, 10},   // 4 base side
                  {1796, 596, 2},   // 5 tall door, keeps
                  {564, 2080, 3},   // 6 larder side: only turned
                  {445, 596, 6},    // 7 narrow door, keeps
                  {564, 520, 12},   // 8 shelf
                  {300, 1900, 2},   // 9 filler, keeps: it fits as it lies
                  {1200, 100, 8}},  // 10 plinth
                 3);
}

// Every other piece size, the odd ones, keeps its direction.
PieceDetails EveryOtherKept() {
  PieceDetails d;
  for (int i = 1; i <= 10; i += 2) d.SetKeepsDirection(i, true);
  return d;
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6 * std::max(1.0, std::fabs(b)); }

struct Turns {
  int kept_turned = 0;
  int free_turned = 0;
  int placed = 0;
};

// Looks at every piece of every sheet: as entered, or turned.
Turns TurnsIn(const std::vector<PlacementRecord>& sheets, const JobData& job, const PieceDetails& details) {
  Turns t;
  for (const PlacementRecord& r : sheets)
    for (int n = 1; n <= r.UsedSlots(); ++n) {
      const int p = r.PieceNo(n);
      const double l = r.RightX(n) - r.LeftX(n), h = r.TopY(n) - r.BottomY(n);
      ++t.placed;
      if (Near(l, job.PieceLength(p)) && Near(h, job.PieceHeight(p))) continue;
      EXPECT_TRUE(Near(l, job.PieceHeight(p)) && Near(h, job.PieceLength(p))) << "piece " << p;
      (details.KeepsDirection(p) ? t.kept_turned : t.free_turned) += 1;
    }
  return t;
}

// Time that stands still: the strong search ends by its counts alone, the
// same way every run.
class StillClock final : public StrongClock {
 public:
  double Now() override { return 1000; }
};

// One run of either search with the details; the outcome's books checked.
void RunWithDetails(RunOutcome& out, const JobData& job, const OperationParameters& params, const PieceDetails* details,
                    bool strong, std::uint32_t seed) {
  out.before = job;
  out.after = job;
  out.random = CountingRandom(seed);
  MessageSet messages;
  const LayoutRunInput input{out.after, messages, params, 0, details};
  const LayoutRunPorts ports{out.output, out.placements, out.interaction, out.random};
  if (strong) {
    StrongLimits limits;
    limits.Seconds = 5;
    limits.MaxRestarts = 8;
    limits.MaxRepacks = 50;
    limits.Seed = seed;
    StillClock clock;
    limits.Clock = &clock;
    StrongLayoutRun run(input, ports, limits);
    run.RunLayout();
    out.pieces = run.Pieces();
    out.summary = run.Summary();
  } else {
    LayoutRun run(input, ports);
    run.RunLayout();
    out.pieces = run.Pieces();
    out.summary = run.Summary();
  }
  EXPECT_EQ(CheckLayoutBooks(FinishedRun{out.before, out.after, out.placements.records, out.pieces,
                                         params.FixedOrientation(), details}),
            std::vector<std::string>{});
}

TEST(PieceDirectionTest, BothSearchesNeverTurnAPieceThatKeepsItsDirectionAndStillTurnTheOthers) {
  const JobData job = Kitchen();
  const PieceDetails details = EveryOtherKept();
  const OperationParameters params = MakeParams(3, 5, 98, false);
  for (bool strong : {false, true})
    for (std::uint32_t seed : {1u, 7u, 99u}) {
      SCOPED_TRACE(std::string(strong ? "strong" : "program's own") + " search, seed " + std::to_string(seed));
      RunOutcome out;
      RunWithDetails(out, job, params, &details, strong, seed);
      const Turns t = TurnsIn(out.placements.records, job, details);
      EXPECT_EQ(t.kept_turned, 0);
      EXPECT_GT(t.free_turned, 0);
      EXPECT_EQ(out.summary.PiecesLeft, 0);
      // The tall sides and the larder sides fit only turned: every one is placed.
      for (int p : {2, 6}) EXPECT_EQ(out.pieces[p].Qty, 0) << p;
    }
}

TEST(PieceDirectionTest, KeepingSomePiecesCutsWhatFixedOrientationForAllCannot) {
  const JobData job = Kitchen();
  const PieceDetails details = EveryOtherKept();
  for (bool strong : {false, true}) {
    SCOPED_TRACE(strong ? "strong" : "program's own");
    RunOutcome fixed, kept;
    // With every piece fixed the sides that fit only turned cannot be cut.
    RunWithDetails(fixed, job, MakeParams(3, 5, 98, true), nullptr, strong, 7);
    RunWithDetails(kept, job, MakeParams(3, 5, 98, false), &details, strong, 7);
    EXPECT_GT(fixed.summary.PiecesLeft, 0);
    EXPECT_EQ(kept.summary.PiecesLeft, 0);
  }
}

TEST(PieceDirectionTest, DetailsWithoutGrainLeaveEveryLayoutAsWithoutDetails) {
  const JobData job = Kitchen();
  PieceDetails bands_only;
  for (int i = 1; i <= 10; ++i) {
    bands_only.SetBand(i, PieceEdge::kLength1, "PVC2");
    bands_only.SetPartCode(i, "P" + std::to_string(i));
  }
  for (bool fixed : {false, true})
    for (bool strong : {false, true}) {
      SCOPED_TRACE(std::string(strong ? "strong" : "own") + (fixed ? ", fixed" : ", free"));
      const OperationParameters params = MakeParams(3, 5, 98, fixed);
      RunOutcome without, with;
      RunWithDetails(without, job, params, nullptr, strong, 11);
      RunWithDetails(with, job, params, &bands_only, strong, 11);
      EXPECT_EQ(with.placements.records, without.placements.records);
      EXPECT_EQ(with.after, without.after);
    }
}

TEST(PieceDirectionTest, FixedOrientationKeepsEveryPieceWhateverTheDetails) {
  const JobData job = MakeJob({{96, 48, 5}}, {{30, 60, 2}, {40, 20, 3}}, 0.125);
  PieceDetails details;
  details.SetKeepsDirection(2, true);
  RunOutcome out;
  RunWithDetails(out, job, MakeParams(1, 5, 98, true), &details, false, 3);
  EXPECT_EQ(TurnsIn(out.placements.records, job, details).free_turned, 0);
  EXPECT_EQ(out.pieces[1].Qty, 2);  // 60 high: fits only turned
}

}  // namespace
}  // namespace pw
