// The File pull-down's cut list commands, driven with the keys a user types
// on a headless terminal; the screens are kept at every wait for input.

#include "program/cut_list_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Lets the tests write file contents as text, including UTF-8 given as hex escapes, for WriteBytes
// and ReadBytes, which work on bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct PieceRow {
  double length, height;
  int quantity;
  std::string description;
  // Sizes as the job's 6-byte reals hold them.
  friend bool operator==(const PieceRow& a, const PieceRow& b) {
    return std::abs(a.length - b.length) < 1e-6 && std::abs(a.height - b.height) < 1e-6 &&
           a.quantity == b.quantity && a.description == b.description;
  }
};

// Lists the used piece slots in slot order. A slot counts as used when it has a quantity or a
// length, so a half-cleared one left behind by an import shows up as an extra row and fails the
// comparison.
std::vector<PieceRow> PiecesOf(const JobData& job) {
  std::vector<PieceRow> out;
  for (int i = 1; i <= JobData::kPieceSizes; ++i)
    if (job.PieceQuantity(i) != 0 || job.PieceLength(i) != 0)
      out.push_back({job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i), job.PieceDescription(i)});
  return out;
}

// A job the user has been working on: stock, kerf and pieces of its own.
Session WorkedJob() {
  Session s;
  s.customer.SetName1("Alder Kitchens");
  s.job.SetSheetLength(1, 2440);
  s.job.SetSheetHeight(1, 1220);
  s.job.SetSheetQuantity(1, 10);
  s.job.SetSawKerf(3);
  s.job.SetPieceLength(1, 900);
  s.job.SetPieceHeight(1, 600);
  s.job.SetPieceQuantity(1, 2);
  s.job.SetPieceDescription(1, "Old top");
  // A piece far down the table, without a height. An import has to clear it although its own list
  // fills only the first few slots, and the export test uses it as a piece that gets a note.
  s.job.SetPieceLength(49, 100);
  s.job.SetPieceQuantity(49, 5);
  return s;
}

class CutListCommandsTest : public ::testing::Test {
 protected:
  // Points the toolkit at this test's own terminal, so the commands read its queued keys and draw
  // on its screens.
  void SetUp() override { ResetToolkit(&terminal); }
  // The commands run to their end in one call, so the answers to all their prompts must be queued
  // beforehand, in the order in which they are asked.
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* k : keys) terminal.PushKeys(k);
  }
  // Also checks that no key is left over. A prompt or notes page that fails to appear leaves its
  // key unread, so the queued keys state exactly which questions a list should raise.
  void Import() {
    ImportCutListFile(session);
    EXPECT_EQ(terminal.PendingEvents(), 0u) << "every key was read";
  }
  // The screen at the first wait that shows `text`, or empty.
  std::string ScreenWith(const std::string& text) const {
    // Screens are searched oldest first, so a page that scrolls is found as it looked before the
    // first PgDn.
    for (const std::string& screen : terminal.screens)
      if (screen.find(text) != std::string::npos) return screen;
    return "";
  }

  // Files are written and opened by bare name and land in this folder, which the tests list to see
  // that nothing else was left behind.
  test::TempFolder folder;
  test::SnapshotTerminal terminal;
  Session session = WorkedJob();
};

TEST_F(CutListCommandsTest, ACleanListReplacesThePiecesAndMarksThemChanged) {
  // The header is row 1, so the two 720 x 560 rows are 2 and 4. They merge into one size with 2 +
  // 1 = 3 pieces, in the place of the first. The file name is typed without its extension.
  WriteBytes("parts.csv", Bytes("Length,Width,Qty,Label\n"
                                "720,560,2,Side\n"
                                "564,300,4,Shelf\n"
                                "720,560,1,Side\n"));
  const CustomerInfo customer = session.customer;
  Keys({"parts\r", "\x1b"});  // the name; the notes (rows 2 and 4 are one size)
  Import();
  EXPECT_EQ(PiecesOf(session.job),
            (std::vector<PieceRow>{{720, 560, 3, "Side"}, {564, 300, 4, "Shelf"}}));
  // The import sets this flag rather than relying on PartSizesChanged, so the change still counts
  // as unsaved after a screen has been visited.
  EXPECT_TRUE(session.PartSizesChangedElsewhere) << "no screen's visit may clear it";
  EXPECT_EQ(session.job.SheetLength(1), 2440) << "a list without sheets keeps the job's stock";
  EXPECT_EQ(session.job.SawKerf(), 3);
  EXPECT_EQ(session.customer.Bytes(), customer.Bytes());
  EXPECT_NE(ScreenWith("Cut List Notes").find("rows 2, 4 are one piece size"), std::string::npos)
      << "the notes are shown";
  EXPECT_FALSE(terminal.Showed("Replace Current")) << "nothing unsaved to lose";
}

