/*
 * Checks that a sheet layout becomes a list of saw cuts that frees its pieces. CutSequenceOf takes
 * the layout and a CutFrame of sheet length, height, edge trim and kerf; hand-made layouts are
 * compared with exact lines of text. ReplayCuts takes the same layout and frame with the cuts and
 * returns faults as text, so an empty list is a pass. One test feeds it spoiled lists, because the
 * tests on whole runs of both searches rest on it through ExpectEverySheetCuttable. The last tests
 * cover edge trim in the searches and the choice between two solutions by their cuts.
 */
#include "engine/cut_sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/layout_job.h"
#include "engine/strong_search.h"
#include "records/job_file.h"
#include "support/class_instances.h"
#include "support/cut_replay.h"

namespace pw {
namespace {

// One cut as a line of text: "1 x 30 0-48 sheet fence 30", "+" after a
// trim of waste.
std::string Text(const SawCut& c) {
  // std::to_string gives six decimals, so 30 comes as "30.000000": the zeros go first, then the
  // bare point. A plain 0 keeps its digit, because the search from the end stops at the point.
  const auto n = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return std::to_string(c.Stage) + " " + static_cast<char>(c.Axis) + " " + n(c.At) + " " + n(c.From) + "-" +
         n(c.To) + " " + c.Part + " fence " + n(c.Fence) + (c.TrimsWaste ? " +" : "");
}

std::vector<std::string> Texts(const CutSequence& s) {
  std::vector<std::string> lines;
  for (const SawCut& c : s.Cuts) lines.push_back(Text(c));
  return lines;
}

// A layout with the cut list it must give. The edge trim is stage 0: it adds to the cuts and the
// length in the totals but not to the stages.
struct CutCase {
  const char* what;
  CutFrame frame;
  std::vector<Rect> pieces;
  std::vector<std::string> cuts;  // stage axis at from-to part fence
  CutTotals totals;
};

// Stage 2 lines name their part by the order of the strips or columns from stage 1, not by piece:
// in the second case part 2 is the strip that holds only the third piece.
TEST(CutSequenceTest, CutsKnownPatternsInTheSawyersOrder) {
  // A fence is measured from the near edge of what is still uncut, so it starts behind the last
  // kerf: in the first case the kerf at 30 ends at 30.125, and the cut at 60 has fence 60 - 30.125
  // = 29.875. With a trim of 0.5 the near trim cut sits at 0.5 - 0.125 = 0.375, so that its kerf
  // ends where the pieces begin.
  const std::vector<CutCase> cases = {
      {"two pieces side by side: columns first, the fewer stages",
       {96, 48, 0, 0.125},
       {{0, 0, 30, 20}, {30.125, 0, 60, 10}},
       {"1 x 30 0-48 sheet fence 30", "1 x 60 0-48 sheet fence 29.875 +", "2 y 20 0-30 1 fence 20 +",
        "2 y 10 30.125-60 2 fence 10 +"},
       {4, 2 * 48 + 30 + 29.875, 2}},
      {"two strips of the program's kind",
       {96, 48, 0, 0.125},
       {{0, 0, 30, 20}, {30.125, 0, 50, 20}, {0, 20.125, 40, 30}},
       {"1 y 20 0-96 sheet fence 20", "1 y 30 0-96 sheet fence 9.875 +", "2 x 30 0-20 1 fence 30",
        "2 x 50 0-20 1 fence 19.875 +", "2 x 40 20.125-30 2 fence 40 +"},
       {5, 2 * 96 + 2 * 20 + 9.875, 2}},
      {"a stacked column beside a tall piece",
       {50, 30, 0, 0},
       {{0, 0, 20, 30}, {20, 0, 35, 10}, {20, 10, 35, 25}},
       {"1 x 20 0-30 sheet fence 20", "1 x 35 0-30 sheet fence 15 +", "2 y 10 20-35 2 fence 10",
        "2 y 25 20-35 2 fence 15 +"},
       {4, 30 + 30 + 15 + 15, 2}},
      {"the edge trim first, its near kerf in the trim, then the least cut length",
       {96, 48, 0.5, 0.125},
       {{0.5, 0.5, 30.5, 20.5}},
       {"0 y 0.375 0-96 sheet fence 0.375 +", "0 y 47.5 0-96 sheet fence 47 +", "0 x 0.375 0.5-47.5 sheet fence 0.375 +",
        "0 x 95.5 0.5-47.5 sheet fence 95 +", "1 x 30.5 0.5-47.5 sheet fence 30 +", "2 y 20.5 0.5-30.5 1 fence 20 +"},
       {6, 96 + 96 + 47 + 47 + 47 + 30, 2}},
      {"a piece as large as the trimmed sheet: the trim cuts alone",
       {10, 10, 1, 0},
       {{1, 1, 9, 9}},
       {"0 y 1 0-10 sheet fence 1 +", "0 y 9 0-10 sheet fence 8 +", "0 x 1 1-9 sheet fence 1 +",
        "0 x 9 1-9 sheet fence 8 +"},
       {4, 36, 0}},
      {"waste between two runs wider than a kerf: a cut either side of it",
       {40, 10, 0, 1},
       {{0, 0, 10, 10}, {20, 0, 40, 10}},
       {"1 x 10 0-10 sheet fence 10", "1 x 19 0-10 sheet fence 8 +"},
       {2, 20, 1}},
  };
  for (const CutCase& c : cases) {
    const PlacementRecord layout = Layout(c.pieces);
    const CutSequence s = CutSequenceOf(layout, c.frame);
    ASSERT_TRUE(s.Cuttable()) << c.what << ": " << s.Failure;
    EXPECT_EQ(Texts(s), c.cuts) << c.what;
    EXPECT_EQ(s.Totals.Cuts, c.totals.Cuts) << c.what;
    EXPECT_NEAR(s.Totals.Length, c.totals.Length, 1e-9) << c.what;
    EXPECT_EQ(s.Totals.Stages, c.totals.Stages) << c.what;
    for (std::size_t i = 0; i < s.Cuts.size(); ++i) EXPECT_EQ(s.Cuts[i].Number, static_cast<int>(i) + 1);
    EXPECT_EQ(ReplayCuts(layout, c.frame, s.Cuts), std::vector<std::string>{}) << c.what;
  }
}

TEST(CutSequenceTest, GivesNoSequenceWhereNoneIsRight) {
  // The far trim line of a 96 sheet is at 96 - 0.5 = 95.5. The gap in the first damaged file is
  // 6.125 - 5.9999999925 = 0.1250000075, so a kerf leaves a sliver of 7.5e-9.
  const struct {
    const char* what;
    CutFrame frame;
    std::vector<Rect> pieces;
    const char* failure;
  } cases[] = {
      {"a pinwheel no straight cut separates",
       {30, 30, 0, 0},
       {{0, 0, 20, 10}, {20, 0, 30, 20}, {10, 20, 30, 30}, {0, 10, 10, 30}, {10, 10, 20, 20}},
       kNotGuillotineText},
      {"pieces closer than the kerf", {96, 48, 0, 0.125}, {{0, 0, 30, 20}, {30.0625, 0, 60, 20}}, kNotGuillotineText},
      {"overlapping pieces", {96, 48, 0, 0}, {{0, 0, 30, 20}, {29, 0, 60, 20}}, kNotGuillotineText},
      {"a piece in the trim", {96, 48, 0.5, 0}, {{0.25, 0.5, 30, 20}}, kPieceInTrimText},
      {"a piece beyond the far trim", {96, 48, 0.5, 0}, {{0.5, 0.5, 96, 20}}, kPieceInTrimText},
      {"a piece far outside the sheet", {96, 48, 0, 0}, {{0, 0, 120, 20}}, kPieceInTrimText},
      // A damaged placement file's: waste beside a piece thinner than the kerf.
      {"waste thinner than a kerf", {96, 48, 0, 0.125}, {{0, 0, 5.9999999925, 20}, {6.125, 0, 16, 20}},
       kNotGuillotineText},
      {"a piece nearer the edge than a kerf", {96, 48, 0, 0.125}, {{0.05, 0, 30, 48}}, kNotGuillotineText},
      // A damaged placement file's: a strip of pieces 2.7e-20 high.
      {"pieces thinner than a cut", {96, 48, 0, 0.125}, {{0, 0, 13, 2.7e-20}, {13.125, 0, 26, 2.7e-20}},
       kPieceWithoutSizeText},
  };
  for (const auto& c : cases) {
    const CutSequence s = CutSequenceOf(Layout(c.pieces), c.frame);
    EXPECT_EQ(s.Failure, c.failure) << c.what;
    EXPECT_TRUE(s.Cuts.empty()) << c.what;
  }
}

TEST(CutSequenceTest, PiecesReachingIntoTheSearchesEnlargementMoveTheFarEdgeOut) {
  // 1.001 x 96 = 96.096: the searches fit this row, 0.04 past the sheet.
  const CutFrame frame{96, 48, 0, 0.125};
  const PlacementRecord layout = Layout({{0, 0, 47.95, 48}, {48.075, 0, 96.04, 48}});
  const CutSequence s = CutSequenceOf(layout, frame);
  ASSERT_TRUE(s.Cuttable()) << s.Failure;
  // The gap 48.075 - 47.95 = 0.125 is one kerf, so one cut parts the pieces. None follows at
  // 96.04, since the second piece ends past the sheet's edge at 96 and leaves no waste.
  EXPECT_EQ(Texts(s), std::vector<std::string>{"1 x 47.95 0-48 sheet fence 47.95"});
  EXPECT_EQ(ReplayCuts(layout, frame, s.Cuts), std::vector<std::string>{});
}

TEST(CutReplayTest, RejectsAListWithACutMissingOutOfOrderOrThroughAPiece) {
  const CutFrame frame{96, 48, 0.5, 0.125};
  // The layout must yield cuts of stage 1 and stage 2, because the loops below stop only on
  // finding them. Here one strip holds two pieces and the strip above it the third.
  const PlacementRecord layout =
      Layout({{0.5, 0.5, 30.5, 20.5}, {30.625, 0.5, 50.5, 20.5}, {0.5, 20.625, 40.5, 30.5}});
  const CutSequence s = CutSequenceOf(layout, frame);
  ASSERT_TRUE(s.Cuttable()) << s.Failure;
  ASSERT_EQ(ReplayCuts(layout, frame, s.Cuts), std::vector<std::string>{});
  // Works on a copy and numbers it from 1 again, so that a rejection comes from the missing or
  // moved cut and not from a gap in the numbers.
  const auto renumbered = [](std::vector<SawCut> cuts) {
    for (std::size_t i = 0; i < cuts.size(); ++i) cuts[i].Number = static_cast<int>(i) + 1;
    return cuts;
  };
  // Every cut the list needs: without any one of them it fails.
  for (std::size_t i = 0; i < s.Cuts.size(); ++i) {
    std::vector<SawCut> cuts = s.Cuts;
    cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_NE(ReplayCuts(layout, frame, renumbered(cuts)), std::vector<std::string>{}) << "without cut " << i + 1;
  }
  // A cut across a strip before the cut that makes the strip.
  std::size_t strip_cut = 0, first_staged = 0;
  while (s.Cuts[first_staged].Stage == 0) ++first_staged;
  while (s.Cuts[strip_cut].Stage != 2) ++strip_cut;
  std::vector<SawCut> early = s.Cuts;
  std::rotate(early.begin() + static_cast<std::ptrdiff_t>(first_staged),
              early.begin() + static_cast<std::ptrdiff_t>(strip_cut),
              early.begin() + static_cast<std::ptrdiff_t>(strip_cut) + 1);
  EXPECT_NE(ReplayCuts(layout, frame, renumbered(early)), std::vector<std::string>{});
  // A trim after the stages began.
  std::vector<SawCut> late_trim = s.Cuts;
  // Moves the first trim cut to just behind the first stage 1 cut; the other trims stay in front,
  // in order.
  std::rotate(late_trim.begin(), late_trim.begin() + 1,
              late_trim.begin() + static_cast<std::ptrdiff_t>(first_staged) + 1);
  EXPECT_NE(ReplayCuts(layout, frame, renumbered(late_trim)), std::vector<std::string>{});
  // A cut a little off, through a piece.
  std::vector<SawCut> through = s.Cuts;
  // Position and fence move by the same amount, so the two still agree and the first fault is the
  // piece in the way: the cut at 20.5 becomes 19.5, inside pieces that end at 20.5.
  through[first_staged].At -= 1;
  through[first_staged].Fence -= 1;
  const auto faults = ReplayCuts(layout, frame, through);
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults[0].find("runs through piece"), std::string::npos) << faults[0];
}

// Every pattern of a run, replayed on its sheet.
void ExpectEverySheetCuttable(const RunOutcome& out, double trim, const std::string& what) {
  // A run without patterns fails here instead of passing with nothing checked. ASSERT returns from
  // this helper only, so the calling test goes on with its next run.
  ASSERT_FALSE(out.output.patterns.empty()) << what;
  for (std::size_t p = 0; p < out.output.patterns.size(); ++p) {
    const SheetPattern& sheet = out.output.patterns[p];
    EXPECT_EQ(sheet.EdgeTrim, trim) << what;
    const CutFrame frame{sheet.SheetLength, sheet.SheetHeight, trim, std::max(0.0, out.before.SawKerf())};
    const CutSequence s = CutSequenceOf(out.output.layouts[p], frame);
    ASSERT_TRUE(s.Cuttable()) << what << ", sheet " << sheet.SheetNo << ": " << s.Failure;
    EXPECT_EQ(ReplayCuts(out.output.layouts[p], frame, s.Cuts), std::vector<std::string>{})
        << what << ", sheet " << sheet.SheetNo;
    // Without trim, a piece as large as the sheet needs no cuts, and front() on an empty list is
    // undefined.
    if (!s.Cuts.empty()) {
      EXPECT_EQ(s.Cuts.front().Stage, trim > 0 ? 0 : 1) << what;
    }
  }
}

JobData SampleJob() {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return a
  // job.
  EXPECT_EQ(ReadJobFile(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr", customer, job, messages), 0);
  return job;
}

TEST(CutSequenceTest, EverySheetOfTheSampleJobCanBeCutByItsList) {
  for (double kerf : {0.125, 0.0})
    for (double trim : {0.0, 0.25})
      for (bool fixed : {true, false})
        for (bool strong : {false, true}) {
          JobData job = SampleJob();
          job.SetSawKerf(kerf);
          const std::string what = std::string(strong ? "strong" : "own") + " kerf " + std::to_string(kerf) +
                                   " trim " + std::to_string(trim) + (fixed ? " fixed" : " turning");
          RunOutcome out;
          if (strong) RunStrong(out, job, MakeParams(2, 5, 92, fixed), 50, trim);
          else RunJob(out, job, MakeParams(2, 5, 92, fixed), true, 7, trim);
          EXPECT_EQ(out.summary.PiecesLeft, 0) << what;
          EXPECT_EQ(out.Books(fixed), std::vector<std::string>{}) << what;
          ExpectEverySheetCuttable(out, trim, what);
        }
}

JobData RandomJob(std::mt19937& rng) {
  const bool metric = rng() % 2 == 0;
  const double length = metric ? 2440 : 96, height = metric ? 1220 : 48;
  // The longest side still fits the sheet's height after the trims used below, 1220 - 2 x 10 =
  // 1200 and 48 - 2 x 0.25 = 47.5, so each piece fits either way round.
  std::uniform_real_distribution<double> side(metric ? 60 : 2, metric ? 1200 : 47);
  std::uniform_int_distribution<int> qty(1, 6), sizes(1, 12);
  std::vector<Piece> pieces;
  for (int i = sizes(rng); i > 0; --i) {
    // Measured to a millimetre or a sixteenth, as a workshop measures.
    const double unit = metric ? 1 : 0.0625;
    // A braced list evaluates its parts from left to right, so the two sides and the quantity are
    // drawn in a fixed order. Rounding turns a side of 10.04 inches into 161 x 0.0625 = 10.0625.
    pieces.push_back({std::round(side(rng) / unit) * unit, std::round(side(rng) / unit) * unit, qty(rng)});
  }
  return MakeJob({{length, height, 40}}, pieces, metric ? (rng() % 2 ? 3.2 : 0) : (rng() % 2 ? 0.125 : 0));
}

TEST(CutSequenceTest, EverySheetOfBothSearchesOnRandomJobsCanBeCut) {
  std::mt19937 rng(2025);
  for (int round = 0; round < 24; ++round) {
    const JobData job = RandomJob(rng);
    const bool fixed = round % 2 == 0;
    // Orientation goes by 2 and trim by 3, so six rounds cover each pairing of fixed or turning
    // with trim or none. A length over 100 tells the metric sheet, 2440, from the 96 inch one.
    const double trim = round % 3 == 0 ? 0 : (job.SheetLength(1) > 100 ? 10 : 0.25);
    const std::string what = "job " + std::to_string(round);
    RunOutcome own, strong;
    RunJob(own, job, MakeParams(3, 5, 98, fixed), true, static_cast<std::uint32_t>(round), trim);
    ExpectEverySheetCuttable(own, trim, what + " own");
    RunStrong(strong, job, MakeParams(3, 5, 98, fixed), 20, trim);
    ExpectEverySheetCuttable(strong, trim, what + " strong");
  }
}

TEST(CutSequenceTest, EverySheetOfTheClassInstancesCanBeCut) {
  const auto instances =
      ReadClassInstances(std::string(PANELWISE_SOURCE_DIR) + "/tests/engine/fixtures/class_instances.txt");
  ASSERT_EQ(instances.size(), 200u);
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const ClassInstance& inst = instances[i];
    const bool fixed = i % 2 == 0;
    RunOutcome own;
    RunJob(own, inst.job, MakeParams(3, 5, 98, fixed));
    ExpectEverySheetCuttable(own, 0, inst.name + " own");
    RunOutcome strong;
    RunStrong(strong, inst.job, MakeParams(3, 5, 98, fixed), 10);
    ExpectEverySheetCuttable(strong, 0, inst.name + " strong");
  }
}

TEST(EdgeTrimTest, BothSearchesLayPiecesInsideTheTrimmedSheet) {
  // 95 x 47 fills a 96 x 48 sheet trimmed by 0.5; 96 x 48 no longer fits.
  for (bool strong : {false, true}) {
    const char* what = strong ? "strong" : "own";
    // The trim comes off both sides, 96 - 2 x 0.5 = 95 and 48 - 2 x 0.5 = 47, so two pieces need
    // two sheets. The sheets are alike, hence two placement records but one pattern.
    const JobData fits = MakeJob({{96, 48, 3}}, {{95, 47, 2}}, 0.125);
    RunOutcome out;
    if (strong) RunStrong(out, fits, MakeParams(1, 1, 90, true), 20, 0.5);
    else RunJob(out, fits, MakeParams(1, 1, 90, true), true, 7, 0.5);
    ASSERT_EQ(out.placements.records.size(), 2u) << what;
    const PlacementRecord& r = out.placements.records[0];
    EXPECT_EQ(r.UsedSlots(), 1) << what;
    EXPECT_EQ(r.LeftX(1), 0.5) << what;
    EXPECT_EQ(r.BottomY(1), 0.5) << what;
    EXPECT_EQ(r.RightX(1), 95.5) << what;
    EXPECT_EQ(r.TopY(1), 47.5) << what;
    ASSERT_EQ(out.output.patterns.size(), 1u) << what;
    // The trim counts as waste: the fill is 4465 / 4608, about 96.9 percent of the whole sheet.
    EXPECT_NEAR(out.output.patterns[0].SheetEfficiency, 100.0 * 95 * 47 / (96 * 48), 1e-9) << what;
    EXPECT_NEAR(out.output.patterns[0].CurLength, 96 * 1.001, 1e-12) << what << ": drawn on the whole sheet";

    RunOutcome too_big;
    if (strong) RunStrong(too_big, MakeJob({{96, 48, 3}}, {{96, 48, 1}}, 0), MakeParams(1, 1, 90, true), 20, 0.5);
    else RunJob(too_big, MakeJob({{96, 48, 3}}, {{96, 48, 1}}, 0), MakeParams(1, 1, 90, true), true, 7, 0.5);
    EXPECT_TRUE(too_big.placements.records.empty()) << what;
    EXPECT_EQ(too_big.interaction.notices, std::vector<std::string>{kNoSheetsNotice}) << what;
  }
}

StrongSolution OneSheet(std::vector<PlacedPiece> pieces) {
  StrongSolution s;
  SheetLayout sheet;
  // The area is summed before the move below, which leaves the argument without its pieces.
  for (const PlacedPiece& p : pieces) sheet.UsedArea += (p.Right - p.Left) * (p.Top - p.Bottom);
  sheet.pieces = std::make_shared<const std::vector<PlacedPiece>>(std::move(pieces));
  s.sheets.push_back(sheet);
  return s;
}

// Two 30 x 20 pieces on one sheet either way: the same sheets, waste and
// fill, but side by side they take 3 cuts, apart 5.
TEST(StrongSearchTest, OfTwoSolutionsAlikeTheOneWithLessForTheSawIsBetter) {
  StrongProblem problem;
  problem.pieces = {StrongPiece{1, 30, 20, 2}};
  problem.stock = {StrongStock{1, 96, 48, 5}};
  // Side by side takes a cut at y 20, then x 30 and x 60. Apart takes y 20 and y 40, then x 30 in
  // one strip and x 60 and x 90 in the other.
  const StrongSolution side_by_side = OneSheet({{1, 0, 0, 30, 20}, {1, 30, 0, 60, 20}});
  const StrongSolution apart = OneSheet({{1, 0, 0, 30, 20}, {1, 60, 20, 90, 40}});
  EXPECT_TRUE(BetterSolution(problem, side_by_side, apart));
  EXPECT_FALSE(BetterSolution(problem, apart, side_by_side));
  EXPECT_FALSE(BetterSolution(problem, side_by_side, side_by_side));
  // As many cuts, a shorter one: stacked at the corner, the rip runs 30 long.
  const StrongSolution stacked = OneSheet({{1, 0, 0, 30, 20}, {1, 0, 20, 30, 40}});
  const StrongSolution wide = OneSheet({{1, 0, 0, 30, 20}, {1, 30, 0, 60, 20}});
  // The counts are shown equal first, so that the length decides below: 48 + 30 + 30 = 108 for the
  // stack against 96 + 20 + 20 = 136 for the row.
  EXPECT_EQ(CutSequenceOf(std::vector<CutPiece>{{0, 0, 30, 20}, {0, 20, 30, 40}}, CutFrame{96, 48, 0, 0}).Totals.Cuts,
            CutSequenceOf(std::vector<CutPiece>{{0, 0, 30, 20}, {30, 0, 60, 20}}, CutFrame{96, 48, 0, 0}).Totals.Cuts);
  EXPECT_NE(BetterSolution(problem, stacked, wide), BetterSolution(problem, wide, stacked));
  // Fewer sheets still come first, whatever the cuts.
  StrongSolution two_sheets = OneSheet({{1, 0, 0, 30, 20}});
  two_sheets.sheets.push_back(OneSheet({{1, 0, 0, 30, 20}}).sheets[0]);
  // The two sheets need 2 cuts each, 4 in all against 5 for the single sheet, and still lose.
  EXPECT_TRUE(BetterSolution(problem, apart, two_sheets));
}

}  // namespace
}  // namespace pw
