/*
 * Runs small jobs through LayoutRun against recording fakes and compares the sheets, stock,
 * printed calls, notices and costs with figures that can be worked out by hand. Most tests go
 * through RunJob, which copies the job twice, so before stays as entered while the run takes stock
 * from after; Books then checks the two against the placements and the pieces left. A pattern is
 * searched once and repeated on as many sheets as stock and quantities allow, so records count
 * sheets while patterns count layouts.
 */
#include "engine/layout_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/layout_job.h"

namespace pw {
namespace {

using ::testing::ElementsAre;

// One level, one trial and no turning, which keeps the layouts predictable.
const OperationParameters kOneTrial = MakeParams(1, 1, 98, true);

TEST(LayoutRun, AllPiecesOnOneSheet) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 5}}, {{30, 20, 2}, {10, 10, 1}}, 0.125), kOneTrial);
  EXPECT_EQ(out.output.calls,
            (std::vector<std::string>{"pattern 1 size 1 extra 0", "summary 1"}));
  EXPECT_EQ(out.placements.records.size(), 1u);
  EXPECT_EQ(out.placements.creates, 1);
  EXPECT_EQ(out.placements.closes, 1);
  EXPECT_TRUE(out.interaction.notices.empty());
  EXPECT_EQ(out.after.SheetQuantity(1), 4);
  EXPECT_TRUE(out.Books(true).empty());
}

// Each sheet 100 x 10 (kerf 0) holds two of piece 3 (40 long) and one of
// piece 5 (19 long): 80 + 19 leaves 1.1 of the enlarged 100.1.
JobData RepeatJob(int stock) {
  // The empty entries push the real sizes to numbers 3 and 5, so piece numbers and positions among
  // the real sizes differ. Both real sizes are as high as the sheet, which leaves room for one
  // strip only.
  return MakeJob({{100, 10, stock}}, {{0, 0, 0}, {0, 0, 0}, {40, 10, 6}, {0, 0, 0}, {19, 10, 6}}, 0);
}

struct RepeatCase {
  int stock;
  int extra;
  int first_qty3_left, first_qty5_left;  // after the repeats of the first pattern
};

class CountRepeats : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(CountRepeats, RepeatsWhatStockAndQuantitiesAllow) {
  const RepeatCase& c = GetParam();
  RunOutcome out;
  RunJob(out, RepeatJob(c.stock), kOneTrial);
  ASSERT_GE(out.output.patterns.size(), 1u);
  EXPECT_EQ(out.output.patterns[0].ExtraSheets, c.extra);
  ASSERT_GE(out.placements.records.size(), static_cast<std::size_t>(c.extra + 1));
  for (int n = 1; n <= c.extra; ++n) EXPECT_EQ(out.placements.records[n], out.placements.records[0]);
  // What the first pattern and its repeats leave of each piece size.
  const auto left_after_repeats = [&](int piece) {
    // Counted from the records, because the piece table at the end also reflects the patterns
    // after the first.
    int placed = 0;
    for (int sheet = 0; sheet <= c.extra; ++sheet) {
      const PlacementRecord& r = out.placements.records[static_cast<std::size_t>(sheet)];
      for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
        if (r.RightX(n) - r.LeftX(n) > 0 && r.PieceNo(n) == piece) ++placed;
      }
    }
    return out.before.PieceQuantity(piece) - placed;
  };
  EXPECT_EQ(left_after_repeats(3), c.first_qty3_left);
  EXPECT_EQ(left_after_repeats(5), c.first_qty5_left);
  EXPECT_EQ(out.output.calls[0], "pattern 1 size 1 extra " + std::to_string(c.extra));
  if (out.output.patterns.size() > 1) {
    // Sheet numbers count repeats: with 2 extra sheets the first pattern takes sheets 1 to 3 and
    // the next starts at 4.
    EXPECT_EQ(out.output.patterns[1].SheetNo, c.extra + 2);
  }
  EXPECT_TRUE(out.Books(true).empty());
}

// With 10 sheets in stock the six 40 long pieces allow 6 / 2 = 3 sheets, so 2 extra, and 6 - 3 = 3
// of the 19 long ones remain. With 2 in stock only 1 extra is possible, which leaves 6 - 4 = 2 and
// 6 - 2 = 4.
INSTANTIATE_TEST_SUITE_P(Cases, CountRepeats,
                         ::testing::Values(RepeatCase{10, 2, 0, 3}, RepeatCase{2, 1, 2, 4}));