TEST_F(CutListCommandsTest, AListWithSheetsReplacesTheStockAndSettings) {
  // A row with an empty kind is a piece. The sheet row replaces the stock of 2440 x 1220, and the
  // kerf comes from the Value column. No key is queued for notes, because this list raises none.
  WriteBytes("own.csv", Bytes("Kind,Length,Width,Quantity,Description,Value\n"
                              "sheet,96,48,4,,\n"
                              "kerf,,,,,0.125\n"
                              ",30,20,2,Door,\n"));
  terminal.PushKeys("own\r");
  Import();
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{30, 20, 2, "Door"}}));
  EXPECT_EQ(session.job.SheetLength(1), 96);
  EXPECT_EQ(session.job.SheetQuantity(1), 4);
  EXPECT_EQ(session.job.SawKerf(), 0.125);
  EXPECT_TRUE(session.PartSizesUnsaved());
}

TEST_F(CutListCommandsTest, ARefusedListNamesEveryRowAndChangesNothing) {
  // Thirty bad rows: more than the page holds at a time.
  std::string csv = "Length,Width,Qty\n10,10,1\n";
  // Makes rows 3 to 32, all with a width that is not a number. Row 2 is good, yet it must not be
  // taken either: a list is read whole or not at all.
  for (int row = 3; row <= 32; ++row) csv += "10,wide,1\n";
  WriteBytes("bad.csv", Bytes(csv));
  const Session before = session;
  Keys({"bad\r"});
  terminal.PushKey({0, 81});  // PgDn
  terminal.PushKey({0, 81});
  Keys({"\x1b"});
  Import();
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());
  EXPECT_FALSE(session.PartSizesChanged);

  const std::string first = ScreenWith("Cut List Not Read");
  EXPECT_NE(first.find("row 3: the width 'wide' is not a number"), std::string::npos) << first;
  // The colon is part of the search text. Without it, a search for row 3 would also match rows 30
  // to 32 on the last page.
  EXPECT_EQ(first.find("row 32:"), std::string::npos) << "row 32 is below the page at first";
  EXPECT_NE(first.find("PgDn"), std::string::npos);
  const std::string last = ScreenWith("row 32: the width 'wide' is not a number");
  ASSERT_FALSE(last.empty()) << "PgDn scrolls to the last rows";
  EXPECT_NE(last.find("Nothing was changed."), std::string::npos);
  EXPECT_NE(last.find("PgUp"), std::string::npos);
  EXPECT_EQ(last.find("row 3:"), std::string::npos);
}

TEST_F(CutListCommandsTest, AListOfSeveralMaterialsAsksWhichOne) {
  WriteBytes("mixed.csv", Bytes("Length,Width,Qty,Material,Label,Enabled\n"
                                "720,560,2,Birch 18,Side,true\n"
                                "564,300,4,Birch 18,Shelf,true\n"
                                "600,400,1,MDF 16,Back,true\n"));
  const Session before = session;
  // Leaving the material list ends the import before anything in the session is touched, so the
  // second import below starts from the same job and is not asked about replacing part sizes.
  Keys({"mixed\r", "\x1b"});  // Esc in the material list: nothing read
  Import();
  const std::string list = ScreenWith("Choose the Material to Cut");
  EXPECT_NE(list.find("Birch 18"), std::string::npos);
  // The list counts pieces, not rows: 2 + 4 = 6 for Birch 18.
  EXPECT_NE(list.find("6 pieces"), std::string::npos);
  EXPECT_NE(list.find("MDF 16"), std::string::npos);
  // The trailing blank tells the singular from "1 pieces".
  EXPECT_NE(list.find("1 piece "), std::string::npos);
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());

  Keys({"mixed\r", "m\r", "\x1b"});  // M picks MDF 16; the notes
  Import();
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{600, 400, 1, "Back"}}));
  EXPECT_TRUE(terminal.Showed("only the rows of MDF 16 were read"));
}

TEST_F(CutListCommandsTest, MixedUnitsAskForTheUnitToConvertTo) {
  // One row is in millimeters and the other in inches with a fraction, so neither unit can be
  // taken for the whole job.
  WriteBytes("units.csv", Bytes("Name,Length,Width,Quantity\n"
                                "Door,795 mm,396 mm,2\n"
                                "Top,31 1/4 in,12 in,1\n"));
  const Session before = session;
  Keys({"units\r", "\x1b"});
  Import();
  EXPECT_TRUE(terminal.Showed("Convert all sizes to: I-Inches, M-Millimeters, C-Centimeters."));
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());

  // The unit is a single key without Enter. The inch sizes are multiplied by 25.4: 31.25 becomes
  // 793.75 and 12 becomes 304.8, while the millimeter row stays as it is.
  Keys({"units\r", "m", "\x1b"});
  Import();
  EXPECT_EQ(PiecesOf(session.job),
            (std::vector<PieceRow>{{795, 396, 2, "Door"}, {793.75, 304.8, 1, "Top"}}));
}

