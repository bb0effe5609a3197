/*
 * Runs a guillotine-style sheet packing search on jobs small enough to judge and checks the
 * layouts it reports. Sizes become kinds, sheets and a list of kind indices; a packing is built
 * from these, Go is called with a budget of orders and a random generator, and Plans is read after
 * Go has reported success. A shared checker then verifies the geometry and the piece count
 * independently of the search. The jobs are of three sorts: hand-made ones with a known answer,
 * sheets cut up so that a layout must exist, and random ones where failure is acceptable.
 */
#include "engine/strong_sheet_packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace pw {
namespace {

struct Size {
  double length, height;
};

// One row of the table test. The piece limit comes last and has a default, so only the rows that
// test it need to give a value; the others run with 200.
struct PackingCase {
  const char* what;
  std::vector<Size> sheets;
  double kerf;
  bool turn;
  std::vector<Size> pieces;  // one kind each
  bool fits;
  int max_pieces = 200;  // a sheet may hold
};

std::vector<PieceKind> KindsOf(const std::vector<Size>& pieces) {
  std::vector<PieceKind> kinds;
  // PieceNo is read from the size before the push, so the numbers run from 1 while the index into
  // the vector runs from 0: the first piece is kind 0 with PieceNo 1.
  for (const Size& s : pieces)
    kinds.push_back(
        PieceKind{static_cast<int>(kinds.size()) + 1, s.length, s.height, s.length * s.height});
  return kinds;
}

// Lists indices into kinds, not PieceNos. Since KindsOf makes a kind per piece, naming each index
// once asks for each piece once.
std::vector<int> OneOfEach(const std::vector<PieceKind>& kinds) {
  std::vector<int> pieces;
  for (std::size_t k = 0; k < kinds.size(); ++k) pieces.push_back(static_cast<int>(k));
  return pieces;
}

std::vector<SequenceSheet> SheetsOf(const std::vector<Size>& sizes) {
  std::vector<SequenceSheet> sheets;
  for (const Size& s : sizes) sheets.push_back(SequenceSheet{s.length, s.height});
  return sheets;
}

// Every piece on one sheet once, in its size (turned only when allowed),
// inside the sheet, a kerf clear of the others, cut in the program's stages.
void ExpectSound(const std::vector<SheetPlan>& plans, const std::vector<PieceKind>& kinds,
                 const std::vector<SequenceSheet>& sheets, double kerf, bool turn,
                 const char* what) {
  // An ASSERT here leaves only this function, not the calling test. It has to come first because
  // plans and sheets are both indexed by s below.
  ASSERT_EQ(plans.size(), sheets.size()) << what;
  // Counted by kind index, which is enough only because each kind stands for a single piece.
  std::vector<int> seen(kinds.size(), 0);
  // Positions are sums and differences of doubles, so exact comparison could reject a layout that
  // is merely rounded.
  const double eps = 1e-9;
  for (std::size_t s = 0; s < plans.size(); ++s) {
    const std::vector<PlacedPiece>& placed = plans[s].pieces;
    ASSERT_EQ(placed.size(), plans[s].kinds.size()) << what;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const PlacedPiece& p = placed[i];
      const PieceKind& k = kinds[plans[s].kinds[i]];
      ++seen[plans[s].kinds[i]];
      EXPECT_EQ(p.PieceNo, k.PieceNo) << what;
      const double l = p.Right - p.Left, h = p.Top - p.Bottom;
      const bool as_given = std::abs(l - k.Length) < eps && std::abs(h - k.Height) < eps;
      const bool turned = std::abs(l - k.Height) < eps && std::abs(h - k.Length) < eps;
      EXPECT_TRUE(as_given || (turn && turned)) << what;
      EXPECT_GE(p.Left, -eps) << what;
      EXPECT_GE(p.Bottom, -eps) << what;
      EXPECT_LE(p.Right, sheets[s].Length + eps) << what;
      EXPECT_LE(p.Top, sheets[s].Height + eps) << what;
      // Looking only at earlier pieces tests each pair once. A gap of a kerf in one of the four
      // directions is enough: with kerf 0.25, a piece ending at 4.875 lets its neighbour start at
      // 5.125.
      for (std::size_t j = 0; j < i; ++j) {
        const PlacedPiece& q = placed[j];
        const bool apart = p.Left >= q.Right + kerf - eps || q.Left >= p.Right + kerf - eps ||
                           p.Bottom >= q.Top + kerf - eps || q.Bottom >= p.Top + kerf - eps;
        EXPECT_TRUE(apart) << what << ": pieces " << i << " and " << j << " of sheet " << s;
      }
    }
    EXPECT_TRUE(CutInProgramStages(plans[s])) << what;
  }
  // A count of 0 means a piece was left out, 2 that it was placed twice; either would pass the
  // geometric checks above.
  for (int n : seen) EXPECT_EQ(n, 1) << what;
}

