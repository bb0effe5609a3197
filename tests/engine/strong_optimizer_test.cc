#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/guillotine_check.h"
#include "engine/layout_job.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_program_run.h"
#include "engine/strong_row_knapsack.h"
#include "engine/strong_search.h"

namespace pw {
namespace {

struct RowCase {
  const char* what;
  double capacity, kerf;
  std::vector<double> lengths;  // value = length
  std::vector<int> chosen;
};

TEST(StrongRowKnapsackTest, BestRowCountsOneKerfBetweenNeighbours) {
  const std::vector<RowCase> cases = {
      {"three of 30 with kerf", 96.096, 0.125, {30, 30, 30, 30}, {0, 1, 2}},
      {"exact fill without kerf", 10, 0, {5, 3, 5}, {0, 2}},
      {"the kerf behind the last piece is not needed", 10.25, 0.25, {5, 5}, {0, 1}},
      {"kerf makes an exact fill too long", 10, 0.25, {5, 5, 4.75}, {0, 2}},
      {"real lengths add up exactly enough", 1, 0, {0.1, 0.2, 0.7, 0.6}, {0, 1, 2}},
      {"nothing fits", 4, 0, {5, 6}, {}},
  };
  for (const RowCase& c : cases) {
    RowKnapsack k(c.capacity, c.kerf);
    for (double l : c.lengths) k.Add(l, l);
    EXPECT_EQ(k.BestItems(k.Stages()), c.chosen) << c.what;
  }
}

TEST(StrongRowKnapsackTest, EveryStageKnowsTheBestOfItsPrefix) {
  RowKnapsack k(10, 0);
  k.Add(6, 6);
  k.Add(7, 7);
  k.Add(4, 4);
  EXPECT_EQ(k.BestValue(0), 0);
  EXPECT_EQ(k.BestValue(1), 6);
  EXPECT_EQ(k.BestValue(2), 7);
  EXPECT_EQ(k.BestValue(3), 10);
  EXPECT_EQ(k.BestItems(2), std::vector<int>{1});
}

void RunStrong(RunOutcome& out, const JobData& job, const OperationParameters& params) {
  out.before = job;
  out.after = job;
  MessageSet messages;
  StrongOptions options;
  options.Seconds = 5;
  options.MaxRestarts = 200;
  StrongLayoutRun run(LayoutRunInput{out.after, messages, params},
                      LayoutRunPorts{out.output, out.placements, out.interaction, out.random}, options);
  run.RunLayout();
  out.pieces = run.Pieces();
  out.summary = run.Summary();
}

void ExpectCuttable(const RunOutcome& out, bool fixed, const char* what) {
  EXPECT_EQ(out.Books(fixed), std::vector<std::string>{}) << what;
  for (const PlacementRecord& r : out.placements.records) {
    const int stages = GuillotineStages(r);
    EXPECT_GE(stages, 0) << what;  // -1: no straight cut separates some pieces
    EXPECT_LE(stages, kProgramCutStages) << what;
  }
}

struct JobCase {
  const char* what;
  JobData job;
};

std::vector<JobCase> Jobs() {
  return {
      {"cabinet parts with kerf",
       MakeJob({{96, 48, 10}}, {{35.25, 30, 2}, {34.5, 23.25, 2}, {30, 23.25, 4}, {30, 17.75, 4},
                                {17.75, 6, 4}, {35.25, 4, 2}, {34.5, 4, 4}, {22.5, 11.75, 4}}, 0.125)},
      {"mixed sizes, no kerf",
       MakeJob({{100, 100, 20}}, {{41, 37, 3}, {23, 61, 2}, {13, 13, 4}, {7, 29, 4}, {52, 11, 2}, {3, 3, 4},
                                  {60, 45, 2}, {18, 81, 1}}, 0)},
      {"two stock sizes, the first short of sheets",
       MakeJob({{50, 40, 1}, {80, 60, 10}}, {{30, 20, 4}, {25, 15, 6}, {10, 10, 8}, {45, 12, 3}}, 0.25)},
  };
}

TEST(StrongLayoutRunTest, LayoutsKeepTheBooksAndCanBeCut) {
  for (bool fixed : {true, false})
    for (const JobCase& c : Jobs()) {
      RunOutcome out;
      RunStrong(out, c.job, MakeParams(3, 5, 98, fixed));
      EXPECT_EQ(out.summary.PiecesLeft, 0) << c.what;
      EXPECT_TRUE(out.interaction.notices.empty()) << c.what;
      ExpectCuttable(out, fixed, c.what);
    }
}

// The search on its own, without falling back on the program's layout.
TEST(StrongSearchTest, NeverNeedsMoreSheetsThanTheProgramsRun) {
  for (bool fixed : {true, false})
    for (const JobCase& c : Jobs()) {
      const OperationParameters params = MakeParams(3, 5, 98, fixed);
      const StrongSolution strong = SolveStrong(ProblemOf(c.job, params), StrongLimits{5, 200, 1});
      RunOutcome program;
      RunJob(program, c.job, params);
      EXPECT_EQ(strong.Unplaced, 0) << c.what;
      EXPECT_LE(strong.sheets.size(), program.placements.records.size()) << c.what;
    }
}

TEST(StrongProgramRunTest, ReadsTheProgramsSheetsBackWithTheirStockSizes) {
  const JobData job = Jobs()[2].job;  // two stock sizes
  const OperationParameters params = MakeParams(3, 5, 98, true);
  const StrongProblem problem = ProblemOf(job, params);
  const StrongSolution read = ProgramRunSolution(job, params, problem, 7);
  RunOutcome program;
  RunJob(program, job, params, false, 7);
  ASSERT_EQ(read.sheets.size(), program.placements.records.size());
  EXPECT_EQ(read.sheets[0].StockIndex, 0);
  EXPECT_EQ(read.sheets.back().StockIndex, 1);
  for (std::size_t s = 0; s < read.sheets.size(); ++s) {
    const PlacementRecord& r = program.placements.records[s];
    ASSERT_EQ(static_cast<int>(read.sheets[s].pieces.size()), r.UsedSlots());
    for (int n = 1; n <= r.UsedSlots(); ++n) {
      const PlacedPiece& p = read.sheets[s].pieces[n - 1];
      EXPECT_EQ(p.PieceNo, r.PieceNo(n));
      EXPECT_EQ(p.Right, r.RightX(n));
      EXPECT_EQ(p.Bottom, r.BottomY(n));
    }
  }
  EXPECT_EQ(read.Unplaced, program.summary.PiecesLeft);
}

TEST(StrongLayoutRunTest, IdenticalSheetsArePrintedAsOnePatternWithRepeats) {
  // Eight halves of a sheet: four identical sheets of two.
  RunOutcome out;
  RunStrong(out, MakeJob({{96, 48, 10}}, {{48, 48, 8}}, 0), MakeParams(3, 5, 98, true));
  EXPECT_EQ(out.output.calls, (std::vector<std::string>{"pattern 1 size 1 extra 3", "summary 4"}));
  ASSERT_EQ(out.placements.records.size(), 4u);
  for (const PlacementRecord& r : out.placements.records) EXPECT_EQ(r, out.placements.records[0]);
  EXPECT_EQ(out.after.SheetQuantity(1), 6);
  EXPECT_NEAR(out.summary.EfficiencySum, 400, 1e-6);
  ExpectCuttable(out, true, "repeats");
}

TEST(StrongLayoutRunTest, NoSheetHoldsMoreThanTwoHundredPieces) {
  RunOutcome out;
  RunStrong(out, MakeJob({{96, 48, 5}}, {{2, 2, 250}}, 0), MakeParams(3, 5, 98, true));
  ASSERT_EQ(out.placements.records.size(), 2u);
  EXPECT_EQ(out.placements.records[0].UsedSlots(), 200);
  EXPECT_EQ(out.placements.records[1].UsedSlots(), 50);
  ExpectCuttable(out, true, "slots");
}

TEST(StrongLayoutRunTest, TurnsPiecesOnlyWhenAllowed) {
  const JobData job = MakeJob({{96, 48, 3}}, {{30, 60, 1}, {20, 10, 2}}, 0.125);
  RunOutcome fixed;
  RunStrong(fixed, job, MakeParams(3, 5, 98, true));
  EXPECT_EQ(fixed.summary.PiecesLeft, 1);  // 30 x 60 fits only turned
  EXPECT_EQ(fixed.interaction.notices, std::vector<std::string>{kInsufficientSheetsNotice});
  ExpectCuttable(fixed, true, "fixed");

  RunOutcome turning;
  RunStrong(turning, job, MakeParams(3, 5, 98, false));
  EXPECT_EQ(turning.summary.PiecesLeft, 0);
  ASSERT_EQ(turning.placements.records.size(), 1u);
  ExpectCuttable(turning, false, "turning");
}

TEST(StrongLayoutRunTest, NoUsableSheetLeavesAnEmptyPlacementFile) {
  RunOutcome out;
  RunStrong(out, MakeJob({{20, 10, 3}}, {{30, 30, 2}}, 0), MakeParams(3, 5, 98, false));
  EXPECT_EQ(out.interaction.notices, std::vector<std::string>{kNoSheetsNotice});
  EXPECT_EQ(out.placements.creates, 1);
  EXPECT_EQ(out.placements.closes, 1);
  EXPECT_TRUE(out.placements.records.empty());
  EXPECT_EQ(out.output.calls, std::vector<std::string>{"summary 0"});
  EXPECT_EQ(out.after.SheetQuantity(1), 3);
}

TEST(StrongSearchTest, LowerBoundByAreaAndByPiecesThatCannotShare) {
  StrongProblem p;
  p.stock = {StrongStock{1, 10, 10, 99}};
  p.pieces = {StrongPiece{1, 6, 6, 3}, StrongPiece{2, 1, 1, 5}};
  EXPECT_EQ(SheetLowerBound(p), 3);  // area 113 says 2; no two 6 x 6 share a sheet
  p.MayTurn = true;
  EXPECT_EQ(SheetLowerBound(p), 2);
  p.stock.push_back(StrongStock{2, 20, 10, 1});
  EXPECT_EQ(SheetLowerBound(p), 0);
}

TEST(StrongSearchTest, StopsAtTheLowerBound) {
  StrongProblem p;
  p.stock = {StrongStock{1, 10, 10, 99}};
  p.pieces = {StrongPiece{1, 5, 5, 8}};
  // Limits a search that missed the bound would run into at once.
  const StrongLimits limits{60, 50, 3};
  const StrongSolution s = SolveStrong(p, limits);
  EXPECT_EQ(s.sheets.size(), 2u);
  EXPECT_EQ(s.Unplaced, 0);
  EXPECT_LT(s.Built, limits.MaxRestarts) << "went on past the lower bound";
}

}  // namespace
}  // namespace pw
