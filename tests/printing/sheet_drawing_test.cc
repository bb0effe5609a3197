#include "printing/sheet_drawing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pw {
namespace {

std::string S(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

void Place(PlacementRecord& r, int slot, int piece, double left, double right, double bottom,
           double top) {
  r.SetPieceNo(slot, static_cast<std::int16_t>(piece));
  r.SetLeftX(slot, left);
  r.SetRightX(slot, right);
  r.SetBottomY(slot, bottom);
  r.SetTopY(slot, top);
}

TEST(SheetPictureTest, SizeFollowsTheSheetsProportions) {
  struct Case {
    double length, height;
    std::size_t width, lines;
  };
  const Case cases[] = {
      {96, 48, 79, 17},  // too wide: 78 columns, rows = Nearest(15.6)
      {48, 96, 30, 24},  // Nearest(28.75) = 29
      {50, 50, 59, 24},  // 57.5 goes to the even 58
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const auto pic = SheetPicture(PlacementRecord{}, c.length * 1.001, c.height * 1.001);
    ASSERT_EQ(pic.size(), c.lines);
    for (const auto& line : pic) EXPECT_EQ(line.size(), c.width);
  }
}

TEST(SheetPictureTest, EmptySheetIsItsOutline) {
  const auto pic = SheetPicture(PlacementRecord{}, 48 * 1.001, 96 * 1.001);
  EXPECT_EQ(pic.front(), "+" + S(28, '-') + "+");
  EXPECT_EQ(pic[1], "|" + S(28, ' ') + "|");
  EXPECT_EQ(pic.back(), "+" + S(28, '-') + "+");
}

// One piece in the bottom-left quarter of a 96 x 48 sheet (78 x 16 cells):
// right edge 48 x 78 / 96.096 = 38.96 -> column 39; top 24 x 16 / 48.048 =
// 7.99 -> row 8; label at Nearest(19.48) = 19, Nearest(3.996) = 4.
TEST(SheetPictureTest, PieceOutlineJoinsTheSheetOutlineAndCarriesItsNumber) {
  PlacementRecord r;
  Place(r, 1, 3, 0, 48, 0, 24);
  const auto pic = SheetPicture(r, 96 * 1.001, 48 * 1.001);
  std::vector<std::string> want;
  want.push_back("+" + S(77, '-') + "+");                                // row 16
  for (int row = 15; row >= 9; --row) want.push_back("|" + S(77, ' ') + "|");
  want.push_back("+" + S(38, '-') + "+" + S(38, ' ') + "|");            // row 8
  for (int row = 7; row >= 5; --row) want.push_back("|" + S(38, ' ') + "|" + S(38, ' ') + "|");
  want.push_back("|" + S(18, ' ') + "3" + S(19, ' ') + "|" + S(38, ' ') + "|");  // row 4
  for (int row = 3; row >= 1; --row) want.push_back("|" + S(38, ' ') + "|" + S(38, ' ') + "|");
  want.push_back("+" + S(38, '-') + "+" + S(38, '-') + "+");            // row 0
  EXPECT_EQ(pic, want);
}

// A 48 x 96 sheet is 29 x 23 cells: one cell is 48.048 / 29 wide and
// 96.096 / 23 high. Two pieces side by side across the top, parted by a kerf.
TEST(SheetPictureTest, SharedEdgesAreDrawnOnceAndCornersWin) {
  PlacementRecord r;
  const double w = 48.048 / 29, h = 96.096 / 23;
  Place(r, 1, 12, 0, 10 * w, 21 * h, 96.096);
  Place(r, 2, 4, 10 * w + 0.01, 29 * w, 21 * h, 96.096);
  const auto pic = SheetPicture(r, 48.048, 96.096);
  // Row 23 (top edge): corners of both pieces at columns 0, 10 and 29.
  EXPECT_EQ(pic[0], "+" + S(9, '-') + "+" + S(18, '-') + "+");
  // Row 22: edges at 0, 10, 29 and the labels on row 22. Piece 12 at column
  // 5, its "2" at 6; piece 4 at Nearest(10.006 + 9.497) = 20.
  EXPECT_EQ(pic[1], "|" + S(4, ' ') + "12" + S(3, ' ') + "|" + S(9, ' ') + "4" + S(8, ' ') + "|");
  // Row 21: bottom edges of both pieces, corner at 10.
  EXPECT_EQ(pic[2], "+" + S(9, '-') + "+" + S(18, '-') + "+");
}

TEST(SheetPictureTest, TwoDigitNumberOfANarrowPieceRunsIntoTheNextColumn) {
  PlacementRecord r;
  const double w = 48.048 / 29, h = 96.096 / 23;
  Place(r, 1, 12, 0, 0.8 * w, 0, 4 * h);
  const auto pic = SheetPicture(r, 48.048, 96.096);
  // Centre column Nearest(0.4) = 0, so "1" overwrites the sheet's edge and
  // "2" lands on the piece's right edge in column 1; row 2.
  EXPECT_EQ(pic[23 - 2], "12" + S(27, ' ') + "|");
}

TEST(SheetPictureTest, OnlyTheFirstHundredSlotsAreDrawn) {
  PlacementRecord r;
  // 101 pieces stacked in a 101-wide sheet; piece 101 is the only one to the
  // right of column 78 x 100 / 101.
  const double unit = 1.0;
  for (int n = 1; n <= 101; ++n) Place(r, n, n == 101 ? 9 : 1, (n - 1) * unit, n * unit, 0, 1);
  const auto pic = SheetPicture(r, 101 * 1.001, 10 * 1.001);
  for (const auto& line : pic) EXPECT_EQ(line.find('9'), std::string::npos) << line;
}

TEST(SheetPictureTest, DamagedCoordinatesStayInsideThePicture) {
  PlacementRecord r;
  Place(r, 1, 77, -5e30, 5e30, -1e20, 1e20);
  Place(r, 2, 5, 30, 10, 40, 20);  // edges in the wrong order
  const auto pic = SheetPicture(r, 48.048, 96.096);
  ASSERT_EQ(pic.size(), 24u);
  for (const auto& line : pic) EXPECT_EQ(line.size(), 30u);
}

}  // namespace
}  // namespace pw
