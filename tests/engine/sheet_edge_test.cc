// No piece past the edge of its sheet as entered, by either search, while
// a piece as long as the sheet, and pieces with their kerfs that fill it,
// still fit.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/layout_job.h"
#include "support/placement_text.h"

namespace pw {
namespace {

struct EdgeCase {
  const char* what;
  JobData job;
  bool fixed;
  int sheets;  // the records the job takes; 0: as many as it needs
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }

const EdgeCase kCases[] = {
    // Three of 27.55 leave 9.442 of the sheet enlarged to 92.092: the 9.4375
    // piece beside them would reach 92.0875 on the 92 sheet.
    {"a piece that fits beside a strip only on the enlarged sheet",
     MakeJob({{92, 48, 2}}, {{27.55, 15, 3}, {9.4375, 15, 1}}, 0), true, 0},
    // Two of 1399 and a kerf reach 2802 of the 2802.8 the enlargement
    // gives: four would fit one sheet, three do on the sheet as entered.
    {"millimetre pieces two of which overrun a 2800 sheet by 2",
     MakeJob({{2800, 2070, 3}}, {{1399, 1033, 4}, {600, 400, 3}}, 4), false, 0},
    {"a piece as long and as tall as the sheet", MakeJob({{96, 48, 1}}, {{96, 48, 1}}, 0.125), true, 1},
    {"pieces and kerfs that fill the sheet both ways", MakeJob({{96, 48, 1}}, {{47.9375, 23.9375, 4}}, 0.125),
     true, 1},
    // 2800 long; 1398 + 4 + 1398 = 2800; 500 + 4 + 781 + 4 + 781 = 2070.
    {"millimetre pieces that fill the sheet exactly",
     MakeJob({{2800, 2070, 1}}, {{2800, 500, 1}, {1398, 781, 4}}, 4), true, 1},
};

class SheetEdge : public ::testing::TestWithParam<EdgeCase> {};

void ExpectInsideTheSheets(const RunOutcome& out, const EdgeCase& c) {
  EXPECT_EQ(out.summary.PiecesLeft, 0);
  if (c.sheets > 0) {
    EXPECT_EQ(out.placements.records.size(), static_cast<std::size_t>(c.sheets));
  }
  const EdgeReach reach = ReachPastEdges(out.before, out.after, out.placements.records);
  EXPECT_EQ(reach.pieces_past, 0) << "reaching " << reach.furthest << " past";
  EXPECT_EQ(out.Books(c.fixed), std::vector<std::string>{});
  for (const SheetPattern& p : out.output.patterns) {  // drawn in the frame they always were
    EXPECT_DOUBLE_EQ(p.CurLength, p.SheetLength * 1.001);
    EXPECT_DOUBLE_EQ(p.CurHeight, p.SheetHeight * 1.001);
  }
}

TEST_P(SheetEdge, TheProgramsSearchLaysEveryPieceInside) {
  const EdgeCase& c = GetParam();
  RunOutcome out;
  RunJob(out, c.job, MakeParams(3, 5, 98, c.fixed));
  ExpectInsideTheSheets(out, c);
}

TEST_P(SheetEdge, TheStrongSearchLaysEveryPieceInside) {
  const EdgeCase& c = GetParam();
  RunOutcome out;
  RunStrong(out, c.job, MakeParams(3, 5, 98, c.fixed));
  ExpectInsideTheSheets(out, c);
}

INSTANTIATE_TEST_SUITE_P(Jobs, SheetEdge, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace pw
