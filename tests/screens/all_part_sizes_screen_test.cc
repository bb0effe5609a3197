// The all part sizes screen driven by keys as a user types them: the 48
// piece rows in a window of 16 that scrolls.
#include "screens/all_part_sizes_screen.h"

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_directory.h"

namespace pw::screens_test {
namespace {

using pc_key::kCtrlEnd, pc_key::kCtrlHome, pc_key::kPageDown, pc_key::kPageUp;

constexpr int kFirstBodyRow = 5;  // screen row of the window's first line
constexpr int kLastBodyRow = 20;
constexpr std::uint8_t kF1 = pc_key::kF1;

// Field numbers of row i's cells.
constexpr std::int16_t LengthField(int i) { return static_cast<std::int16_t>(4 * i - 3); }
constexpr std::int16_t QuantityField(int i) { return static_cast<std::int16_t>(4 * i - 1); }
constexpr std::int16_t DescriptionField(int i) { return static_cast<std::int16_t>(4 * i); }

// The rows that hold text, by description, from row 1 on.
std::vector<int> RowsDescribed(const JobData& job, const std::string& text) {
  std::vector<int> rows;
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    if (job.PieceDescription(i) == text) rows.push_back(i);
  }
  return rows;
}

class AllPartSizesTest : public ScreenTest {
 protected:
  // The row number the picture shows at screen row `row`.
  std::string RowLabelAt(int row) const { return Shown(row, 15, 3); }
};

// Paging keys move a page of rows, or to the first or last row, in the same
// column; what is typed next lands in that row. The job has no quantities,
// so leaving reorders nothing.
TEST_F(AllPartSizesTest, PagingKeysReachEveryRowInTheSameColumn) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    int row;            // where "Here" is typed
    const char* top;    // the row label on the window's first line then
  };
  const std::vector<Case> cases = {
      {"PgDn", {kPageDown}, 17, "17."},
      {"PgDn twice", {kPageDown, kPageDown}, 33, "33."},
      {"PgDn past the end", {kPageDown, kPageDown, kPageDown, kPageDown}, 48, "33."},
      {"PgDn then PgUp", {kPageDown, kPageUp}, 1, " 1."},
      {"PgUp on the first page", {kPageUp}, 1, " 1."},
      {"Ctrl-End", {kCtrlEnd}, 48, "33."},
      {"Ctrl-End then Ctrl-Home", {kCtrlEnd, kCtrlHome}, 1, " 1."},
      {"Ctrl-End then PgUp", {kCtrlEnd, kPageUp}, 32, "17."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.screens.clear();
    JobData job;
    std::int16_t field = DescriptionField(1);
    Type(c.keys);
    Type({"Here", "\x1b"});
    EXPECT_TRUE(EditAllPartSizes(job, field));
    EXPECT_EQ(RowsDescribed(job, "Here"), std::vector<int>{c.row});
    EXPECT_EQ(field, DescriptionField(c.row));
    EXPECT_EQ(RowLabelAt(kFirstBodyRow), c.top);
    EXPECT_EQ(Shown(kFirstBodyRow + c.row - std::stoi(c.top), 47, 4), "Here");
  }
}

