/*
 * Checks how a framed box is built, where it is placed and how a window's shadow is drawn. The
 * build tests read the box's own buffer, the placement tests compare plain coordinates, and the
 * shadow tests write to video memory and read the terminal. Rows and columns count from 1, and
 * frame bytes are code page 437 line characters.
 */
#include "display_fixture.h"
#include "toolkit/display/frame_box.h"

namespace pw::testing {
namespace {

// A cell is a pair: the character at index 0 and its colour attribute at index 1.
std::string BoxRow(Box& box, int row) {
  std::string text;
  for (int c = 1; c <= box.width; ++c) text += static_cast<char>(box.Buffer().Cell(row, c)[0]);
  return text;
}

// The longest line has 4 characters; a margin and a frame column on both sides make 8. Two lines
// and two frame rows make 4.
TEST_F(DisplayTest, BoxIsAsWideAsItsLongestLinePlusMargins) {
  BoxDescription d;
  d.lines = {"ab", "abcd"};
  d.style = 1;
  Box box = BuildBox(d);
  EXPECT_EQ(box.width, 8);
  EXPECT_EQ(box.rows, 4);
  EXPECT_EQ(BoxRow(box, 1), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(BoxRow(box, 2), "\xB3 ab   \xB3");
  EXPECT_EQ(BoxRow(box, 3), "\xB3 abcd \xB3");
  EXPECT_EQ(BoxRow(box, 4), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
}

TEST_F(DisplayTest, BoxWithoutFrameHasNoMargin) {
  BoxDescription d;
  d.lines = {"ab", "abcd"};
  d.style = 0;
  Box box = BuildBox(d);
  EXPECT_EQ(box.width, 4);
  EXPECT_EQ(box.rows, 2);
  EXPECT_EQ(BoxRow(box, 1), "ab  ");
}

// The width is 10 + 4 = 14, leaving 12 columns between the corners. The title with its blanks
// takes 8, so 2 line characters stay on either side and its colour starts at column 4.
TEST_F(DisplayTest, TitlesSitOnTheFrameInTheirColour) {
  BoxDescription d;
  d.lines = {"0123456789"};
  d.style = 2;
  d.top_title = "Verify";
  d.top_title_colour = 0x5E;
  d.frame_colour = 0x5F;
  Box box = BuildBox(d);
  EXPECT_EQ(box.width, 14);
  EXPECT_EQ(BoxRow(box, 1), "\xC9\xCD\xCD Verify \xCD\xCD\xBB");
  EXPECT_EQ(box.Buffer().Cell(1, 4)[1], 0x5E);
  EXPECT_EQ(box.Buffer().Cell(1, 2)[1], 0x5F);
}

// The title has 5 characters and 8 - 4 allows only 4, so the frame stays plain.
TEST_F(DisplayTest, TitleLongerThanWidthLessFourIsLeftOff) {
  BoxDescription d;
  d.lines = {"ab"};
  d.width = 8;
  d.top_title = "Five!";
  Box box = BuildBox(d);
  EXPECT_EQ(BoxRow(box, 1), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
}

struct PlaceCase {
  const char* name;
  bool centre;
  int height, width, reference_row, reference_column, gap;
  BoxPosition expected;
};

class PlaceBoxTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceBoxTest, PutsTheBoxWhereItFits) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceBox(c.centre, c.height, c.width, 24, 80, 1, 1, c.reference_row,
                     c.reference_column, c.gap),
            c.expected);
}

// JustBelow starts one row under the reference; AboveWhenNoRoomBelow takes rows 19 to 21, ending
// just above row 22. PulledInFromTheRight gets column 80 - 30 + 1 = 51. Centred gets row (24 - 5)
// / 2 + 1 = 10 and column (80 - 20) / 2 + 1 = 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBoxTest,
    ::testing::Values(PlaceCase{"AboveWhenNoRoomBelow", false, 3, 10, 22, 5, 1, {19, 5}},
                      PlaceCase{"JustBelow", false, 3, 10, 2, 5, 1, {3, 5}},
                      PlaceCase{"PulledInFromTheRight", false, 3, 30, 2, 60, 1, {3, 51}},
                      PlaceCase{"Centred", true, 5, 20, 9, 9, 1, {10, 31}},
                      PlaceCase{"BesideWhenTallerThanBoth", false, 20, 10, 10, 5, 2, {3, 7}},
                      PlaceCase{"LeftOfReference", false, 20, 10, 10, 75, 2, {3, 65}}),
    [](const ::testing::TestParamInfo<PlaceCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(DisplayTest, ShadowFallsBelowAndRightOfTheWindow) {
  FormWindow& w = Tk().form_window;
  w.top = 5;
  w.left = 10;
  w.width = 20;
  w.height = 4;
  // Attributes are the odd bytes of the 80 by 25 screen. A non-zero one everywhere lets the
  // shadow's 0x00 stand out.
  for (int i = 0; i < 4000; i += 2) Tk().video[i + 1] = 0x1F;
  DrawShadow();
  // The window covers rows 5 to 8 and columns 10 to 29, so the shadow is row 9 from column 11 and
  // column 30 from row 6.
  EXPECT_EQ(term.AttrAt(9, 11), 0x00);
  EXPECT_EQ(term.AttrAt(9, 29), 0x00);
  EXPECT_EQ(term.AttrAt(9, 10), 0x1F);
  EXPECT_EQ(term.AttrAt(9, 30), 0x00);
  EXPECT_EQ(term.AttrAt(6, 30), 0x00);
  EXPECT_EQ(term.AttrAt(5, 30), 0x1F);
}

TEST_F(DisplayTest, WindowOnTheLastLineHasNoBottomShadow) {
  FormWindow& w = Tk().form_window;
  w.top = 21;
  w.left = 10;
  w.width = 20;
  w.height = 4;
  for (int i = 0; i < 4000; i += 2) Tk().video[i + 1] = 0x1F;
  DrawShadow();
  EXPECT_EQ(term.AttrAt(25, 11), 0x1F);
  EXPECT_EQ(term.AttrAt(24, 30), 0x00);
  EXPECT_EQ(term.AttrAt(25, 30), 0x1F);
}

}  // namespace
}  // namespace pw::testing
