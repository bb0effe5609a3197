/*
 * Checks the parts of a layout page one by one: the sheet header, the repeat line, the drawing
 * with its part list, the notes and the page end. Each part is written to its own TextLineWriter
 * and compared as exact text, because columns and line ends matter on paper. The part list tests
 * share a fixture with two placed pieces and take the expected drawing from SheetPicture.
 */
#include "printing/sheet_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_test_util.h"
#include "printing/sheet_drawing.h"

namespace pw {
namespace {

using Lines = std::vector<std::string>;

TEST(SheetHeaderTest, DecimalAndFractionalSizes) {
  TextLineWriter out;
  PrintSheetHeader(out, 12, 96, 48, false);
  EXPECT_EQ(out.Text(),
            "\r\n"
            "   This is the piece layout for sheet number  12\r\n"
            "\r\n"
            "     The Sheet Size is     96.0 by     48.0\r\n"
            "\r\n");

  TextLineWriter frac;
  PrintSheetHeader(frac, 1, 96.5, 48.25, true);
  // Each fractional size is padded to nine characters, which leaves blanks even at the end of the
  // line. Index 3 is the fourth line, as the header opens with an empty one.
  EXPECT_EQ(PrintedLines(frac.Text())[3], "     The Sheet Size is 96 1/2    by 48 1/4   ");
}

TEST(RepeatLineTest, CountsThisSheetInATwoCharacterField) {
  TextLineWriter out;
  // The argument counts the further sheets, so 2 is printed as 3 and 11 as 12.
  PrintRepeatLine(out, 2);
  EXPECT_EQ(out.Text(), "There are  3 sheets of this cutting pattern required\r\n\r\n");
  TextLineWriter many;
  PrintRepeatLine(many, 11);
  EXPECT_EQ(PrintedLines(many.Text())[0], "There are 12 sheets of this cutting pattern required");
}

class PartListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job_.SetPieceDescription(7, "Shelf");
    job_.SetPieceDescription(2, "Door \x82");  // code page bytes pass as they are
    // Piece 7 sits in slot 1 and piece 2 in slot 2, so the expected list shows that the order is
    // by slot and not by piece number.
    Place(1, 7, 0, 23.5, 0, 11.25);
    Place(2, 2, 23.625, 143.625, 0, 12);  // 120 long
  }
  void Place(int slot, int piece, double left, double right, double bottom, double top) {
    layout_.SetPieceNo(slot, static_cast<std::int16_t>(piece));
    layout_.SetLeftX(slot, left);
    layout_.SetRightX(slot, right);
    layout_.SetBottomY(slot, bottom);
    layout_.SetTopY(slot, top);
  }
  Lines Print(bool fractional, double efficiency) {
    TextLineWriter out;
    PrintPartList(out, layout_, 144 * 1.001, 48 * 1.001, efficiency, job_, fractional);
    return PrintedLines(out.Text());
  }

  JobData job_;
  PlacementRecord layout_;
};

TEST_F(PartListTest, DecimalPage) {
  const Lines lines = Print(false, 87.26);
  // 144 x 48: 78 columns and Nearest(10.4) = 10 rows, so 11 drawing lines.
  Lines want = SheetPicture(layout_, 144 * 1.001, 48 * 1.001);
  ASSERT_EQ(want.size(), 11u);
  want.push_back("");
  want.push_back("         Part  #,         Length     Height    Part Description");
  want.push_back(Sp(12) + " 7" + Sp(12) + "23.50" + Sp(6) + "11.25" + Sp(6) + "Shelf");
  // A length of 120.00 is one character wider than its five-character field. It is printed in full
  // and pushes the rest of the line one column to the right.
  want.push_back(Sp(12) + " 2" + Sp(12) + "120.00" + Sp(6) + "12.00" + Sp(6) + "Door \x82");
  want.push_back("");
  want.push_back("87.3%  of the sheet material was used");
  want.push_back("");
  want.push_back("");
  EXPECT_EQ(lines, want);
}

TEST_F(PartListTest, FractionalLinesAndFullSheet) {
  const Lines lines = Print(true, 100);
  // Counted from the end, so the height of the drawing does not matter: two pieces, an empty line,
  // the share used and two empty lines make six.
  const std::size_t first = lines.size() - 6;
  EXPECT_EQ(lines[first], Sp(12) + " 7" + Sp(12) + "23 1/2   " + Sp(2) + "11 1/4   " + " " + "Shelf");
  EXPECT_EQ(lines[first + 1], Sp(12) + " 2" + Sp(12) + "120      " + Sp(2) + "12       " + " " + "Door \x82");
  EXPECT_EQ(lines[first + 3], "100.0%  of the sheet material was used");
}

TEST_F(PartListTest, ListsEverySlotUpToTwoHundred) {
  layout_.Clear();
  // With 130 slots the list must go past slot 100, where the drawing stops. Every piece is 0.5
  // long, so one line beginning can count them all.
  for (int n = 1; n <= 130; ++n) Place(n, 1, n - 1, n - 0.5, 0, 1);
  const Lines lines = Print(false, 50);
  int listed = 0;
  for (const auto& l : lines) listed += l.rfind(Sp(12) + " 1" + Sp(12) + " 0.50", 0) == 0;
  EXPECT_EQ(listed, 130);
}

TEST(LayoutNotesTest, OnlyNotesForLayoutPagesOrBoth) {
  MessageSet m;
  // Placement 0 is left out, while 1 and 2 are printed. Messages 3 and 4 are never set and must
  // not leave empty lines between the notes.
  m.SetMessageText(1, "Cover only");
  m.SetMessagePlacement(1, 0);
  m.SetMessageText(2, "Grain runs lengthwise");
  m.SetMessagePlacement(2, 1);
  m.SetMessageText(5, "Edge band all round");
  m.SetMessagePlacement(5, 2);
  TextLineWriter out;
  PrintLayoutNotes(out, m);
  EXPECT_EQ(out.Text(), "Grain runs lengthwise\r\nEdge band all round\r\n");
}

TEST(PageEndTest, FormFeedOrThreeEmptyLines) {
  TextLineWriter ff, run_on;
  PrintPageEnd(ff, true);
  PrintPageEnd(run_on, false);
  EXPECT_EQ(ff.Text(), "\x0c\r\n");
  EXPECT_EQ(run_on.Text(), "\r\n\r\n\r\n");
}

}  // namespace
}  // namespace pw