TEST_F(CutListCommandsTest, AJobWithoutStockAsksForTheSheet) {
  session = Session{};
  WriteBytes("parts.csv", Bytes("Length,Width,Qty\n720,560,2\n"));
  // The list has no sheet row and the job no stock, so after the file name come the sheet's
  // length, height and quantity, each ended with Enter.
  Keys({"parts\r", "2440\r", "1220\r", "10\r"});
  Import();
  EXPECT_TRUE(terminal.Showed("Sheet Length"));
  EXPECT_EQ(session.job.SheetLength(1), 2440);
  EXPECT_EQ(session.job.SheetHeight(1), 1220);
  EXPECT_EQ(session.job.SheetQuantity(1), 10);
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{720, 560, 2, ""}}));

  session = Session{};
  Keys({"parts\r", "2440\r", "\x1b"});  // Esc on the height
  Import();
  // The length was already typed when Esc was pressed. The job must still equal a new one, so
  // neither that length nor the pieces may be stored before the last answer.
  EXPECT_EQ(session.job.Bytes(), Session{}.job.Bytes());
}

TEST_F(CutListCommandsTest, UnsavedPartSizesAreReplacedOnlyAfterYes) {
  WriteBytes("parts.csv", Bytes("Length,Width,Qty\n720,560,2\n"));
  session.PartSizesChanged = true;
  const Session before = session;
  // Y or N acts at once, without Enter. After N the part sizes are still marked as changed, so the
  // second import asks again.
  Keys({"parts\r", "N"});
  Import();
  EXPECT_TRUE(terminal.Showed("Replace Current Part Sizes (Y/N)?"));
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());

  Keys({"parts\r", "Y"});
  Import();
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{720, 560, 2, ""}}));
}

TEST_F(CutListCommandsTest, LongDescriptionsAreCutOnlyWhenTheUserAgrees) {
  WriteBytes("long.csv", Bytes("Length,Width,Qty,Description\n720,560,2,Left side of the tall unit\n"));
  const Session before = session;
  // The description has 26 characters and a piece holds 20. Refusing the cut turns the row into an
  // error, which refuses the whole list and shows a page that Esc closes.
  Keys({"long\r", "N", "\x1b"});  // no: the refused row is shown
  Import();
  EXPECT_TRUE(terminal.Showed("row 2: the description is 26 characters long"));
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());

  Keys({"long\r", "Y", "\x1b"});  // yes; the note of the cut
  Import();
  // The first 20 characters stay, which cuts the word "tall" after its third letter.
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{720, 560, 2, "Left side of the tal"}}));
}

TEST_F(CutListCommandsTest, NoFileOrNoCutListChangesNothing) {
  WriteBytes("empty.csv", {});
  WriteBytes("header.csv", Bytes("Length,Width,Qty,Label\r\n"));
  const Session before = session;
  // In each case the keys are the file name and, where a message follows, the Esc that closes it.
  // A null text means that no message is looked for.
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    const char* shown;
  };
  const Case cases[] = {
      {"Esc in the prompt", {"\x1b"}, nullptr},
      {"missing file", {"nothing\r", "\x1b"}, "File not Found"},
      {"empty file", {"empty\r", "\x1b"}, "Nothing was changed."},
      {"a header and no rows", {"header\r", "\x1b"}, "the list gives no piece to cut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the screens of the case before, so that its message cannot pass for this one's.
    terminal.screens.clear();
    for (const char* keys : c.keys) terminal.PushKeys(keys);
    Import();
    if (c.shown != nullptr) {
      EXPECT_TRUE(terminal.Showed(c.shown));
    }
    EXPECT_EQ(session.job.Bytes(), before.job.Bytes());
    EXPECT_FALSE(session.PartSizesChanged);
  }
  // Neither a failed import nor a name that was not found may create a file.
  EXPECT_EQ(test::ListFolder(folder.path()), (std::vector<std::string>{"empty.csv", "header.csv"}));
}