TEST(StrongSheetPackingTest, FindsALayoutWhereThereIsOneAndNoneWhereThereIsNot) {
  // The numbers are chosen to sit on the edge. Two pieces of 4.875 and a kerf of 0.25 make exactly
  // 10, while 5 + 0.25 + 4.875 = 10.125 is too long. Two 6 x 6 pieces cover only 72 of 100, yet 6
  // + 6 exceeds 10 both ways. In the turned case, the 5 x 10 space beside the first piece is
  // filled by 4 x 6 next to a turned 6 x 1, then by 4 x 2 and 4 x 3 both turned, as 2 + 3 = 5.
  const std::vector<PackingCase> cases = {
      {"four quarters", {{10, 10}}, 0, false, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, true},
      {"two halves a kerf apart", {{10, 10}}, 0.25, false, {{4.875, 10}, {4.875, 10}}, true},
      {"two halves with no room for the kerf",
       {{10, 10}},
       0.25,
       false,
       {{5, 10}, {4.875, 10}},
       false},
      {"more area than the sheet", {{10, 10}}, 0, false, {{5, 10}, {5, 10}, {1, 1}}, false},
      {"a piece larger than the sheet", {{10, 10}}, 0, true, {{11, 2}}, false},
      {"fits only turned, not allowed", {{10, 4}}, 0, false, {{4, 10}}, false},
      {"fits only turned, allowed", {{10, 4}}, 0, true, {{4, 10}}, true},
      {"a full sheet only with pieces turned that would fit their rooms as given",
       {{10, 10}},
       0,
       true,
       {{5, 10}, {4, 2}, {4, 3}, {4, 6}, {6, 1}},
       true},
      {"a big piece with a frame of strips",
       {{12, 12}},
       0,
       false,
       {{8, 8}, {4, 8}, {8, 4}, {4, 4}},
       true},
      {"two sheets of different sizes, each filled",
       {{6, 6}, {10, 4}},
       0,
       false,
       {{6, 3}, {6, 3}, {5, 4}, {5, 4}},
       true},
      {"room enough by area, not by shape", {{10, 10}}, 0, true, {{6, 6}, {6, 6}}, false},
      {"no more pieces than a sheet may hold",
       {{10, 10}},
       0,
       false,
       {{1, 1}, {1, 1}, {1, 1}},
       false,
       2},
      {"the rest on another sheet",
       {{10, 10}, {10, 10}},
       0,
       false,
       {{1, 1}, {1, 1}, {1, 1}},
       true,
       2},
  };
  for (const PackingCase& c : cases) {
    const std::vector<PieceKind> kinds = KindsOf(c.pieces);
    const std::vector<SequenceSheet> sheets = SheetsOf(c.sheets);
    const SequenceRules rules{c.kerf, c.turn, c.max_pieces};
    SheetPacking packing(kinds, OneOfEach(kinds), sheets, rules);
    std::mt19937 random(7);
    EXPECT_EQ(packing.Go(5000, random), c.fits) << c.what;
    if (c.fits) ExpectSound(packing.Plans(), kinds, sheets, c.kerf, c.turn, c.what);
  }
}

// A sheet cut into pieces by straight cuts, the pieces then shuffled: the
// search has to find a layout as full as the sheet itself.
TEST(StrongSheetPackingTest, PutsACutUpSheetTogetherAgain) {
  const std::vector<Size> pieces = {{14, 4}, {78, 4}, {74, 4},  {18, 4}, {8, 8},   {29, 3},
                                    {5, 71}, {7, 71}, {3, 18},  {9, 18}, {17, 52}, {17, 37},
                                    {5, 83}, {5, 5},  {66, 88}, {38, 4}, {33, 4}};
  double area = 0;
  for (const Size& p : pieces) area += p.length * p.height;
  // Whole numbers of this size add up exactly in a double, so equality is fine. It guards the list
  // itself: a mistyped size would leave waste or make the job impossible.
  ASSERT_EQ(area, 100 * 100);
  std::vector<PieceKind> kinds = KindsOf(pieces);
  std::vector<int> order = OneOfEach(kinds);
  std::shuffle(order.begin(), order.end(), std::mt19937(3));
  const std::vector<SequenceSheet> sheets = SheetsOf({{100, 100}});
  SheetPacking packing(kinds, order, sheets, SequenceRules{0, false, 200});
  std::mt19937 random(1);
  // Taken up again where it stopped, a few orders at a time.
  bool found = false;
  // The same packing and generator are used in each round, up to 400 x 100 = 40,000 orders in all.
  for (int round = 0; round < 400 && !found; ++round) found = packing.Go(100, random);
  ASSERT_TRUE(found);
  ExpectSound(packing.Plans(), kinds, sheets, 0, false, "cut-up sheet");
}

