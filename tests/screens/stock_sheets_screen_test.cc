// The stock sheets screen driven by keys as a user types them: the six
// sheet sizes in the order a layout takes them.
#include "screens/stock_sheets_screen.h"

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "toolkit/display/screen_image_directory.h"

namespace pw::screens_test {
namespace {

using pc_key::kCtrlEnd, pc_key::kCtrlHome, pc_key::kPageDown, pc_key::kPageUp;

constexpr int kFirstSizeRow = 10;  // screen row of size 1

// Each size has three fields in a row: length, height, quantity. Size 2 has the fields 4, 5 and 6,
// and the quantity of size 6 is field 18, the last.
constexpr std::int16_t LengthField(int k) { return static_cast<std::int16_t>(3 * k - 2); }
constexpr std::int16_t QuantityField(int k) { return static_cast<std::int16_t>(3 * k); }

using StockSheetsTest = ScreenTest;

TEST_F(StockSheetsTest, EverySizeShowsItsValuesInItsRow) {
  JobData job;
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    // Each value differs by size, so a row showing another size's figures is noticed. The length
    // is already the longer side, so leaving the screen turns nothing.
    job.SetSheetLength(k, 100 + k);
    job.SetSheetHeight(k, 50 + k);
    job.SetSheetQuantity(k, static_cast<std::int16_t>(10 * k));
  }
  std::int16_t field = 1;
  Type({"\x1b"});
  // False tells that the job was not changed: Esc was the only key.
  EXPECT_FALSE(EditStockSheets(job, field));
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    SCOPED_TRACE(k);
    const int row = kFirstSizeRow + k - 1;
    EXPECT_EQ(Shown(row, 20, 2), std::to_string(k) + ".");
    // The length and height are right-aligned in eight places with one decimal: "   101.0" and "
    // 51.0" for size 1.
    EXPECT_EQ(Shown(row, 26, 8), "   " + std::to_string(100 + k) + ".0");
    EXPECT_EQ(Shown(row, 37, 8), "    " + std::to_string(50 + k) + ".0");
    EXPECT_EQ(Shown(row, 54, 3), " " + std::to_string(10 * k));
  }
  EXPECT_TRUE(terminal.Showed("Sheet sizes are taken 1 to 6 in turn"));
  EXPECT_TRUE(terminal.Showed("Enter the length of the Raw Material Sheet"));
}

// Each size keeps the sides as typed until the screen is left, then has its
// longer side as its length, whichever way it is left.
TEST_F(StockSheetsTest, TypedSizesGetTheirLongerSideFirstOnLeaving) {
  for (const std::vector<Key>& leave : {std::vector<Key>{"\x1b"}, std::vector<Key>{kF10, "y"}}) {
    SCOPED_TRACE(leave.size() == 1 ? "Esc" : "F10");
    // Both ways of leaving run in one test, so the screens of the first pass are dropped before
    // the second.
    terminal.screens.clear();
    JobData job;
    job.SetSheetLength(6, 30);
    job.SetSheetHeight(6, 60);  // upright already, never typed in
    std::int16_t field = LengthField(2);
    // Enter moves on to the next field, so from field 4 these six entries fill length, height and
    // quantity of size 2 and then of size 3.
    Type({"48\r", "96\r", "5\r", "120\r", "60\r", "999\r"});
    Type(leave);
    EXPECT_TRUE(EditStockSheets(job, field));
    EXPECT_EQ(Shown(kFirstSizeRow + 1, 26, 8), "    48.0") << "shown as typed";
    EXPECT_EQ(Shown(kFirstSizeRow + 1, 37, 8), "    96.0");
    // Typed as 48 x 96 and turned on leaving; size 3, typed as 120 x 60, stays as it is.
    EXPECT_EQ(job.SheetLength(2), 96);
    EXPECT_EQ(job.SheetHeight(2), 48);
    EXPECT_EQ(job.SheetQuantity(2), 5);
    EXPECT_EQ(job.SheetLength(3), 120);
    EXPECT_EQ(job.SheetHeight(3), 60);
    EXPECT_EQ(job.SheetQuantity(3), 999);
    // The turning covers sizes that were in the job before, not only those typed in.
    EXPECT_EQ(job.SheetLength(6), 60);
    EXPECT_EQ(job.SheetHeight(6), 30);
  }
}

