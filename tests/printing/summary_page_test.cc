/*
 * Checks the summary page that closes a run: sheets used, average and last efficiency, material
 * cost and the pieces left over. Each test fills a RunSummary by hand, prints it through Print and
 * compares the lines with Top, the common head of the page, followed by the lines expected for
 * that case. The fixture adds a piece table for runs that ended with pieces unplaced.
 */
#include "printing/summary_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_test_util.h"

namespace pw {
namespace {

using Lines = std::vector<std::string>;

// Everything up to the sheets line: the page break (when needed), eight empty
// lines, the title and five empty lines.
Lines Top(bool form_feed) {
  Lines l;
  // The page break is a line of its own, so it moves every later index by one. It is expected when
  // the pages are not printed one per sheet of paper.
  if (form_feed) l.push_back("\x0c");
  for (int i = 0; i < 8; ++i) l.push_back("");
  l.push_back("                            Summary Page");
  for (int i = 0; i < 5; ++i) l.push_back("");
  return l;
}

Lines Print(const RunSummary& s, const JobData& job, bool one_per_page, bool fractional) {
  TextLineWriter out;
  PrintSummaryPage(out, s, job, one_per_page, fractional);
  return PrintedLines(out.Text());
}

TEST(SummaryPageTest, OneSheetEverythingPlacedNoCost) {
  RunSummary s;
  s.SheetNo = 1;
  // With a single sheet the average and the last pattern would repeat each other, and the expected
  // page has neither line.
  s.EfficiencySum = 77;
  s.SheetEfficiency = 77;
  Lines want = Top(false);
  want.push_back(" 1 sheet of raw material was used for this job");
  want.push_back("");
  want.push_back("");
  want.push_back("\x0c");
  EXPECT_EQ(Print(s, JobData{}, true, false), want);
}

TEST(SummaryPageTest, ThreeSheetsAverageLastPatternAndSheetCost) {
  // Patterns of 90 % (cut twice) and 60 %; three 96 x 48 sheets at 0.02.
  JobData job;
  job.SetMaterialCost(0.02);
  job.SetCostBasis(1);
  RunSummary s;
  s.SheetNo = 3;
  // The sum takes a pattern once for every sheet cut from it: (2 x 90 + 60) / 3 = 80.0 is the
  // average, where counting patterns would give 75.
  s.EfficiencySum = 2 * 90 + 60;
  s.SheetEfficiency = 60;
  // One sheet has 96 x 48 = 4608 units of area, so three at 0.02 cost 276.48. The cost by pieces
  // differs clearly, which shows which figure was printed.
  s.CostBySheets = 3 * 0.02 * 4608;
  s.CostByPieces = 100;
  Lines want = Top(true);
  want.push_back("A total of  3 sheets of raw material were used for this job");
  want.push_back("");
  want.push_back("80.0% of the total sheet material was used.");
  want.push_back("");
  want.push_back("60.0 % of the sheet material was used in the last layout pattern");
  want.push_back("");
  want.push_back("The total material cost, based on the number of sheets used is $  276.48");
  want.push_back("\x0c");
  EXPECT_EQ(Print(s, job, false, false), want);

  // Basis 0 switches to the cost by pieces. The cost is the last line but one, before the closing
  // form feed.
  job.SetCostBasis(0);
  EXPECT_EQ(Print(s, job, false, false)[want.size() - 2],
            "The total material cost, based on the piece sizes is $  100.00");
}

class PiecesLeftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pieces_[3] = PieceEntry{30, 20, 2, 3};
    pieces_[5] = PieceEntry{24.5, 12.25, 1, 5};
    pieces_[7] = PieceEntry{10, 10, 0, 7};  // all placed: not listed
    summary_.SheetNo = 0;
    // Equals the quantities in the table, 2 + 1 + 0. The summary only points to the table, which
    // therefore has to live as long as the summary is used.
    summary_.PiecesLeft = 3;
    summary_.Pieces = &pieces_;
  }
  PieceTable pieces_{};
  RunSummary summary_;
};

TEST_F(PiecesLeftTest, DecimalTableOfPiecesNotUsed) {
  Lines want = Top(false);
  // No sheet laid out: the count says so instead of claiming one sheet.
  want.push_back("A total of  0 sheets of raw material were used for this job");
  want.push_back("");
  want.push_back("There is not enough material to complete the sheet layout");
  want.push_back("");
  want.push_back("");
  want.push_back("The following cut size pieces were not used");
  want.push_back("");
  want.push_back("                Lenght        Height      Quantity        Area");
  want.push_back(Sp(14) + "   30.00" + Sp(7) + "   20.00" + Sp(11) + "  2" + Sp(9) + "    1200.00");
  // The area is length x height x quantity: 24.5 x 12.25 = 300.125, an exact half that has to be
  // rounded up to 300.13, not to the even 300.12.
  want.push_back(Sp(14) + "   24.50" + Sp(7) + "   12.25" + Sp(11) + "  1" + Sp(9) + "     300.13");
  want.push_back("");
  want.push_back("");
  want.push_back("\x0c");
  EXPECT_EQ(Print(summary_, JobData{}, true, false), want);
}

TEST_F(PiecesLeftTest, FractionalRows) {
  const Lines lines = Print(summary_, JobData{}, true, true);
  // Index 22 is the first table row: 14 lines of head, then seven lines of messages and spacing
  // and the column heading.
  EXPECT_EQ(lines[22], Sp(16) + "30       " + Sp(5) + "20       " + Sp(4) + "  2" + Sp(6) + "    1200.00");
  EXPECT_EQ(lines[23], Sp(16) + "24 1/2   " + Sp(5) + "12 1/4   " + Sp(4) + "  1" + Sp(6) + "     300.13");
}

}  // namespace
}  // namespace pw