TEST(StrongSheetPackingTest, RandomJobsGetSoundLayoutsOrNone) {
  std::mt19937 random(11);
  int found = 0;
  for (int job = 0; job < 60; ++job) {
    std::vector<Size> sizes;
    const int n = std::uniform_int_distribution<int>(3, 60)(random);
    // Braces evaluate their contents from left to right, so the length is always drawn before the
    // height.
    for (int i = 0; i < n; ++i)
      sizes.push_back(Size{std::uniform_real_distribution<double>(0.5, 6)(random),
                           std::uniform_real_distribution<double>(0.5, 6)(random)});
    const std::vector<PieceKind> kinds = KindsOf(sizes);
    const std::vector<SequenceSheet> sheets = SheetsOf({{20, 15}, {12, 12}});
    // Kerf goes by threes and turning by twos, so six jobs in a row cover all four combinations.
    const double kerf = job % 3 == 0 ? 0 : 0.125;
    const bool turn = job % 2 == 0;
    SheetPacking packing(kinds, OneOfEach(kinds), sheets, SequenceRules{kerf, turn, 40});
    // Not finding a layout is no error here: 60 pieces averaging about 10.6 in area come to far
    // more than the 444 the two sheets offer.
    if (!packing.Go(300, random)) continue;
    ++found;
    const std::vector<SheetPlan> plans = packing.Plans();
    for (const SheetPlan& plan : plans) EXPECT_LE(plan.pieces.size(), 40u) << "job " << job;
    ExpectSound(plans, kinds, sheets, kerf, turn, "random job");
  }
  // Without this the test would also pass if the search never found anything.
  EXPECT_GT(found, 10) << "too few layouts found to judge them";
}

// Cuts a region into pieces by random guillotine cuts, alternating their
// direction, at most `depth` deep: pieces that fill it exactly and come
// apart in the program's stages.
void CutUp(double length, double height, bool across, int depth, std::mt19937& random,
           std::vector<Size>& pieces) {
  // Cutting across divides the height, otherwise the length. Only this side decides whether to
  // stop, so a long piece under 4 high stays whole when its height is due to be cut.
  const double side = across ? height : length;
  if (depth == 0 || side < 4 || std::bernoulli_distribution(0.15)(random)) {
    pieces.push_back(Size{length, height});
    return;
  }
  // Cuts fall on whole units from 1 to side - 1, so neither part is empty and sides stay whole: a
  // 40 x 40 region cut across at 15 gives 40 x 15 and 40 x 25, each then cut along its length.
  const double at = std::uniform_int_distribution<int>(1, static_cast<int>(side) - 1)(random);
  if (across) {
    CutUp(length, at, false, depth - 1, random, pieces);
    CutUp(length, height - at, false, depth - 1, random, pieces);
  } else {
    CutUp(at, height, true, depth - 1, random, pieces);
    CutUp(length - at, height, true, depth - 1, random, pieces);
  }
}

// Sheets cut up so, some pieces a unit shorter, keep the search going long
// enough to start again (after 20,000 orders that found nothing better);
// what it then finds must still hold every piece once, as the search's own
// count of the pieces left out said.
TEST(StrongSheetPackingTest, StaysSoundWhenItStartsAgain) {
  std::mt19937 random(5);
  int late = 0;
  for (int job = 0; job < 40; ++job) {
    std::vector<Size> sizes;
    // Six levels give at most 64 pieces, well below the limit of 200 per sheet.
    CutUp(40, 40, true, 6, random, sizes);
    // A shortened piece still fits the place it was cut from, so a layout exists for each job.
    // Lengths of 1 are left alone, as they would become 0.
    for (Size& z : sizes)
      if (z.length > 1 && std::bernoulli_distribution(0.3)(random)) z.length -= 1;
    const std::vector<PieceKind> kinds = KindsOf(sizes);
    std::vector<int> order = OneOfEach(kinds);
    std::shuffle(order.begin(), order.end(), random);
    const std::vector<SequenceSheet> sheets = SheetsOf({{40, 40}});
    SheetPacking packing(kinds, order, sheets, SequenceRules{0, false, 200});
    int rounds = 0;
    bool found = false;
    // The increment also runs after the successful round, so rounds counts the calls made. A find
    // in call 10 gives 20,000 and is not late; one in call 11 gives 22,000 and is.
    for (; rounds < 40 && !found; ++rounds) found = packing.Go(2000, random);
    if (!found) continue;
    if (rounds * 2000 > 20000) ++late;
    ExpectSound(packing.Plans(), kinds, sheets, 0, false, "job found after starting again");
  }
  EXPECT_GT(late, 0) << "no job was found after the search started again";
}

TEST(StrongSheetPackingTest, StopsWhenAsked) {
  // The areas add up to 101 on a sheet of 100, so no order can succeed and the search can't end
  // early by finding a layout.
  const std::vector<PieceKind> kinds = KindsOf({{5, 10}, {5, 10}, {1, 1}});
  SheetPacking packing(kinds, OneOfEach(kinds), SheetsOf({{10, 10}}), SequenceRules{});
  std::mt19937 random(1);
  int asked = 0;
  // The callback says no five times and yes on the sixth call. The exact count below also shows
  // that Go doesn't ask again after a yes, and that it didn't give up before being told to.
  EXPECT_FALSE(packing.Go(1000000, random, [&] { return ++asked > 5; }));
  EXPECT_EQ(asked, 6);
}

}  // namespace
}  // namespace pw