// Down and Up run on from one page to the next, the window following one
// line at a time, and wrap from the last field to the first.
TEST_F(AllPartSizesTest, ArrowsRunAcrossPages) {
  struct Case {
    const char* what;
    std::int16_t start;
    std::vector<Key> keys;  // then the length of `row` is typed
    int row;
    const char* top, *bottom;
  };
  const std::vector<Case> cases = {
      {"down off the first page", DescriptionField(16), {kDown}, 17, " 2.", "17."},
      {"up off the second page", LengthField(1), {kPageDown, kUp, kUp, kUp, kUp}, 16, "16.", "31."},
      {"down from the last field", DescriptionField(48), {kDown}, 1, " 1.", "16."},
      {"up from the first field", LengthField(1), {kUp, kUp, kUp, kUp}, 48, "33.", "48."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    terminal.screens.clear();
    JobData job;
    std::int16_t field = c.start;
    Type(c.keys);
    Type({"7\r", "\x1b"});
    EXPECT_TRUE(EditAllPartSizes(job, field));
    EXPECT_EQ(job.PieceLength(c.row), 7);
    EXPECT_EQ(RowLabelAt(kFirstBodyRow), c.top);
    EXPECT_EQ(RowLabelAt(kLastBodyRow), c.bottom);
  }
}

TEST_F(AllPartSizesTest, RowsBeyondTheFirstPageShowTheirValuesWhenPagedTo) {
  JobData job;
  job.SetPieceLength(30, 12.5);
  job.SetPieceHeight(30, 8);
  job.SetPieceQuantity(30, 250);
  job.SetPieceDescription(30, "Back panel");
  std::int16_t field = 1;
  Type({kPageDown, "\x1b"});
  EXPECT_FALSE(EditAllPartSizes(job, field));
  const int row = kFirstBodyRow + 30 - 17;
  EXPECT_EQ(Shown(row, 15, 3), "30.");
  EXPECT_EQ(Shown(row, 21, 7), "  12.50");
  EXPECT_EQ(Shown(row, 31, 7), "   8.00");
  EXPECT_EQ(Shown(row, 41, 3), "250");
  EXPECT_EQ(Shown(row, 47, 20), "Back panel          ");
  EXPECT_NE(Shown(24, 1, 80).find(" PgUp/PgDn "), std::string::npos) << "a middle page";
  EXPECT_TRUE(terminal.Showed("Enter the length of piece required (Length and height are reversible)"));
}

TEST_F(AllPartSizesTest, QuantityTakesUpToNineHundredNinetyNine) {
  struct Case {
    std::vector<Key> keys;
    std::int16_t stored;
    const char* notice;  // nullptr: none
  };
  const std::vector<Case> cases = {
      {{"5\r"}, 5, nullptr},
      {{"999\r"}, 999, nullptr},
      {{"0\r"}, 0, nullptr},
      {{"-1\r", "0\r"}, 0, "Too Small -->   Lower Bound:               0"},
  };
  for (const Case& c : cases) {
    terminal.screens.clear();
    JobData job;  // without a size the row is not moved on leaving
    std::int16_t field = QuantityField(30);
    Type(c.keys);
    Type({"\x1b"});
    EditAllPartSizes(job, field);
    EXPECT_EQ(job.PieceQuantity(30), c.stored);
    EXPECT_EQ(terminal.Showed("Too "), c.notice != nullptr);
    if (c.notice) {
      EXPECT_TRUE(terminal.Showed(c.notice)) << c.notice;
    }
  }
}

// However the screen is left the pieces end up largest first, rows without
// a quantity behind, as on the part sizes screen.
TEST_F(AllPartSizesTest, LeavingSortsAllFortyEightRowsByArea) {
  for (const std::vector<Key>& leave : {std::vector<Key>{"\x1b"}, std::vector<Key>{kF10, "y"}}) {
    SCOPED_TRACE(leave.size() == 1 ? "Esc" : "F10");
    JobData job;
    job.SetPieceLength(1, 10), job.SetPieceHeight(1, 10), job.SetPieceQuantity(1, 1);
    job.SetPieceDescription(1, "small");
    job.SetPieceLength(40, 30), job.SetPieceHeight(40, 20), job.SetPieceQuantity(40, 600);
    job.SetPieceDescription(40, "large");
    job.SetPieceLength(20, 50), job.SetPieceHeight(20, 50), job.SetPieceQuantity(20, 0);
    job.SetPieceDescription(20, "none");
    std::int16_t field = 1;
    Type(leave);
    EXPECT_FALSE(EditAllPartSizes(job, field));
    EXPECT_EQ(job.PieceDescription(1), "large");
    EXPECT_EQ(job.PieceQuantity(1), 600);
    EXPECT_EQ(job.PieceDescription(2), "small");
    EXPECT_EQ(RowsDescribed(job, "none").size(), 1u);
    EXPECT_GT(RowsDescribed(job, "none")[0], 2);
  }
}

TEST_F(AllPartSizesTest, ChangedOnlyWhenAValueDiffers) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    bool changed;
  };
  const std::vector<Case> cases = {
      {"nothing typed", {kPageDown, kDown, "\x1b"}, false},
      {"the same value typed again", {"4\r", "\x1b"}, false},
      {"a row on the last page", {kCtrlEnd, "9\r", "\x1b"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JobData job;
    job.SetPieceLength(1, 4);
    std::int16_t field = 1;
    Type(c.keys);
    EXPECT_EQ(EditAllPartSizes(job, field), c.changed);
  }
}

TEST_F(AllPartSizesTest, F1ShowsTheHelpPageAndComesBackToTheField) {
  JobData job;
  std::int16_t field = DescriptionField(20);
  Type({kF1, "\x1b", "Shelf\r", "\x1b"});
  EXPECT_TRUE(EditAllPartSizes(job, field));
  EXPECT_TRUE(terminal.Showed(" All Part Sizes Help "));
  EXPECT_EQ(RowsDescribed(job, "Shelf"), std::vector<int>{20});
  EXPECT_NE(Shown(2, 1, 80).find(" All Part Sizes "), std::string::npos) << "the screen is back";
}

// F8 prints the form buffer, all 48 rows of it: what was typed on a
// scrolled page must lie in its own row there, not in the row the window
// showed at that place before it scrolled.
TEST_F(AllPartSizesTest, PrintingTheFormHasEveryRowAsTyped) {
  constexpr std::uint8_t kF8 = 66;
  std::vector<std::string> printed;
  Tk().print_form = [&] {
    const FormWindow& w = Tk().form_window;
    for (int line = 1; line <= w.body_lines; ++line) {
      const std::uint8_t* cells = Form_Buffer_Line(w, line);
      std::string text;
      for (int c = 0; c < w.width; ++c) text.push_back(static_cast<char>(cells[2 * c]));
      printed.push_back(text);
    }
  };
  JobData job;
  std::int16_t field = DescriptionField(1);
  Type({kPageDown, kPageDown, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp,
        "Row thirty\r", kF8,
        "\x1b"});
  EXPECT_TRUE(EditAllPartSizes(job, field));
  ASSERT_EQ(printed.size(), 48u);
  EXPECT_EQ(printed[29].substr(14, 3), "30.");
  EXPECT_EQ(printed[29].substr(46, 20), "Row thirty          ");
  for (int row : {1, 17, 31, 33}) {
    EXPECT_EQ(printed[row - 1].substr(46, 20), std::string(20, ' ')) << "row " << row;
  }
}

TEST_F(AllPartSizesTest, AMissingPictureEditsAndReordersNothing) {
  SetImageDirectory("");  // the test's own empty folder
  JobData job;
  job.SetPieceLength(2, 9), job.SetPieceHeight(2, 9), job.SetPieceQuantity(2, 1);
  const JobData before = job;
  std::int16_t field = 1;
  Type({"\x1b", "\x1b"});  // closes the file error and the form notice
  EXPECT_FALSE(EditAllPartSizes(job, field));
  EXPECT_EQ(job, before);
  EXPECT_TRUE(terminal.Showed("PARTLIST.PIC. Form not available."));
}

}  // namespace
}  // namespace pw::screens_test