TEST(LayoutRun, RepeatsConsumeStockAndPieces) {
  RunOutcome out;
  RunJob(out, RepeatJob(10), kOneTrial);
  // 3 sheets of the pattern, then one sheet for the 3 pieces of size 5 left.
  EXPECT_EQ(out.placements.records.size(), 4u);
  EXPECT_EQ(out.after.SheetQuantity(1), 6);
  EXPECT_EQ(out.summary.SheetNo, 4);
  EXPECT_EQ(out.summary.PiecesLeft, 0);
  EXPECT_EQ(out.output.calls.back(), "summary 4");
}

TEST(LayoutRun, TakesTheFirstSizeWithStock) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 0}, {60, 30, 3}}, {{20, 10, 1}}, 0.125), kOneTrial);
  EXPECT_EQ(out.output.calls[0], "pattern 1 size 2 extra 0");
  EXPECT_EQ(out.after.SheetQuantity(2), 2);
}

// A 30 x 60 piece is higher than the 48 high sheet and fits only as 60 x 30. The first sheet still
// takes the other piece, so the run ends with the notice for running short, not the one for having
// no usable sheet at the start.
TEST(LayoutRun, PieceThatFitsOnlyTurnedWithFixedOrientation) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 5}}, {{20, 10, 1}, {30, 60, 1}}, 0.125), kOneTrial);
  EXPECT_EQ(out.placements.records.size(), 1u);
  EXPECT_THAT(out.interaction.notices, ElementsAre(kInsufficientSheetsNotice));
  EXPECT_EQ(out.pieces[2].Qty, 1);
  EXPECT_TRUE(out.Books(true).empty());

  RunOutcome turned;
  RunJob(turned, MakeJob({{96, 48, 5}}, {{20, 10, 1}, {30, 60, 1}}, 0.125), MakeParams(1, 1, 98, false));
  EXPECT_TRUE(turned.interaction.notices.empty());
  EXPECT_TRUE(turned.Books(false).empty());
}

// The sheet is enlarged to 96.096, which is less than 96 + 0.125, so this fails if a kerf is also
// demanded after the last piece. The recorded edges must be the true 96 and 48.
TEST(LayoutRun, PieceAsLargeAsTheSheetFits) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 1}}, {{96, 48, 1}}, 0.125), kOneTrial);
  ASSERT_EQ(out.placements.records.size(), 1u);
  EXPECT_EQ(out.placements.records[0].RightX(1), 96);
  EXPECT_EQ(out.placements.records[0].TopY(1), 48);
  EXPECT_TRUE(out.interaction.notices.empty());
}

TEST(LayoutRun, NoUsableStockAtTheStart) {
  RunOutcome out;
  RunJob(out, MakeJob({{10, 10, 5}}, {{20, 20, 2}}, 0.125), kOneTrial);
  EXPECT_THAT(out.interaction.notices, ElementsAre(kNoSheetsNotice));
  EXPECT_TRUE(out.placements.records.empty());
  EXPECT_EQ(out.placements.creates, 1);
  EXPECT_EQ(out.placements.closes, 1);
  EXPECT_THAT(out.output.calls, ElementsAre("summary 0"));
  EXPECT_EQ(out.summary.PiecesLeft, 2);
  EXPECT_EQ(out.after.SheetQuantity(1), 5);
}

TEST(LayoutRun, PauseAfterEverySheetAlsoWithoutPrinting) {
  OperationParameters params = kOneTrial;
  params.SetPauseAfterSheet(true);
  RunOutcome out;
  // RunJob passes a silent output here, so the waits cannot hang on printing. The repeats add
  // sheets, 3 + 1 = 4, but no waits.
  RunJob(out, RepeatJob(10), params, /*print=*/false);
  EXPECT_EQ(out.interaction.waits, 2);  // one per pattern
  EXPECT_EQ(out.placements.records.size(), 4u);
}

TEST(LayoutRun, PiecesWithoutSizeAreLeftAndReported) {
  // A 0 x 0 size with a quantity, ahead of a real one, as a file may hold.
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 9}}, {{0, 0, 3}, {20, 10, 2}}, 0.125), kOneTrial);
  EXPECT_EQ(out.placements.records.size(), 1u);
  EXPECT_EQ(out.after.SheetQuantity(1), 8);
  // Pieces without size can never be laid: they keep their full quantity and must not use up
  // stock, so one sheet is taken, for the real ones.
  EXPECT_EQ(out.pieces[1].Qty, 3);
  EXPECT_THAT(out.interaction.notices, ElementsAre(kInsufficientSheetsNotice));
  EXPECT_TRUE(out.Books(true).empty());

  // With no real size at all, no sheet counts as usable, so the notice is the one for the start
  // and the stock stays whole.
  RunOutcome only_tiny;
  RunJob(only_tiny, MakeJob({{96, 48, 9}}, {{0, 0, 3}}, 0.125), kOneTrial);
  EXPECT_THAT(only_tiny.interaction.notices, ElementsAre(kNoSheetsNotice));
  EXPECT_EQ(only_tiny.after.SheetQuantity(1), 9);
}

