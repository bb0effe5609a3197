/*
 * Checks how BuildGroups gathers pieces of like height into groups and how quantities pass between
 * the piece table and the groups. Build runs it on a copy of a table with scripted draws and hands
 * back both, so a test sees which members a group got and what is left in the table. DeductStrip
 * and ReturnGroupQuantities then take out a strip and put the rest back.
 */
#include "engine/height_groups.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/layout_fakes.h"

namespace pw {
namespace {

// Entries count from 1 and slot 0 stays blank. Each piece gets its place as its number, whatever
// number the test wrote.
PieceTable Table(std::initializer_list<PieceEntry> entries) {
  PieceTable t{};
  int i = 1;
  for (PieceEntry e : entries) {
    e.PieceNo = static_cast<std::int16_t>(i);
    t[i++] = e;
  }
  return t;
}

struct Built {
  GroupTable groups{};
  PieceTable pieces{};
};

Built Build(PieceTable pieces, double length, double height, double tolerance, bool fixed,
            int trial = 1, std::deque<int> draws = {}) {
  Built b;
  b.pieces = pieces;
  ScriptedRandom random(std::move(draws));
  BuildGroups(b.groups, b.pieces, length, length, height, GroupRules{tolerance, trial, fixed}, random);
  return b;
}

TEST(BuildGroups, TurnsAFirstMemberThatOnlyFitsTurned) {
  const Built b = Build(Table({{8, 30, 2, 0}}), 96, 10, 0.78, false);
  EXPECT_EQ(b.groups[1].Member[1].PieceNo, 1);
  EXPECT_EQ(b.groups[1].Member[1].Length, 30);
  EXPECT_EQ(b.groups[1].Member[1].Height, 8);
  EXPECT_EQ(b.groups[1].Member[1].Qty, 2);
  EXPECT_EQ(b.pieces[1].Length, 30);  // the table keeps the turn
  EXPECT_EQ(b.pieces[1].Qty, 0);  // its quantity lives in the group now
}

TEST(BuildGroups, FixedOrientationSkipsAPieceThatOnlyFitsTurned) {
  const Built b = Build(Table({{8, 30, 2, 0}}), 96, 10, 0.78, true);
  EXPECT_EQ(b.groups[1].Member[1].PieceNo, 0);
  EXPECT_EQ(b.pieces[1].Qty, 2);
}

struct BandCase {
  const char* name;
  double tolerance;
  double region_length;
  PieceEntry candidate;  // piece 2; piece 1 is 50 x 20 and starts the group
  bool joins;
  bool turned;
};

class ToleranceBand : public ::testing::TestWithParam<BandCase> {};

// The band runs from tolerance x 20, the low edge included, up to the first member's height of 20.
// At 0.78 it starts at 15.6, so 15.6 joins and 15.5 does not; at 0.88 it starts at 17.6, so a 19 x
// 30 piece joins turned, 19 high.
TEST_P(ToleranceBand, DecidesWhoJoinsGroupOne) {
  const BandCase& c = GetParam();
  const Built b = Build(Table({{50, 20, 1, 0}, c.candidate}), c.region_length, 40, c.tolerance, false);
  const PieceEntry& m2 = b.groups[1].Member[2];
  EXPECT_EQ(m2.PieceNo == 2, c.joins);
  if (c.joins) {
    EXPECT_EQ(m2.Length, c.turned ? c.candidate.Height : c.candidate.Length);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToleranceBand,
    ::testing::Values(BandCase{"LowEdgeTaken", 0.78, 96, {10, 15.6, 1, 0}, true, false},
                      BandCase{"BelowBand", 0.78, 96, {10, 15.5, 1, 0}, false, false},
                      BandCase{"TallerThanFirst", 0.78, 96, {10, 21, 1, 0}, false, false},
                      BandCase{"AsItLies", 0.88, 96, {12, 18, 1, 0}, true, false},
                      BandCase{"Turned", 0.88, 96, {19, 30, 1, 0}, true, true},
                      BandCase{"TurnedTooLongForRegion", 0.88, 25, {19, 30, 1, 0}, false, false},
                      BandCase{"HighLevelTolerance", 0.98, 96, {10, 19.6, 1, 0}, true, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(BuildGroups, TenGroupsAtMostTheRestWait) {
  PieceTable t{};
  // Heights fall from 37.5 to 10 in steps of 2.5, too far apart for a band of 0.98: 37.5 x 0.98 =
  // 36.75 shuts out 35. Each piece therefore starts a group of its own.
  for (int i = 1; i <= 12; ++i) t[i] = PieceEntry{10, 40.0 - 2.5 * i, 1, static_cast<std::int16_t>(i)};
  const Built b = Build(t, 96, 48, 0.98, true);
  for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(b.groups[g].Member[1].PieceNo, g);
  EXPECT_EQ(b.pieces[11].Qty, 1);
  EXPECT_EQ(b.pieces[12].Qty, 1);
}

TEST(BuildGroups, RandomTrialsDrawFirstMembersAmongTheFirstEleven) {
  PieceTable t{};
  for (int i = 1; i <= 12; ++i) t[i] = PieceEntry{10, 40.0 - 2.5 * i, 1, static_cast<std::int16_t>(i)};
  // Zero is drawn again; 12 is never drawn; 5 is taken.
  const Built random_trial = Build(t, 96, 48, 0.98, true, 2, {0, 5});
  EXPECT_EQ(random_trial.groups[1].Member[1].PieceNo, 5);
}

TEST(BuildGroups, TrialsTwoFourAndFiveDrawTheFirstMemberTheOthersTakeTheFirstThatFits) {
  PieceTable t{};
  for (int i = 1; i <= 12; ++i) t[i] = PieceEntry{10, 40.0 - 2.5 * i, 1, static_cast<std::int16_t>(i)};
  // Slot 0 is a filler, so that the trial number is the index.
  const int first_member[] = {0, 1, 5, 1, 5, 5};  // by trial 1..5, the generator drawing 5
  for (int trial = 1; trial <= 5; ++trial)
    EXPECT_EQ(Build(t, 96, 48, 0.98, true, trial, {5}).groups[1].Member[1].PieceNo, first_member[trial])
        << "trial " << trial;
}

TEST(BuildGroups, PiecesWithoutSizeTakeNoPart) {
  // A side of 0.0005 counts as no size, just as 0 does.
  const Built b = Build(Table({{0, 0, 3, 0}, {0.0005, 10, 2, 0}, {20, 10, 1, 0}}), 96, 48, 0.78, false);
  EXPECT_EQ(b.groups[1].Member[1].PieceNo, 3);
  EXPECT_EQ(b.groups[1].Member[2].PieceNo, 0);
  EXPECT_EQ(b.pieces[1].Qty, 3);
  EXPECT_EQ(b.pieces[2].Qty, 2);
}

TEST(GroupQuantities, DeductAndReturnKeepTheCount) {
  Built b = Build(Table({{20, 10, 4, 0}, {15, 9, 3, 0}}), 96, 48, 0.78, true);
  BestFitItems fit;
  // The counts go by member slot in the group. Building moved 4 and 3 out of the table, the strip
  // uses 3 and 1, and the return puts back 4 - 3 = 1 and 3 - 1 = 2.
  fit.ItemCount[1] = 3;
  fit.ItemCount[2] = 1;
  DeductStrip(b.groups, 1, fit);
  ReturnGroupQuantities(b.groups, b.pieces);
  EXPECT_EQ(b.pieces[1].Qty, 1);
  EXPECT_EQ(b.pieces[2].Qty, 2);
}

}  // namespace
}  // namespace pw
