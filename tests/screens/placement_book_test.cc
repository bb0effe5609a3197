// Sheets read back from placement records: patterns, stock sizes and the
// summary's figures, without a run.
#include "screens/placement_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/sheet_view.h"
#include "support/job_builder.h"

namespace pw {
namespace {

// Lays the pieces in a row from the left edge with a gap of 0.125 between them, numbered 1, 2, 3
// in list order, so the nth size stands for piece n of the job. For {48, 24} and {24, 24} the
// second piece runs from 48.125 to 72.125, and that right edge is how far the record reaches.
PlacementRecord Pieces(const std::vector<std::pair<double, double>>& sizes) {
  PlacementRecord r;
  double x = 0;
  int n = 0;
  for (auto [length, height] : sizes) {
    ++n;
    r.SetPieceNo(n, static_cast<std::int16_t>(n));
    r.SetLeftX(n, x);
    r.SetRightX(n, x + length);
    r.SetTopY(n, height);
    x += length + 0.125;
  }
  return r;
}

// Looks for the text anywhere in a line, so a test need not know the indent or what follows.
bool HasLine(const SheetViewBook& book, const std::string& text) {
  for (const std::string& line : book.summary_lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(PlacementBook, EachRecordGetsTheFirstStockSizeOnFromThePreviousThatHoldsIt) {
  // Size 1 is small, size 2 large, size 3 small again.
  const JobData job = MakeJob({{48, 24, 5}, {96, 48, 5}, {30, 30, 5}}, {{20, 10, 9}}, 0.125);
  struct Case {
    const char* what;
    std::vector<PlacementRecord> records;
    std::vector<double> lengths;  // of each pattern's stock, or how far its pieces reach
  };
  // Against stock of 48 x 24, 96 x 48 and 30 x 30, small fits size 1 and large needs size 2.
  // Square is short enough for size 1 but at 28 too high for its 24. Nowhere is longer than every
  // size.
  const PlacementRecord small = Pieces({{20, 10}});
  const PlacementRecord large = Pieces({{60, 30}});
  const PlacementRecord square = Pieces({{20, 28}});
  const PlacementRecord nowhere = Pieces({{120, 10}});
  // The search moves forward only. After large has moved it to size 2, small stays there and gets
  // 96, although size 1 would hold it. A record that no size holds does not move the search: small
  // after nowhere still gets 48.
  const Case cases[] = {
      {"small sheets first", {small, large}, {48, 96}},
      {"no going back to a smaller size", {large, small}, {96, 96}},
      {"on to the next size that holds it", {small, square}, {48, 96}},
      {"a piece no size holds: drawn as far as it reaches", {nowhere, small}, {120, 48}},
  };
  for (const Case& c : cases) {
    const SheetViewBook book = BookFromPlacements(c.records, job, false);
    // The loop below indexes the book's sheets by the expected list, so a wrong count has to end
    // the test here.
    ASSERT_EQ(book.sheets.size(), c.lengths.size()) << c.what;
    for (std::size_t i = 0; i < c.lengths.size(); ++i) {
      EXPECT_EQ(book.sheets[i].SheetLength, c.lengths[i]) << c.what << ", pattern " << i + 1;
      // No stock size is 120 long, so in the expected lengths 120 marks the pattern whose stock is
      // not known.
      EXPECT_EQ(book.sheets[i].stock_known, c.lengths[i] != 120) << c.what << ", pattern " << i + 1;
    }
  }
}

TEST(PlacementBook, RepeatsMakeOnePatternAndTheSummaryCountsEverySheet) {
  JobData job = MakeJob({{96, 48, 9}}, {{48, 24, 5}, {24, 24, 1}}, 0.125);
  job.SetPieceDescription(1, "Top");
  job.SetMaterialCost(0.5);
  job.SetCostBasis(static_cast<std::int16_t>(CostBasisCode::kActualArea));
  PlacementRecord half;  // one piece 1: 25% of the sheet
  half.SetPieceNo(1, 1);
  half.SetRightX(1, 48);
  half.SetTopY(1, 24);
  const PlacementRecord other = Pieces({{48, 24}, {24, 24}});  // 1 and 2: 37.5%
  // The two equal records follow each other and become one pattern with one extra sheet. They use
  // up sheet numbers 1 and 2, so the next pattern starts at 3.
  const SheetViewBook book = BookFromPlacements({half, half, other}, job, false);
  ASSERT_EQ(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets[0].SheetNo, 1);
  EXPECT_EQ(book.sheets[0].ExtraSheets, 1);
  // The piece covers 48 x 24 = 1152 of 96 x 48 = 4608. Over all three sheets it is 4032 of 13824,
  // the 29.2% below, which counts the repeated sheet twice.
  EXPECT_DOUBLE_EQ(book.sheets[0].SheetEfficiency, 25);
  EXPECT_EQ(book.sheets[1].SheetNo, 3);
  EXPECT_TRUE(HasLine(book, "A total of  3 sheets of raw material were used for this job"));
  EXPECT_TRUE(HasLine(book, "29.2% of the total sheet material was used."));
  EXPECT_TRUE(HasLine(book, "37.5 % of the sheet material was used in the last layout pattern"));
  // (1152 + 1152 + 1728) x 0.5
  EXPECT_TRUE(HasLine(book, "The total material cost, based on the piece sizes is $ 2016.00"));
  // Of piece 1, 5 wanted and 3 placed; piece 2 all placed.
  EXPECT_TRUE(HasLine(book, "   1  Top                        48.00       24.00         2     2304.00"));
  // The two tops not placed are listed above with 2 x 1152 = 2304. Piece 2 must have no such row.
  // Searching backwards from position 0 can only match at the start of a line, so the same text
  // further along does not count.
  for (const std::string& line : book.summary_lines) EXPECT_NE(line.rfind("   2  ", 0), 0u) << line;
}

TEST(PlacementBook, ASheetNoStockSizeHoldsSaysSoInItsHeading) {
  const JobData job;  // no stock sizes: not the job of the file
  const SheetViewBook book = BookFromPlacements({Pieces({{30, 20}})}, job, false);
  // The buffer only points into page, two bytes to a cell, character first and colour second.
  ScreenBytes page{};
  const CellBuffer screen{page.data(), kScreenColumns, kScreenRows};
  DrawSheetViewPage(screen, book, SheetViewPage{}, job, SheetViewLook{}, true);
  std::string heading;
  for (int c = 1; c <= kScreenColumns; ++c) heading += static_cast<char>(screen.Cell(1, c)[0]);
  EXPECT_EQ(heading.find(" Sheet 1   No stock size of the job holds these pieces"), 0u) << heading;
  int piece_cells = 0;  // drawn all the same, on the pieces' own extent
  // The upper four bits of the colour byte are the background. Cells with background 2, the fill
  // of piece 1, are counted.
  for (int r = 2; r <= 24; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) piece_cells += (screen.Cell(r, c)[1] >> 4) == 2;
  // The drawing has 23 rows of 80 cells, so the piece has to fill more than half of them.
  EXPECT_GT(piece_cells, 23 * 40);
}

}  // namespace
}  // namespace pw