TEST(LayoutRun, ASheetHoldsTwoHundredPiecesAndNoneIsLost) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 9}}, {{1, 1, 450}}, 0.125), MakeParams(3, 5, 98, false));
  // A record has 200 slots, so 450 pieces split into 200 + 200 + 50 although a 96 x 48 sheet has
  // room for many more of 1 x 1.
  ASSERT_EQ(out.placements.records.size(), 3u);
  EXPECT_EQ(out.placements.records[0].UsedSlots(), 200);
  EXPECT_EQ(out.placements.records[2].UsedSlots(), 50);
  EXPECT_TRUE(out.Books(false).empty());
}

TEST(LayoutRun, ZeroKerfWithMembersAsLongAsTheSheetEnds) {
  // Every piece is exactly as long as the enlarged sheet, so longer than
  // the sheet itself: no sheet is usable, and none is taken.
  RunOutcome out;
  RunJob(out, MakeJob({{100, 50, 3}}, {{100.1, 10, 2}}, 0), MakeParams(1, 1, 98, true));
  EXPECT_TRUE(out.placements.records.empty());
  EXPECT_EQ(out.after.SheetQuantity(1), 3);
  EXPECT_EQ(out.pieces[1].Qty, 2);
}

TEST(LayoutRun, AllZeroOperationParametersMakeOneTrialPerSheet) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 9}}, {{30, 20, 5}, {12, 7, 9}}, 0.125), OperationParameters{});
  EXPECT_EQ(out.random.draws, 0);
  EXPECT_TRUE(out.Books(false).empty());
}

TEST(LayoutRun, SingleTrialRunsAreRepeatable) {
  const JobData job = MakeJob({{96, 48, 20}, {48, 30, 5}},
                              {{30, 20, 7}, {25, 18, 5}, {12, 7, 9}, {40, 11, 3}, {8, 30, 6}}, 0.125);
  const OperationParameters params = MakeParams(3, 1, 98, false);
  RunOutcome first, second;
  RunJob(first, job, params, true, 1);
  RunJob(second, job, params, true, 999);
  // Size variation 3 adds levels, but with one iteration none of them reaches the trials that
  // draw, so seeds 1 and 999 give the same sheets.
  EXPECT_EQ(first.random.draws, 0);
  EXPECT_EQ(first.placements.records, second.placements.records);
  EXPECT_TRUE(first.Books(false).empty());
}

TEST(LayoutRun, StripWithAFilledEnd) {
  // Three 30 x 20 pieces at x = 0, 30.125 and 60.25 leave 5.721, more than
  // 3 % of 96.096: the 5 x 10 piece goes into that end, not on a new strip.
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 1}}, {{30, 20, 3}, {5, 10, 1}}, 0.125), kOneTrial);
  ASSERT_EQ(out.placements.records.size(), 1u);
  const PlacementRecord& r = out.placements.records[0];
  ASSERT_EQ(r.UsedSlots(), 4);
  EXPECT_DOUBLE_EQ(r.LeftX(1), 0);
  EXPECT_NEAR(r.LeftX(2), 30.125, 1e-9);
  EXPECT_NEAR(r.LeftX(3), 60.25, 1e-9);
  EXPECT_EQ(r.PieceNo(4), 2);
  EXPECT_NEAR(r.LeftX(4), 90.375, 1e-9);
  EXPECT_EQ(r.BottomY(4), 0);
  // Three pieces of 600 and one of 50 make 1850, measured against the entered 96 x 48 = 4608, not
  // the enlarged sheet.
  EXPECT_NEAR(out.output.patterns[0].SheetEfficiency, 100 * 1850 / 4608.0, 1e-9);
}