TEST_F(StockSheetsTest, NegativeSizesAndCountsAreRefused) {
  struct Case {
    std::int16_t field;
    const char* notice;
  };
  // The bound is worded in the format of its field, with a decimal for a length and without one
  // for a count.
  const Case cases[] = {{LengthField(4), "Too Small -->   Lower Bound:             0.0"},
                        {QuantityField(4), "Too Small -->   Lower Bound:               0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    terminal.screens.clear();
    JobData job;
    std::int16_t field = c.field;
    // The refused -2 leaves the cursor where it is, so 7 goes into the same field and moves on by
    // one: from field 10 to 11, or from 12 to 13.
    Type({"-2\r", "7\r", "\x1b"});
    EXPECT_TRUE(EditStockSheets(job, field));
    EXPECT_TRUE(terminal.Showed(c.notice));
    EXPECT_EQ(field, c.field + 1) << "the value typed after the refusal is taken";
  }
}

TEST_F(StockSheetsTest, KeysMoveAmongTheSixSizes) {
  struct Case {
    const char* what;
    std::int16_t start;
    std::vector<Key> keys;
    std::int16_t end;
  };
  // Up and Down wrap round at the ends, while the other keys keep the column: PgDn takes field 4,
  // the length of size 2, to field 16, the length of size 6.
  const std::vector<Case> cases = {
      {"down from the last field", QuantityField(6), {kDown}, LengthField(1)},
      {"up from the first field", LengthField(1), {kUp}, QuantityField(6)},
      {"PgDn to the last size", LengthField(2), {kPageDown}, LengthField(6)},
      {"PgUp to the first size", QuantityField(5), {kPageUp}, QuantityField(1)},
      {"Ctrl-End, Ctrl-Home", QuantityField(3), {kCtrlEnd, kCtrlHome}, QuantityField(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JobData job;
    // Goes in as the field to start on and comes back as the field the cursor was in on leaving.
    std::int16_t field = c.start;
    Type(c.keys);
    Type({"\x1b"});
    EXPECT_FALSE(EditStockSheets(job, field));
    EXPECT_EQ(field, c.end);
  }
}

TEST_F(StockSheetsTest, F1ShowsTheHelpPageAndComesBackToTheField) {
  JobData job;
  std::int16_t field = QuantityField(4);
  // The first Esc closes the help page only; 12 is then typed into the field the cursor was in,
  // and the second Esc leaves the screen.
  Type({pc_key::kF1, "\x1b", "12\r", "\x1b"});
  EXPECT_TRUE(EditStockSheets(job, field));
  EXPECT_TRUE(terminal.Showed(" Stock Sheets Help "));
  EXPECT_TRUE(terminal.Showed("SIZES ARE TAKEN 1 TO 6 IN TURN"));
  EXPECT_EQ(job.SheetQuantity(4), 12);
}

// Other screens read F1, Ctrl-Home and Ctrl-End as they always did.
TEST_F(StockSheetsTest, ItsKeysAreBoundOnlyWhileItRuns) {
  // A copy of the whole state, not a reference, so it keeps the bindings from before the screen
  // ran.
  const Toolkit before = Tk();
  JobData job;
  std::int16_t field = 1;
  Type({"\x1b"});
  EditStockSheets(job, field);
  EXPECT_EQ(Tk().hot_command_set, before.hot_command_set);
  EXPECT_EQ(Tk().scan_code_table, before.scan_code_table);
}

TEST_F(StockSheetsTest, AMissingPictureLeavesTheJobAlone) {
  SetImageDirectory("");
  JobData job;
  // Upright on purpose: leaving the screen in the usual way would turn 10 x 20 round, so an equal
  // job shows that this step was not reached either.
  job.SetSheetLength(3, 10);
  job.SetSheetHeight(3, 20);
  const JobData before = job;
  std::int16_t field = 1;
  Type({"\x1b", "\x1b"});
  EXPECT_FALSE(EditStockSheets(job, field));
  EXPECT_EQ(job, before);
  EXPECT_TRUE(terminal.Showed("STOCK.PIC. Form not available."));
}

}  // namespace
}  // namespace pw::screens_test
