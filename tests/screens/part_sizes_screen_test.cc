// The part sizes screen driven by keys as a user types them.
#include "screens/part_sizes_screen.h"

#include "screen_fixture.h"
#include "records/job_file.h"
#include "numbers/real48.h"
#include "toolkit/display/screen_image_directory.h"

namespace pw::screens_test {
namespace {

// Drives the part sizes screen with scripted keys and compares the job with what was typed or with
// a copy taken before. A test builds its job from Piece rows or reads the sample file, queues a
// script and calls EditPartSizes, which also updates the field number to where the user left.
// Fields 1 to 6 hold the sheet, kerf and cost; from 7 on each piece takes four. On leaving, the
// screen lays the sheet down and sorts the pieces, so a job already in that order is needed to see
// that nothing else changed.
struct Piece {
  double length, height;
  std::int16_t quantity;
  const char* name;
};

// Pieces are numbered from 1 in the job, so the first row of the list becomes piece 1.
JobData JobWithPieces(const std::vector<Piece>& pieces) {
  JobData job;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    job.SetPieceLength(n, pieces[i].length);
    job.SetPieceHeight(n, pieces[i].height);
    job.SetPieceQuantity(n, pieces[i].quantity);
    job.SetPieceDescription(n, pieces[i].name);
  }
  return job;
}

std::vector<std::string> Names(const JobData& job, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(job.PieceDescription(i));
  return names;
}

using PartSizesTest = ScreenTest;

JobData SampleJob() {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  // EXPECT records a failed read and goes on; ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(ReadJobFile(PANELWISE_SOURCE_DIR "/samples/CABINET.usr", customer, job, messages), 0);
  return job;
}

std::vector<Key> Repeated(const Key& key, int count) { return std::vector<Key>(count, key); }

TEST_F(PartSizesTest, WalkingThroughTheSampleJobChangesNoByte) {
  JobData job = SampleJob();
  ASSERT_EQ(job.SawKerf(), 0.125);
  const JobData before = job;
  std::int16_t field = 1;
  // Four downs leave fields 1 to 4 in turn and end on 5. The kerf in field 4 shows as 0.13, so
  // storing the shown text would change the job's 0.125.
  std::vector<Key> script = Repeated(kDown, 4);
  script.push_back("\x1b");
  Type(script);
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(field, 5);
  EXPECT_EQ(job, before);
  EXPECT_EQ(Shown(6, 16, 8), "    0.13");
  EXPECT_FALSE(terminal.Showed("Too "));
}

TEST_F(PartSizesTest, SixteenthsAndHalfTenthsSurviveEveryField) {
  // The larger piece comes first and the 96.25 x 48.75 sheet already lies flat, so leaving has
  // nothing to rearrange. The numbers set here have more decimals than their fields show.
  JobData job = JobWithPieces({{23.0625, 10.1875, 2, "Stile"}, {15.4375, 3.5625, 4, "Rail"}});
  job.SetSheetLength(1, 96.25);
  job.SetSheetHeight(1, 48.75);
  job.SetSheetQuantity(1, 3);
  job.SetSawKerf(0.0625);
  job.SetMaterialCost(0.00125);
  const JobData before = job;
  std::int16_t field = 1;
  // One round with Enter and one with Down, since both ways of leaving a field must keep the
  // unrounded value.
  for (const Key& key : {Key("\r"), Key(kDown)}) {
    std::vector<Key> script = Repeated(key, kPartSizesFields);
    script.push_back("\x1b");
    Type(script);
    EXPECT_FALSE(EditPartSizes(job, field));
    EXPECT_EQ(job, before);
    // An empty queue shows that the single Esc was enough to leave the screen.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
  EXPECT_EQ(Shown(4, 18, 8), "    96.3");
  EXPECT_EQ(Shown(4, 44, 8), "    48.8");
  EXPECT_EQ(Shown(14, 21, 7), "  23.06");
  EXPECT_EQ(Shown(14, 29, 7), "  10.19");
  EXPECT_EQ(Shown(15, 29, 7), "   3.56");
  EXPECT_EQ(Shown(6, 16, 8), "    0.06");
}

TEST_F(PartSizesTest, AKerfTypedWithThreeDecimalsIsKeptAndShownRounded) {
  JobData job = SampleJob();
  // The sample's kerf is 0.125 already, so without this the typed number would be no change.
  job.SetSawKerf(0.25);
  std::int16_t field = 4;
  Type({"0.125\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  EXPECT_EQ(Real48::FromDouble(job.SawKerf()), Real48::FromDouble(0.125));
  EXPECT_EQ(Shown(6, 16, 8), "    0.13");
}

// Values a file brought in that the fields would refuse if typed.
TEST_F(PartSizesTest, OutOfBoundsValuesFromAFileAreKeptUntilTyped) {
  struct Case {
    const char* name;
    std::int16_t field;
  } cases[] = {
      {"quantity 12 of an imported list", 9},
      {"a negative length of a damaged file", 7},
      {"a sheet quantity wider than its field", 3},
  };
  // Each script leaves the field, then the screen (Esc alone does both).
  const struct {
    const char* name;
    std::vector<Key> keys;
  } scripts[] = {
      {"Esc", {"\x1b"}},
      {"Enter", {"\r", "\x1b"}},
      {"Shift-Tab", {pc_key::kShiftTab, "\x1b"}},
      {"Up", {kUp, "\x1b"}},
      {"Down", {kDown, "\x1b"}},
      {"Left", {pc_key::kLeft, "\x1b"}},
  };
  for (const auto& c : cases) {
    for (const auto& script : scripts) {
      SCOPED_TRACE(std::string(c.name) + ", " + script.name);
      // Each of the 18 pairs of field and script needs a terminal without earlier screens or
      // events, so the fixture is set up again after it is replaced.
      terminal = ScreenTerminal();
      SetUp();
      // All three odd values are in the job on every pass: length -5.5, quantity 12 and sheet
      // quantity 1000. The start field decides which one the script steps out of.
      JobData job = JobWithPieces({{-5.5, 10, 12, "Odd"}});
      job.SetSheetQuantity(1, 1000);
      const JobData before = job;
      std::int16_t field = c.field;
      Type(script.keys);
      EXPECT_FALSE(EditPartSizes(job, field));
      EXPECT_EQ(job, before);
      EXPECT_FALSE(terminal.Showed("Too "));
      EXPECT_EQ(terminal.PendingEvents(), 0u);
    }
  }
}

// A value wider than its field is shown as stars, not cut to its first
// digits (567 pieces would read 56), and kept until the user types over it.
TEST_F(PartSizesTest, AValueTooWideForItsFieldShowsAsStars) {
  JobData job = JobWithPieces({{10, 10, 567, "Shelf"}});
  job.SetSheetQuantity(1, 1000);
  const JobData before = job;
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditPartSizes(job, field));
  // 1000 needs four places in a field of three; below it, 567 needs three in a field of two.
  EXPECT_EQ(Shown(4, 74, 3), "***");
  EXPECT_EQ(Shown(14, 37, 2), "**");
  EXPECT_EQ(job, before);
}

TEST_F(PartSizesTest, ATypedValueOutsideTheBoundsIsStillRefused) {
  JobData job = JobWithPieces({{10, 10, 12, "Odd"}});
  std::int16_t field = 9;
  // The old 12 is above the limit too, but that does not let another high number in. After the 13
  // is refused the field stays open and takes the 3.
  Type({"13\r", "3\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  EXPECT_TRUE(terminal.Showed("Too Large -->"));
  EXPECT_EQ(job.PieceQuantity(1), 3);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

// An imported quantity of 10 on a screen that takes 4 at most: a typed 8 is
// refused, and Esc still leaves, with the 10 the field had.
TEST_F(PartSizesTest, EscAfterARefusedQuantityLeavesWithTheOldOne) {
  JobData job = JobWithPieces({{10, 10, 10, "Rail"}});
  const JobData before = job;
  std::int16_t field = 9;
  Type({"8\r", "\x1b"});
  // The refused 8 was never stored, so the call reports no change although keys were typed.
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_TRUE(terminal.Showed("Too Large -->   Upper Bound:               4"));
  EXPECT_EQ(job, before);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(PartSizesTest, ASheetEnteredUprightShowsAsTypedAndIsLaidDownOnLeaving) {
  JobData job;
  std::int16_t field = 1;
  Type({"48\r", "96\r", "10\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  // The last screen still has the sheet as typed, 48 by 96. The longer side becomes the length
  // only when the screen is left.
  EXPECT_EQ(Shown(4, 18, 8), "    48.0");
  EXPECT_EQ(Shown(4, 44, 8), "    96.0");
  EXPECT_EQ(Shown(4, 74, 3), " 10");
  EXPECT_EQ(job.SheetLength(1), 96);
  EXPECT_EQ(job.SheetHeight(1), 48);
  EXPECT_EQ(job.SheetQuantity(1), 10);
  EXPECT_EQ(field, 4);
}

TEST_F(PartSizesTest, EveryFieldShowsItsValueAtItsPlace) {
  JobData job = JobWithPieces({{30, 20, 2, "Side panel"}, {10, 5, 1, "Shelf"}});
  job.SetSheetLength(1, 96);
  job.SetSheetHeight(1, 48);
  job.SetSheetQuantity(1, 7);
  job.SetSawKerf(0.125);
  job.SetMaterialCost(0.0125);
  job.SetCostBasis(1);
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(Shown(4, 18, 8), "    96.0");
  EXPECT_EQ(Shown(4, 44, 8), "    48.0");
  EXPECT_EQ(Shown(4, 74, 3), "  7");
  EXPECT_EQ(Shown(6, 16, 8), "    0.13");
  EXPECT_EQ(Shown(6, 45, 7), " 0.0125");
  // Cost basis 1 appears as its words, filled with blanks to the width of the field.
  EXPECT_EQ(Shown(6, 67, 11), "# Sheets   ");
  EXPECT_EQ(Shown(14, 21, 7), "  30.00");
  EXPECT_EQ(Shown(14, 29, 7), "  20.00");
  EXPECT_EQ(Shown(14, 37, 2), " 2");
  EXPECT_EQ(Shown(14, 40, 20), "Side panel          ");
  EXPECT_EQ(Shown(15, 40, 5), "Shelf");
  // The heading over the piece rows, divided as the rows are.
  EXPECT_EQ(Shown(12, 15, 46), "\xB3Row \xB3Length \xB3Height \xB3 #\xB3" "Description (labels)\xB3");
  // The bars fall in columns 15, 20, 28, 36, 39 and 60. S is no hex digit, so \xB3 can stand
  // directly before Side; the heading's string is split before Description because D and e would
  // be read into the escape.
  EXPECT_EQ(Shown(14, 15, 46), "\xB3 1. \xB3  30.00\xB3  20.00\xB3 2\xB3Side panel          \xB3");
  EXPECT_TRUE(terminal.Showed("Enter the length of the Raw Material Sheet"));
  EXPECT_TRUE(terminal.Showed("consistent material units, i.e., inches etc."));
}

TEST_F(PartSizesTest, PieceQuantityAboveFourIsRefused) {
  JobData job = JobWithPieces({{10, 10, 1, "Door"}});
  std::int16_t field = 9;
  Type({"5\r", "4\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  EXPECT_TRUE(terminal.Showed("Too Large -->"));
  EXPECT_TRUE(terminal.Showed("Upper Bound:               4"));
  EXPECT_EQ(job.PieceQuantity(1), 4);
  EXPECT_EQ(field, 10);
}

TEST_F(PartSizesTest, SheetQuantityTakesThreeDigits) {
  JobData job;
  std::int16_t field = 3;
  Type({"999\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  EXPECT_EQ(job.SheetQuantity(1), 999);
}

TEST_F(PartSizesTest, AbortStillLaysTheSheetDownAndSortsThePieces) {
  // The areas are 100, 400 and 150. The piece of 400 has quantity 0 and goes last all the same,
  // and 150 comes before 100.
  JobData job = JobWithPieces({{10, 10, 1, "small"}, {20, 20, 0, "none"}, {5, 30, 2, "large"}});
  job.SetSheetLength(1, 48);
  job.SetSheetHeight(1, 96);
  std::int16_t field = 1;
  Type({kF10, "y"});  // F10, then yes to "Abort"
  // False here does not mean an untouched job: the sheet and the pieces have been rearranged even
  // so.
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(job.SheetLength(1), 96);
  EXPECT_EQ(job.SheetHeight(1), 48);
  EXPECT_EQ(Names(job, 3), (std::vector<std::string>{"large", "small", "none"}));
}

TEST_F(PartSizesTest, EscOnTheFirstFieldChangesNothing) {
  JobData job = JobWithPieces({{10, 10, 1, "a"}});
  const JobData before = job;
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(job, before);
  EXPECT_EQ(field, 1);
}

TEST_F(PartSizesTest, NextAndPreviousFieldWrapAround) {
  struct Case {
    std::int16_t start;
    std::uint8_t key;
    std::int16_t end;
  };
  // 38 is the last field: 6 for the sheet, kerf and cost, then 4 for each of 8 pieces.
  for (const Case& c : {Case{38, kDown, 1}, Case{1, kUp, 38}, Case{38, kUp, 37}}) {
    JobData job;
    std::int16_t field = c.start;
    Type({c.key, "\x1b"});
    EXPECT_FALSE(EditPartSizes(job, field));
    EXPECT_EQ(field, c.end) << "from " << c.start;
  }
}

TEST_F(PartSizesTest, AClickElsewhereStaysInTheField) {
  JobData job;
  std::int16_t field = 4;
  // Queued ahead of Esc, so the click is read first, while field 4 is open.
  terminal.PushClick(MouseButton::kLeft, 40, 14);
  Type({"\x1b"});
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(field, 4);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(PartSizesTest, EnterOnTheLastFieldGoesToTheFirst) {
  JobData job;
  std::int16_t field = 38;
  Type({"Lid\r", "\x1b"});
  EXPECT_TRUE(EditPartSizes(job, field));
  EXPECT_EQ(field, 1);
  // Field 38 is the eighth piece's description, 6 + 4 x 8. The piece has no size or quantity, and
  // the sort on leaving keeps it in row 8.
  EXPECT_EQ(job.PieceDescription(8), "Lid");
}

TEST_F(PartSizesTest, AMissingPictureEditsAndReordersNothing) {
  SetImageDirectory("");  // the test's own empty folder
  // Both the pieces (areas 1 and 81) and the upright sheet would be rearranged by a normal leave
  // or an abort. Without the picture the screen returns before that step.
  JobData job = JobWithPieces({{1, 1, 1, "small"}, {9, 9, 1, "large"}});
  job.SetSheetLength(1, 48);
  job.SetSheetHeight(1, 96);
  const JobData before = job;
  std::int16_t field = 1;
  Type({"\x1b", "\x1b"});  // closes the file error and the form notice
  EXPECT_FALSE(EditPartSizes(job, field));
  EXPECT_EQ(job, before);
  EXPECT_TRUE(terminal.Showed("PDSHEET.PIC. Form not available."));
}

// Sorting by area without the screen: the order the selection sort leaves.
}  // namespace
}  // namespace pw::screens_test