TEST(LayoutRun, TheEndOfAStripAboveTheFirstHoldsAsManySubStripsAsTheFirstStripsEnd) {
  // Two 45 long pieces a strip leave 6.096 of the enlarged 96.096, room for
  // two 6 x 9 sub-strips stacked in the 20 high end of each strip; in the
  // second strip's end (from y = 20) the second goes at y = 29.
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 2}}, {{45, 20, 4}, {6, 9, 4}}, 0), kOneTrial);
  ASSERT_EQ(out.placements.records.size(), 1u);
  const PlacementRecord& r = out.placements.records[0];
  ASSERT_EQ(r.UsedSlots(), 8);
  const auto has_piece_at = [&](int piece, double x, double y) {
    for (int n = 1; n <= r.UsedSlots(); ++n)
      if (r.PieceNo(n) == piece && r.LeftX(n) == x && r.BottomY(n) == y) return true;
    return false;
  };
  for (const double y : {0.0, 9.0, 20.0, 29.0}) EXPECT_TRUE(has_piece_at(2, 90, y)) << "y " << y;
  EXPECT_TRUE(out.Books(true).empty());
}

// Two trials whose layouts cover the same area: the second is kept only if
// its main strips take less height.
struct TiedTrialsCase {
  const char* name;
  JobData job;
  bool fixed;
  int first_piece;  // in slot 1 of the layout kept
  double first_right, first_top;
};

void PrintTo(const TiedTrialsCase& c, std::ostream* os) { *os << c.name; }

class TiedTrials : public ::testing::TestWithParam<TiedTrialsCase> {};

TEST_P(TiedTrials, KeepTheEarlierUnlessTheLaterStacksLower) {
  const TiedTrialsCase& c = GetParam();
  JobData job = c.job;
  MessageSet messages;
  RecordingOutput output;
  RecordingPlacements placements;
  RecordingInteraction interaction;
  ScriptedRandom random({2, 2, 2, 2});  // trial 2 starts its group with piece 2 where it can
  // A target of 100 cannot be met by these small pieces, so the first trial does not end the
  // search before the second.
  const OperationParameters params = MakeParams(1, 2, 100, c.fixed);
  LayoutRun run(LayoutRunInput{job, messages, params},
                LayoutRunPorts{output, placements, interaction, random});
  run.RunLayout();
  ASSERT_EQ(placements.records.size(), 1u);
  const PlacementRecord& r = placements.records[0];
  // In the first case a win for trial 2 would show piece 2 ending at 15; in the second, a win for
  // trial 1 would show edges 10 and 20.
  EXPECT_EQ(r.PieceNo(1), c.first_piece);
  EXPECT_EQ(r.RightX(1), c.first_right);
  EXPECT_EQ(r.TopY(1), c.first_top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiedTrials,
    ::testing::Values(
        // Trial 1 lays 20 x 10 then 15 x 10, trial 2 the other way round:
        // same area, same height, so trial 1 stays.
        TiedTrialsCase{"SameHeightKeepsTheFirst", MakeJob({{96, 48, 1}}, {{20, 10, 1}, {15, 10, 1}}, 0), true, 1, 20,
                       10},
        // Trial 2 turns the 10 x 20 piece: a strip 10 high instead of 20.
        TiedTrialsCase{"LowerStackWins", MakeJob({{96, 48, 1}}, {{10, 20, 1}}, 0), false, 1, 20, 10}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LayoutRun, CostsCountEveryPhysicalSheet) {
  JobData job = RepeatJob(10);
  job.SetMaterialCost(0.02);
  RunOutcome out;
  RunJob(out, job, kOneTrial);
  // Every sheet is charged whole, repeats included: 4 x 0.02 x 1000 = 80, while the pieces come to
  // 0.02 x 3540 = 70.8.
  EXPECT_NEAR(out.summary.CostBySheets, 4 * 0.02 * 1000, 1e-9);
  EXPECT_NEAR(out.summary.CostByPieces, 0.02 * 6 * (400 + 190), 1e-9);
  // Summed over sheets, not patterns: three at (800 + 190) / 1000 = 99 % and the last, with three
  // 19 long pieces, at 570 / 1000 = 57 %.
  EXPECT_NEAR(out.summary.EfficiencySum, 3 * 99.0 + 57.0, 1e-9);
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

TEST(LayoutRun, TurnsOfTheBestTrialStayInThePieceTable) {
  // 10 x 20 fits the 20 x 10 sheet only turned; the group building turns it
  // and the piece left over still lies turned.
  RunOutcome out;
  RunJob(out, MakeJob({{20, 10, 1}}, {{10, 20, 2}}, 0), MakeParams(1, 1, 98, false));
  // One piece fills the only sheet and one is left, kept as 20 x 10 rather than the entered 10 x
  // 20, so code that reads the table must expect either direction.
  EXPECT_EQ(out.pieces[1], (PieceEntry{20, 10, 1, 1}));
  EXPECT_EQ(out.placements.records[0].RightX(1), 20);
}

TEST(LayoutRun, ANegativeKerfFromAFileLaysNoPieceOverAnother) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 10}}, {{35.25, 30, 2}, {30, 17.75, 6}, {34.5, 4, 9}}, -0.25),
         MakeParams(1, 1, 98, false));
  // Taken as it stands, a kerf of -0.25 would start each next piece 0.25 inside the last, so the
  // settings raise it to 0. Comparing with an empty list prints the faults when it fails.
  EXPECT_EQ(out.Books(false), std::vector<std::string>{});
  EXPECT_EQ(SearchSettingsFor(out.before, MakeParams(1, 1, 98, false)).SawKerf, 0);
}