TEST_F(CutListCommandsTest, PunctuationOfOtherToolsIsReadAndWhatHasNoFormIsShownReadably) {
  // The three bytes are an en dash in UTF-8. A plain hyphen is near enough, so the row is accepted
  // and only a note tells of the change.
  WriteBytes("dash.csv", Bytes("Length,Width,Qty,Label\n720,560,2,Side \xE2\x80\x93 left\n"));
  Keys({"dash\r", "\x1b"});  // the notes say what was written in a nearer form
  Import();
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{720, 560, 2, "Side - left"}}));
  EXPECT_TRUE(terminal.Showed("row 2: characters the PC code page lacks are written in their nearest"));

  const Session before = session;
  // The euro sign has no near form in the code page, so the row is refused. The message shows a
  // question mark and the code point in its place, and the pieces of the first import stay.
  WriteBytes("euro.csv", Bytes("Length,Width,Qty,Label\n720,560,2,5 \xE2\x82\xAC\n"));
  Keys({"euro\r", "\x1b"});
  Import();
  EXPECT_EQ(session.job.Bytes(), before.job.Bytes());
  EXPECT_TRUE(terminal.Showed("row 2: the description holds '?' (U+20AC), which the PC code page"));
  EXPECT_FALSE(terminal.Showed("\xE2\x82\xAC")) << "no UTF-8 bytes as code page glyphs";
}

// A header of 200,000 columns: read as fast as the batch tool reads it, and
// the note names a dozen of the columns it skips.
TEST_F(CutListCommandsTest, AWideHeaderIsReadAndItsNoteStaysShort) {
  std::string csv = "Length,Width";
  // Together with Length and Width this makes 200,000 columns. The note names 12 of the 199,998
  // unknown ones and counts the other 199,986. There is no quantity column, so the piece gets a
  // quantity of 1.
  for (int k = 0; k < 199'998; ++k) csv += ",c";
  WriteBytes("wide.csv", Bytes(csv + "\n720,560\n"));
  Keys({"wide\r", "\x1b"});
  Import();
  EXPECT_EQ(PiecesOf(session.job), (std::vector<PieceRow>{{720, 560, 1, ""}}));
  EXPECT_TRUE(terminal.Showed("columns not read: c, c, c, c, c, c, c, c, c, c, c, c and 199986 more"));
}

TEST_F(CutListCommandsTest, ExportThenImportGivesTheSamePieces) {
  WriteBytes("start.csv", Bytes("Length,Width,Qty,Label\n"
                                "720,560,2,Side\n564,300,4,Shelf\n300,200.5,7,Drawer front\n"));
  Keys({"start\r"});
  Import();
  // Gives the export a cost setting to carry, besides the pieces and the stock and kerf that the
  // job had before the import.
  session.job.SetCostBasis(1);
  const JobData exported = session.job;
  terminal.PushKeys("out\r");
  ExportCutListFile(session);
  EXPECT_EQ(session.job.Bytes(), exported.Bytes()) << "export leaves the job alone";

  // Starts from an empty job, so everything checked below must come from the file. No sheet
  // question is queued, because the exported list brings its own stock.
  session = Session{};
  Keys({"out\r"});
  Import();
  EXPECT_EQ(PiecesOf(session.job), PiecesOf(exported));
  EXPECT_EQ(session.job.SheetLength(1), 2440);
  EXPECT_EQ(session.job.SheetQuantity(1), 10);
  EXPECT_EQ(session.job.SawKerf(), 3);
  EXPECT_EQ(session.job.CostBasis(), 1);
}

TEST_F(CutListCommandsTest, ExportAsksBeforeReplacingAndReportsWriteErrors) {
  // The file is in capitals and the name is typed in small letters. It must still be found as the
  // same file, and replacing it keeps the name OUT.CSV instead of adding a second file.
  WriteBytes("OUT.CSV", Bytes("old list"));
  terminal.PushKeys("out\rN");
  ExportCutListFile(session);

  EXPECT_TRUE(terminal.Showed("File Exists.  Over write existing file? (Y/N)?"));
  EXPECT_EQ(ReadBytes("OUT.CSV"), Bytes("old list"));

  Keys({"out\r", "Y", "\x1b"});  // yes; the notice
  {
    // Writes fail only inside this block, so the export after it can succeed.
    ScopedFileCalls full_disk(test::WithFailingWrite(ENOSPC, 10));
    ExportCutListFile(session);
  }
  EXPECT_TRUE(terminal.Showed(DosErrorText(kDosWriteError)));
  EXPECT_EQ(ReadBytes("OUT.CSV"), Bytes("old list"));
  // After the failed write the old list is whole and no partly written file lies beside it.
  EXPECT_EQ(test::ListFolder(folder.path()), std::vector<std::string>{"OUT.CSV"});

  // Piece 49 has no height: written, with a note that a later import refuses it.
  Keys({"out\r", "Y", "\x1b"});
  ExportCutListFile(session);
  EXPECT_TRUE(terminal.Showed("Cut List Notes"));
  const std::vector<std::uint8_t> written = ReadBytes("OUT.CSV");
  const std::string text(written.begin(), written.end());
  EXPECT_NE(text.find("900,600,2,Old top"), std::string::npos) << text;
}

}  // namespace
}  // namespace pw
