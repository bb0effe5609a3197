/*
 * Tests the strong search from its parts upward: the row knapsack, the builder of a single sheet,
 * the lower bounds, the search itself, the reading back of the program's run, and the layout run
 * that joins them. Whole runs end in a RunOutcome, whose books, records and printed calls are
 * inspected; bare searches return a StrongSolution that is counted and cut again. The tests of
 * deadlines replace the clock by one that moves on at each reading, so their result hangs on how
 * often the search reads the time and not on the speed of the machine. Several tests share the
 * jobs of one table and pick them by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/guillotine_check.h"
#include "engine/layout_job.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_program_run.h"
#include "engine/strong_row_knapsack.h"
#include "engine/strong_search.h"
#include "engine/strong_sheet.h"
#include "engine/strong_split_sheet.h"

namespace pw {
namespace {

// The chosen items are indexes into lengths in the order they are added, so a tie is settled too:
// of four pieces of 30, exactly the first three are expected.
struct RowCase {
  const char* what;
  double capacity, kerf;
  std::vector<double> lengths;  // value = length
  std::vector<int> chosen;
};

// With a kerf of 0.25, two pieces of 5 reach 10.25: they fill a capacity of 10.25, which a kerf
// behind the last piece would overrun, but not one of 10. There 5 + 0.25 + 4.75 = 10 wins instead.
// The lengths 0.1, 0.2 and 0.7 have no exact binary form and must still count as filling a
// capacity of 1.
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
    // With the value equal to the length, the most valuable row is the one that covers the most
    // material.
    for (double l : c.lengths) k.Add(l, l);
    // Stages() is asked after the last Add, so the answer covers all the items and not just a
    // prefix of them.
    EXPECT_EQ(k.BestItems(k.Stages()), c.chosen) << c.what;
  }
}

// Stage n knows the first n items only. With a capacity of 10 the best goes from 6 to 7, as 6 and
// 7 together are too long, and then to 10 with 6 + 4.
TEST(StrongRowKnapsackTest, EveryStageKnowsTheBestOfItsPrefix) {
  RowKnapsack k(10, 0);
  k.Add(6, 6);
  k.Add(7, 7);
  k.Add(4, 4);
  EXPECT_EQ(k.BestValue(0), 0);
  EXPECT_EQ(k.BestValue(1), 6);
  EXPECT_EQ(k.BestValue(2), 7);
  EXPECT_EQ(k.BestValue(3), 10);
  // The best row of two items is the 7 alone, though the best of all three drops it for 6 and 4:
  // the choice has to be kept for each stage and not only for the last.
  EXPECT_EQ(k.BestItems(2), std::vector<int>{1});
}

// The position of a piece in the table is also the index of its kind in the plan, which is how
// ExpectSound finds the quantity it may not exceed. The number placed is exact and not a minimum.
struct SplitCase {
  const char* what;
  double length, height, kerf;
  bool turn;
  int max_pieces;
  std::vector<StrongPiece> pieces;  // value = area
  int placed;
  double beat = 0;  // the value a layout must exceed
};

// Pieces inside the sheet, of the kinds and counts given, turned only when
// allowed, and no two closer than a kerf unless side by side along a cut.
void ExpectSound(const SplitCase& c, const std::vector<PieceKind>& kinds, const SheetPlan& plan) {
  std::vector<int> used(kinds.size(), 0);
  // The loop reads both lists with one index, so unequal lengths must end the check here. The
  // ASSERT leaves this helper only; the calling test goes on with its next case.
  ASSERT_EQ(plan.pieces.size(), plan.kinds.size()) << c.what;
  for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
    const PlacedPiece& p = plan.pieces[i];
    const PieceKind& k = kinds[plan.kinds[i]];
    ++used[plan.kinds[i]];
    EXPECT_EQ(p.PieceNo, k.PieceNo) << c.what;
    EXPECT_GE(p.Left, 0) << c.what;
    EXPECT_GE(p.Bottom, 0) << c.what;
    EXPECT_LE(p.Right, c.length + 1e-9) << c.what;
    EXPECT_LE(p.Top, c.height + 1e-9) << c.what;
    // Compared without a tolerance: the sizes and kerfs of the table are whole numbers or binary
    // fractions such as 0.125, whose sums carry no rounding. A size like 0.1 could fail here
    // though it is placed well.
    const bool as_given = p.Right - p.Left == k.Length && p.Top - p.Bottom == k.Height;
    const bool turned = p.Right - p.Left == k.Height && p.Top - p.Bottom == k.Length;
    EXPECT_TRUE(as_given || (c.turn && turned)) << c.what;
    // Each pair is looked at once, the later piece against the earlier ones. A kerf of distance in
    // one direction is enough, so pieces may share a column or a row.
    for (std::size_t j = 0; j < i; ++j) {
      const PlacedPiece& q = plan.pieces[j];
      const bool apart = p.Left >= q.Right + c.kerf - 1e-9 || q.Left >= p.Right + c.kerf - 1e-9 ||
                         p.Bottom >= q.Top + c.kerf - 1e-9 || q.Bottom >= p.Top + c.kerf - 1e-9;
      EXPECT_TRUE(apart) << c.what << ": pieces " << i << " and " << j;
    }
  }
  for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_LE(used[k], c.pieces[k].Qty) << c.what;
}

// A kerf of 0.5 makes two pieces of 5 reach 10.5, so only one quarter fits a sheet of 10. The flat
// pieces stand 3 x 3 = 9 high in the 7 left beside the tall one. Four quarters are worth 100: they
// do not beat a layout worth 100, so nothing is placed, but they do beat one of 99.5.
TEST(StrongSplitSheetTest, PlacesPiecesSoundlyAndAsManyAsFit) {
  const std::vector<SplitCase> cases = {
      {"four quarters", 10, 10, 0, false, 200, {{1, 5, 5, 4}}, 4},
      {"the kerf leaves room for one quarter", 10, 10, 0.5, false, 200, {{1, 5, 5, 4}}, 1},
      {"a tall piece, three flat ones beside it", 10, 10, 0, false, 200, {{1, 3, 10, 1}, {2, 7, 3, 3}}, 4},
      {"fits only turned, not allowed", 10, 4, 0, false, 200, {{1, 4, 10, 1}}, 0},
      {"fits only turned, allowed", 10, 4, 0, true, 200, {{1, 4, 10, 1}}, 1},
      {"no more pieces than the sheet may hold", 10, 10, 0, false, 100, {{1, 1, 1, 150}}, 100},
      {"no more pieces than are left", 10, 10, 0.125, false, 200, {{1, 2, 3, 5}, {2, 9, 1, 1}}, 6},
      {"worth no more than the layout to beat", 10, 10, 0, false, 200, {{1, 5, 5, 4}}, 0, 100},
      {"worth a little more than the layout to beat", 10, 10, 0, false, 200, {{1, 5, 5, 4}}, 4, 99.5},
  };
  for (const SplitCase& c : cases) {
    std::vector<PieceKind> kinds;
    std::vector<int> left;
    for (const StrongPiece& p : c.pieces) {
      // The last value is the area, the unit in which the layout to beat is given too. Kinds and
      // counts left are filled in step, since both are read by the same index.
      kinds.push_back(PieceKind{p.PieceNo, p.Length, p.Height, p.Length * p.Height});
      left.push_back(p.Qty);
    }
    const SheetRules rules{c.length, c.height, c.kerf, c.turn, c.max_pieces, 1, false, false, c.beat, {}};
    const SheetPlan plan = BuildSplitSheet(kinds, left, rules);
    EXPECT_EQ(static_cast<int>(plan.pieces.size()), c.placed) << c.what;
    ExpectSound(c, kinds, plan);
  }
}

// For layouts of a whole run: the books must give no complaint, and each recorded sheet must come
// apart by straight cuts in the stages allowed.
void ExpectCuttable(const RunOutcome& out, bool fixed, const char* what) {
  EXPECT_EQ(out.Books(fixed), std::vector<std::string>{}) << what;
  for (const PlacementRecord& r : out.placements.records) {
    const int stages = GuillotineStages(r);
    // Needed beside the upper limit, which -1 would pass.
    EXPECT_GE(stages, 0) << what;  // -1: no straight cut separates some pieces
    EXPECT_LE(stages, kProgramCutStages) << what;
  }
}

struct JobCase {
  const char* what;
  JobData job;
};

// Other tests take these jobs by position, so new ones belong at the end. The third must keep its
// two stock sizes: its pieces cover 7070, and the single 50 x 40 sheet has only 2000, so the 80 x
// 60 size is always needed as well.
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

// Runs each job both with directions fixed and with turning allowed, as the two ask for different
// layouts of the same pieces.
TEST(StrongLayoutRunTest, LayoutsKeepTheBooksAndCanBeCut) {
  for (bool fixed : {true, false})
    for (const JobCase& c : Jobs()) {
      RunOutcome out;
      RunStrong(out, c.job, MakeParams(3, 5, 98, fixed));
      EXPECT_EQ(out.summary.PiecesLeft, 0) << c.what;
      // Each job has sheets enough, so a notice of a shortage would be wrong here even if the
      // pieces were all placed.
      EXPECT_TRUE(out.interaction.notices.empty()) << c.what;
      ExpectCuttable(out, fixed, c.what);
    }
}

// Allows ten repacks for each restart, so 200 restarts come with 2000 repacks. A test that needs
// another proportion sets MaxRepacks after the call.
StrongLimits Limits(double seconds, int restarts, std::uint32_t seed) {
  StrongLimits limits;
  limits.Seconds = seconds;
  limits.MaxRestarts = restarts;
  limits.Seed = seed;
  limits.MaxRepacks = 10 * restarts;
  return limits;
}

// The search on its own, without falling back on the program's layout.
TEST(StrongSearchTest, NeverNeedsMoreSheetsThanTheProgramsRun) {
  // Both searches get the same job and parameters, so the counts of sheets compare like with like.
  // Fewer sheets would mean nothing if pieces were missing, hence the check that none is unplaced.
  for (bool fixed : {true, false})
    for (const JobCase& c : Jobs()) {
      const OperationParameters params = MakeParams(3, 5, 98, fixed);
      const StrongSolution strong = SolveStrong(ProblemOf(c.job, params), Limits(5, 200, 1));
      RunOutcome program;
      RunJob(program, c.job, params);
      EXPECT_EQ(strong.Unplaced, 0) << c.what;
      EXPECT_LE(strong.sheets.size(), program.placements.records.size()) << c.what;
    }
}

// Runs the program twice on the same job, parameters and final argument of 7, once through
// ProgramRunSolution and once directly. The two layouts have to be the same for the comparison
// slot by slot.
TEST(StrongProgramRunTest, ReadsTheProgramsSheetsBackWithTheirStockSizes) {
  const JobData job = Jobs()[2].job;  // two stock sizes
  const OperationParameters params = MakeParams(3, 5, 98, true);
  const StrongProblem problem = ProblemOf(job, params);
  const std::optional<StrongSolution> kept = ProgramRunSolution(job, params, problem, 7);
  ASSERT_TRUE(kept.has_value());
  const StrongSolution& read = *kept;
  RunOutcome program;
  RunJob(program, job, params, false, 7);
  ASSERT_EQ(read.sheets.size(), program.placements.records.size());
  // StockIndex counts from 0. The only sheet of the first size is used up first, and the run ends
  // on the second size.
  EXPECT_EQ(read.sheets[0].StockIndex, 0);
  EXPECT_EQ(read.sheets.back().StockIndex, 1);
  for (std::size_t s = 0; s < read.sheets.size(); ++s) {
    const PlacementRecord& r = program.placements.records[s];
    // The loop below indexes the pieces by the slots of the record, so the counts must agree
    // before it starts.
    ASSERT_EQ(static_cast<int>(read.sheets[s].pieces->size()), r.UsedSlots());
    for (int n = 1; n <= r.UsedSlots(); ++n) {
      // Slots of a record are numbered from 1, the pieces of a sheet from 0.
      const PlacedPiece& p = (*read.sheets[s].pieces)[n - 1];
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
  // One pattern with three extra copies stands for four sheets, which is also the total in the
  // summary. The placement records are not folded in this way: there is still one for each sheet.
  EXPECT_EQ(out.output.calls, (std::vector<std::string>{"pattern 1 size 1 extra 3", "summary 4"}));
  ASSERT_EQ(out.placements.records.size(), 4u);
  for (const PlacementRecord& r : out.placements.records) EXPECT_EQ(r, out.placements.records[0]);
  // The repeats are taken from the stock too: 10 - 4 = 6.
  EXPECT_EQ(out.after.SheetQuantity(1), 6);
  // Two 48 x 48 pieces cover a 96 x 48 sheet completely, so four sheets add up to 4 x 100.
  EXPECT_NEAR(out.summary.EfficiencySum, 400, 1e-6);
  ExpectCuttable(out, true, "repeats");
}

// By size alone 48 x 24 = 1152 of these pieces would go on one sheet, so it is the limit on pieces
// and not the room that splits 250 into 200 and 50.
TEST(StrongLayoutRunTest, NoSheetHoldsMoreThanTwoHundredPieces) {
  RunOutcome out;
  RunStrong(out, MakeJob({{96, 48, 5}}, {{2, 2, 250}}, 0), MakeParams(3, 5, 98, true));
  ASSERT_EQ(out.placements.records.size(), 2u);
  EXPECT_EQ(out.placements.records[0].UsedSlots(), 200);
  EXPECT_EQ(out.placements.records[1].UsedSlots(), 50);
  ExpectCuttable(out, true, "slots");
}

// The 30 x 60 piece is higher than the 48 of the sheet, but turned to 60 x 30 it leaves room for
// both small pieces, so one sheet takes everything.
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

// The placement file is still created and closed, once each, and the summary is still printed,
// with 0 sheets. The stock must come out as it went in.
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

// Holds two results: area is what SheetAreaBound gives, bound what the sharper SheetLowerBound
// makes of the same problem.
struct BoundCase {
  const char* what;
  double length, height, kerf;
  bool turn;
  std::vector<StrongPiece> pieces;
  int area, bound;
};

// Three 6 x 6 and five 1 x 1 cover 113, two sheets by area, but 6 + 6 is over 10 both ways, so
// each 6 x 6 needs its own. Seven pieces 6 high cannot stand on each other, and only three of
// length 3 go side by side, which makes three sheets. Four 5 x 5 cover just one sheet, so the area
// of 2 with a kerf of 0.5 already counts kerfs.
TEST(StrongSearchTest, LowerBounds) {
  const std::vector<BoundCase> cases = {
      {"no two 6 x 6 share a sheet", 10, 10, 0, false, {{1, 6, 6, 3}, {2, 1, 1, 5}}, 2, 3},
      {"... turned or not", 10, 10, 0, true, {{1, 6, 6, 3}, {2, 1, 1, 5}}, 2, 3},
      {"pieces over half high lie side by side", 10, 10, 0, false, {{1, 3, 6, 7}}, 2, 3},
      {"turned they need not", 10, 10, 0, true, {{1, 3, 6, 7}}, 2, 2},
      {"no 3 x 3 beside an 8 x 8", 10, 10, 0, false, {{1, 8, 8, 1}, {2, 3, 3, 12}}, 2, 3},
      {"... turned or not", 10, 10, 0, true, {{1, 8, 8, 1}, {2, 3, 3, 12}}, 2, 3},
      {"a 3 x 3 fits beside a 7 x 7", 10, 10, 0, false, {{1, 7, 7, 1}, {2, 3, 3, 12}}, 2, 2},
      {"the kerf makes halves too big to pair", 10, 10, 0.5, false, {{1, 5, 5, 4}}, 2, 4},
      {"no kerf, halves pair up", 10, 10, 0, false, {{1, 5, 5, 4}}, 1, 1},
      {"pieces too big for the sheet are not counted", 10, 10, 0, false, {{1, 11, 2, 3}, {2, 5, 5, 2}}, 1, 1},
      {"no more than 200 pieces a sheet", 100, 100, 0, false, {{1, 1, 1, 250}}, 1, 2},
  };
  for (const BoundCase& c : cases) {
    StrongProblem p;
    // A stock of 99 is far more than any case needs, so a shortage of sheets plays no part in the
    // bounds.
    p.stock = {StrongStock{1, c.length, c.height, 99}};
    p.pieces = c.pieces;
    p.SawKerf = c.kerf;
    p.MayTurn = c.turn;
    EXPECT_EQ(SheetAreaBound(p), c.area) << c.what;
    EXPECT_EQ(SheetLowerBound(p), c.bound) << c.what;
    p.stock.push_back(StrongStock{2, 20, 10, 1});
    // A bound of 0 claims nothing. The counts above rest on one size of sheet and do not carry
    // over to a mixed stock.
    EXPECT_EQ(SheetLowerBound(p), 0) << c.what << " (two stock sizes)";
  }
}

// Four 5 x 5 fill a 10 x 10 sheet, so eight need two, and no layout can do better. The search has
// to notice that instead of using up its restarts.
TEST(StrongSearchTest, StopsAtTheLowerBound) {
  StrongProblem p;
  p.stock = {StrongStock{1, 10, 10, 99}};
  p.pieces = {StrongPiece{1, 5, 5, 8}};
  // Limits a search that missed the bound would run into at once.
  const StrongLimits limits = Limits(60, 50, 3);
  const StrongSolution s = SolveStrong(p, limits);
  EXPECT_EQ(s.sheets.size(), 2u);
  EXPECT_EQ(s.Unplaced, 0);
  EXPECT_LT(s.SolutionsBuilt, limits.MaxRestarts) << "went on past the lower bound";
}

// Time that moves on by `step` at every reading, from `jump` on by 100 s at once.
class SteppingClock final : public StrongClock {
 public:
  SteppingClock(double step, int jump) : step_(step), jump_(jump) {}
  double Now() override {
    ++reads;
    // The reading is counted before the comparison, so the first one is number 1 and a jump of 0
    // never matches. The 100 s are added at that one reading; later ones move on by the step
    // again.
    now += reads == jump_ ? 100 : step_;
    return now;
  }
  // Tests subtract this start to get the time gone by. They look at the fields directly, as a call
  // of Now() would itself move the time on.
  double now = 1000;
  int reads = 0;

 private:
  double step_;
  int jump_;
};

// The pieces asked for. Compared with PlacedOf, it shows a piece that was lost or laid twice,
// which the search's own count of unplaced pieces might not.
int PiecesOf(const StrongProblem& p) {
  int n = 0;
  for (const StrongPiece& piece : p.pieces) n += piece.Qty;
  return n;
}

int PlacedOf(const StrongSolution& s) {
  int n = 0;
  for (const SheetLayout& sheet : s.sheets) n += static_cast<int>(sheet.pieces->size());
  return n;
}

// Every sheet of `s` cut in at most the program's stages, its pieces apart.
void ExpectSheetsCuttable(const StrongSolution& s, const char* what) {
  for (const SheetLayout& sheet : s.sheets) {
    // Only the positions are filled in; the kinds of the plan stay empty.
    SheetPlan plan;
    plan.pieces = *sheet.pieces;
    EXPECT_TRUE(CutInProgramStages(plan)) << what;
  }
}

struct ClockCase {
  const char* what;
  double step;
  int jump;  // the reading at which time jumps past the deadline (0: never)
};

// Checks that the search stops on time, that it reports often enough, and that what it returns is
// complete however early the time runs out.
TEST(StrongSearchTest, KeepsToTheDeadlineOfItsClockAndReportsProgress) {
  const StrongProblem problem = ProblemOf(Jobs()[0].job, MakeParams(3, 5, 98, false));
  const std::vector<ClockCase> cases = {
      {"small steps", 0.001, 0},
      {"steps longer than a report", 0.3, 0},
      {"time runs out right after the start", 0.001, 2},
      {"time runs out in the middle", 0.001, 40},
  };
  for (const ClockCase& c : cases) {
    SteppingClock clock(c.step, c.jump);
    StrongLimits limits = Limits(2, 1000000, 5);
    // Restarts and repacks are set so high that the clock is meant to end the search and not a
    // count.
    limits.MaxRepacks = 1000000;
    limits.Clock = &clock;
    std::vector<StrongProgress> reports;
    limits.Progress = [&](const StrongProgress& p) { reports.push_back(p); };
    const StrongSolution s = SolveStrong(problem, limits);

    EXPECT_EQ(s.Unplaced, 0) << c.what;
    EXPECT_EQ(PlacedOf(s), PiecesOf(problem)) << c.what;
    ExpectSheetsCuttable(s, c.what);
    ASSERT_FALSE(reports.empty()) << c.what;
    // Stopped at the first reading past the deadline, apart from the quick
    // first solution, which is always finished.
    if (c.jump == 0) {
      // With steps of 0.3 this allows 2 + 0.9 = 2.9 s: a reading can pass the deadline by up to a
      // step, and no further round of work may follow it.
      EXPECT_LE(clock.now - 1000, 2 + 3 * c.step) << c.what;  // start, stop, last report
    } else if (c.jump == 2) {
      // The start, one reading a sheet of the quick solution and one at its
      // end, the stop, the last report.
      EXPECT_LE(clock.reads, static_cast<int>(s.sheets.size()) + 4) << c.what;
    }
    // Starting from 0 makes the first report subject to the same gap as the later ones.
    double last = 0;
    for (const StrongProgress& p : reports) {
      if (c.jump == 0) {
        // Reports are due every quarter of a second, but the search learns of it only at a
        // reading, up to a step later. With a jump the gap of 100 s would break this, so it is
        // checked only without one.
        EXPECT_LE(p.Seconds - last, 0.25 + c.step) << c.what;
      }
      last = p.Seconds;
      EXPECT_EQ(p.Limit, 2) << c.what;
    }
    // The last report must describe the solution that is returned, not one found before it.
    EXPECT_EQ(reports.back().BestSheets, static_cast<int>(s.sheets.size())) << c.what;
    EXPECT_EQ(reports.back().PiecesLeft, 0) << c.what;
  }
}

// At 0.0001 s a reading, the limit of 1000 s is ten million readings away, so it is the cancelling
// that ends the search.
TEST(StrongSearchTest, StopsWhenCancelledWithTheBestSoFar) {
  const StrongProblem problem = ProblemOf(Jobs()[1].job, MakeParams(3, 5, 98, true));
  for (int cancel_at : {1, 3, 15}) {
    SteppingClock clock(0.0001, 0);
    StrongLimits limits = Limits(1000, 1000000, 2);
    limits.MaxRepacks = 1000000;
    limits.Clock = &clock;
    int asked = 0;
    limits.Cancelled = [&] { return ++asked >= cancel_at; };
    const StrongSolution s = SolveStrong(problem, limits);
    // Equality and not a minimum: once the answer was yes, the search must not ask again. Even a
    // yes to the first question has to leave a solution with all the pieces placed.
    EXPECT_EQ(asked, cancel_at);
    EXPECT_EQ(s.Unplaced, 0);
    EXPECT_EQ(PlacedOf(s), PiecesOf(problem));
  }
}

struct RepackCase {
  const char* what;
  std::vector<std::pair<double, double>> sizes;  // one piece each, on 100 x 100 sheets
  int repacks;
  std::size_t rebuilt, repacked;  // sheets without repacking and with it
};

// The 20 pieces of the first case cover 34213, so four sheets of 10000 are the fewest possible.
// The 17 of the second cover exactly 10000, so one sheet takes them only without any waste.
TEST(StrongSearchTest, RepackingSavesSheetsThatRebuildingNeeds) {
  const std::vector<RepackCase> cases = {
      {"one of the standard instances: the least filled sheet empties into the others",
       {{1, 80}, {6, 42}, {9, 72}, {12, 74}, {25, 39}, {37, 48}, {42, 13}, {44, 82}, {49, 43}, {70, 2},
        {72, 40}, {74, 37}, {76, 6}, {76, 6}, {78, 48}, {82, 50}, {84, 10}, {89, 25}, {90, 21}, {92, 42}},
       5000, 5, 4},
      {"a sheet cut into 17 pieces: only the whole solution laid out again fits one sheet",
       {{14, 4}, {78, 4}, {74, 4}, {18, 4}, {8, 8}, {29, 3}, {5, 71}, {7, 71}, {3, 18},
        {9, 18}, {17, 52}, {17, 37}, {5, 83}, {5, 5}, {66, 88}, {38, 4}, {33, 4}},
       2, 2, 1},
  };
  for (const RepackCase& c : cases) {
    StrongProblem p;
    p.stock = {StrongStock{1, 100, 100, 99}};
    // The size is read before the piece is added, so the numbers run from 1.
    for (const auto& [l, h] : c.sizes) p.pieces.push_back(StrongPiece{static_cast<int>(p.pieces.size()) + 1, l, h, 1});
    // Restart count, seed and clock are the same in both calls, so a difference in sheets can only
    // come from the number of repacks, where 0 switches repacking off.
    auto solve = [&](int repacks) {
      SteppingClock clock(1e-6, 0);
      StrongLimits limits = Limits(1000, 1, 4);
      limits.MaxRepacks = repacks;
      limits.Clock = &clock;
      return SolveStrong(p, limits);
    };
    const StrongSolution rebuilt = solve(0);
    const StrongSolution repacked = solve(c.repacks);
    EXPECT_EQ(rebuilt.sheets.size(), c.rebuilt) << c.what;
    EXPECT_EQ(repacked.sheets.size(), c.repacked) << c.what;
    EXPECT_EQ(PlacedOf(repacked), static_cast<int>(c.sizes.size())) << c.what;
    EXPECT_EQ(repacked.Unplaced, 0) << c.what;
    ExpectSheetsCuttable(repacked, c.what);
  }
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// Many sheets of small pieces that never fill one exactly: the program's run
// takes long on it, so its comparison must stop at its share of the limit.
JobData ManySheetsJob() {
  // The lengths and heights are 1.875, 3.875, 5.875 and 7.875, so each with its kerf takes a
  // multiple of 2. A full row reaches 95.875 of 97, and the 1.125 left is too short for the
  // smallest piece. The division i / 12 is meant to drop the remainder: it gives each height to
  // twelve kinds.
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i) pieces.push_back({2.0 * (1 + i % 4) - 0.125, 2.0 * (1 + i / 12) - 0.125, 300});
  return MakeJob({{97, 49, 5000}}, pieces, 0.125);
}

TEST(StrongProgramRunTest, TheStopCheckEndsTheComparisonBetweenSheets) {
  const JobData job = ManySheetsJob();
  const OperationParameters params = MakeParams(1, 1, 98, true);
  const StrongProblem problem = ProblemOf(job, params);
  const std::optional<StrongSolution> whole = ProgramRunSolution(job, params, problem, 7, [] { return false; });
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->Unplaced, 0);
  int asked = 0;
  // A comparison that is stopped gives no solution at all, not the sheets finished so far, so a
  // caller cannot mistake a part for the whole.
  EXPECT_FALSE(ProgramRunSolution(job, params, problem, 7, [&] { return ++asked >= 3; }).has_value());
  EXPECT_EQ(asked, 3);
  // Asked between sheets and between the trials of a sheet, never before the
  // first: a run of one sheet and one trial is never stopped, one of fifteen
  // trials (three tolerances of five) is.
  const JobData one = MakeJob({{97, 49, 5}}, {{10, 10, 4}, {7.5, 3.25, 9}}, 0.125);
  EXPECT_TRUE(ProgramRunSolution(one, params, ProblemOf(one, params), 7, [] { return true; }).has_value());
  const OperationParameters trials = MakeParams(3, 5, 99.9, true);
  asked = 0;
  EXPECT_FALSE(ProgramRunSolution(one, trials, ProblemOf(one, trials), 7, [&] { return ++asked >= 2; }).has_value());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(ProgramRunSolution(one, trials, ProblemOf(one, trials), 7, [] { return false; }).has_value());
}

// Sets up the run by hand, as it needs its own clock and callbacks. The comparison with the
// program's layout and the search share one limit, so neither may use it up twice.
TEST(StrongLayoutRunTest, TheWholeRunKeepsToTheLimitOfItsClock) {
  struct Case {
    const char* what;
    double step;  // fake seconds each reading of the clock moves on
    bool cancel;
  };
  const std::vector<Case> cases = {
      {"a reading per sheet of the comparison eats its share", 0.01, false},
      {"cancelled", 0.001, true},
  };
  for (const Case& c : cases) {
    RunOutcome out;
    // The run takes its sheets from out.after, while out.before keeps the job as it was for the
    // books to compare.
    out.before = out.after = ManySheetsJob();
    const OperationParameters params = MakeParams(1, 1, 98, true);
    MessageSet messages;
    SteppingClock clock(c.step, 0);
    StrongLimits limits = Limits(2, 1000000, 3);
    limits.MaxRepacks = 1000000;
    limits.Clock = &clock;
    std::vector<StrongProgress> reports;
    limits.Progress = [&](const StrongProgress& p) { reports.push_back(p); };
    int asked = 0;
    if (c.cancel) limits.Cancelled = [&] { return ++asked >= 5; };
    bool finished = false;
    limits.Finished = [&] { finished = true; };
    StrongLayoutRun run(LayoutRunInput{out.after, messages, params},
                        LayoutRunPorts{out.output, out.placements, out.interaction, out.random}, limits);
    run.RunLayout();
    // Must be copied before the checks below, which count the pieces left from it.
    out.pieces = run.Pieces();

    // The limit and a tenth: 2.2 s, or 220 readings at 0.01 s each.
    EXPECT_LE(clock.now - 1000, 2 * 1.1) << c.what;
    if (c.cancel) {
      // Cancelled at the fifth question, the run has to end well before its limit of 2 s, yet with
      // all its pieces placed.
      EXPECT_LT(clock.now - 1000, 0.5) << c.what;
    }
    // Finished has to be called after a cancelled run too.
    EXPECT_TRUE(finished) << c.what;
    EXPECT_EQ(out.Books(true), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(PiecesLeftIn(out.pieces), 0) << c.what;
    ASSERT_FALSE(reports.empty()) << c.what;
    double last = 0;
    for (const StrongProgress& p : reports) {
      EXPECT_EQ(p.Limit, 2) << c.what;  // the whole run's, not what the search was left
      // The time reported must not start again from 0 when the run passes from one of its parts to
      // the next.
      EXPECT_GE(p.Seconds, last) << c.what;
      EXPECT_LE(p.Seconds - last, 0.25) << c.what;
      last = p.Seconds;
    }
  }
}

}  // namespace
}  // namespace pw