struct SettingsCase {
  int size_variation, iterations;
  int want_size_variation, want_iterations;
};

class OperationRanges : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(OperationRanges, OutOfRangeValuesAreBroughtIn) {
  const SettingsCase& c = GetParam();
  const SearchSettings s = SearchSettingsFor(JobData{}, MakeParams(c.size_variation, c.iterations, 0, false));
  EXPECT_EQ(s.SizeVariation, c.want_size_variation);
  EXPECT_EQ(s.Iterations, c.want_iterations);
}

// Size variation is held to 1 to 3 and iterations to 1 to 5; 32767 is the largest value that the
// cast in MakeParams passes on unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, OperationRanges,
                         ::testing::Values(SettingsCase{0, 0, 1, 1}, SettingsCase{-4, -1, 1, 1},
                                           SettingsCase{4, 7, 3, 5}, SettingsCase{2, 5, 2, 5},
                                           SettingsCase{3, 32767, 3, 5}));

// Counts what a run shows its watcher.
class CountingWatcher final : public LayoutWatcher {
 public:
  void TrialMade(const PlacementRecord&, double) override { ++trials; }
  void PatternMade(const SheetPattern& sheet) override {
    patterns.push_back(sheet);
    // The pattern holds only a pointer, so the layout is copied during the call and later checks
    // use the copy.
    layouts.push_back(*sheet.BestLayout);
    // The trial count is never set back, so each entry is a running total; only the first is the
    // count for one pattern alone.
    trials_per_pattern.push_back(trials);
  }
  void RunEnded(const RunSummary& s) override {
    ++ends;
    summary = s;
  }
  int trials = 0, ends = 0;
  std::vector<SheetPattern> patterns;
  std::vector<PlacementRecord> layouts;
  std::vector<int> trials_per_pattern;
  RunSummary summary{};
};

TEST(LayoutRun, AWatcherSeesEveryTrialAndPatternAndChangesNothing) {
  const JobData job = MakeJob({{96, 48, 10}}, {{30, 17.75, 9}, {34.5, 4, 12}, {22, 16, 5}}, 0.125);
  const OperationParameters params = MakeParams(2, 3, 98, false);
  RunOutcome plain;
  RunJob(plain, job, params);

  RunOutcome watched;
  watched.before = job;
  watched.after = job;
  // The same seed as RunJob's default; otherwise the two runs could differ without any effect of
  // the watcher.
  watched.random = CountingRandom(7);
  CountingWatcher watcher;
  MessageSet messages;
  LayoutRun run(LayoutRunInput{watched.after, messages, params},
                LayoutRunPorts{watched.output, watched.placements, watched.interaction,
                               watched.random, &watcher});
  run.RunLayout();

  EXPECT_EQ(watched.placements.records, plain.placements.records);
  EXPECT_EQ(watched.output.calls, plain.output.calls);
  EXPECT_EQ(watched.random.draws, plain.random.draws);
  ASSERT_EQ(watcher.patterns.size(), plain.output.patterns.size());
  for (std::size_t i = 0; i < watcher.patterns.size(); ++i) {
    EXPECT_EQ(watcher.patterns[i].SheetNo, plain.output.patterns[i].SheetNo);
    EXPECT_EQ(watcher.patterns[i].ExtraSheets, plain.output.patterns[i].ExtraSheets);
    EXPECT_DOUBLE_EQ(watcher.patterns[i].SheetEfficiency, plain.output.patterns[i].SheetEfficiency);
    EXPECT_EQ(watcher.layouts[i], plain.output.layouts[i]);
  }
  // Six trials a sheet (two levels of three) unless the target was met.
  ASSERT_FALSE(watcher.trials_per_pattern.empty());
  EXPECT_EQ(watcher.trials_per_pattern[0], 6);
  EXPECT_EQ(watcher.ends, 1);
  EXPECT_EQ(watcher.summary.SheetNo, plain.summary.SheetNo);
}

}  // namespace
}  // namespace pw
