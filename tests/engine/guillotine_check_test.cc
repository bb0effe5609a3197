/*
 * Checks how many stages of straight cuts a layout needs: drawn layouts against known counts, then
 * layouts from RunJob against the limit kProgramCutStages. Both go through GuillotineStages, which
 * takes strips as the first stage and gives -1 where no straight cut separates the pieces.
 */
#include "engine/guillotine_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/layout_job.h"

namespace pw {
namespace {

struct StageCase {
  const char* what;
  std::vector<Rect> pieces;
  int stages;
};

TEST(GuillotineCheckTest, CountsTheStagesOfCuts) {
  // Trimming waste off a piece adds no stage: the 10 high piece beside the 20 high one counts 2,
  // one for the strip and one for the cut between them, though its own height takes a further cut.
  const std::vector<StageCase> cases = {
      {"one piece, trimmed only", {{0, 0, 30, 20}}, 0},
      {"two strips of one piece", {{0, 0, 30, 20}, {0, 20.125, 30, 40}}, 1},
      // The first stage cuts strips; side by side needs the second.
      {"two pieces side by side", {{0, 0, 30, 20}, {30.125, 0, 60, 10}}, 2},
      {"two strips of two", {{0, 0, 30, 20}, {30, 0, 60, 20}, {0, 20, 40, 30}, {40, 20, 50, 25}}, 2},
      {"a stacked column in a strip",
       {{0, 0, 30, 20}, {30, 0, 40, 10}, {30, 10, 38, 20}, {0, 20, 96, 48}}, 3},
      {"a strip's end region with sub-strips and their own pieces",
       {{0, 0, 50, 20}, {50, 0, 70, 10}, {50, 10, 60, 20}, {60, 10, 70, 15}}, 4},
      {"a pinwheel no straight cut separates",
       {{0, 0, 20, 10}, {20, 0, 30, 20}, {10, 20, 30, 30}, {0, 10, 10, 30}, {10, 10, 20, 20}}, -1},
  };
  for (const StageCase& c : cases) EXPECT_EQ(GuillotineStages(Layout(c.pieces)), c.stages) << c.what;
}

// The program's strips, end regions and sub-strips stay within the stages
// the constant promises; the strong optimizer is held to the same count.
TEST(GuillotineCheckTest, ProgramLayoutsNeedNoMoreThanItsStages) {
  const std::vector<JobData> jobs = {
      MakeJob({{96, 48, 20}}, {{30, 20, 4}, {17.75, 30, 4}, {6, 17.75, 4}, {34.5, 4, 4}, {12, 9, 6}, {5, 3, 9}}, 0.125),
      MakeJob({{100, 100, 20}}, {{41, 37, 3}, {23, 61, 2}, {13, 13, 4}, {7, 29, 4}, {52, 11, 2}, {3, 3, 4}}, 0),
  };
  for (bool fixed : {false, true})
    for (const JobData& job : jobs) {
      RunOutcome out;
      RunJob(out, job, MakeParams(3, 5, 98, fixed));
      ASSERT_FALSE(out.placements.records.empty());
      for (const PlacementRecord& r : out.placements.records) {
        const int stages = GuillotineStages(r);
        // The lower bound catches the -1 of a layout that cannot be cut, which the upper bound
        // alone would let pass.
        EXPECT_GE(stages, 0);
        EXPECT_LE(stages, kProgramCutStages);
      }
    }
}

}  // namespace
}  // namespace pw
