/*
 * Tests the reading of cut lists from CSV text into a job record, and the way back through the
 * export. Most tests use one helper that imports a text, gathers the messages and notices, and
 * applies the change to an empty job, so a refused list leaves that job empty. Refusals are
 * checked by their wording and row number, where the header is row 1 and blank or comment rows
 * count too. The round trips import, export and import again, then compare the bytes of the two
 * job records. The last import test feeds in damaged and random text with fixed seeds, so a
 * failure can be repeated.
 */
#include "cutlist/cut_list_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cutlist/cut_list_export.h"
#include "support/temp_folder.h"

namespace pw::cutlist {
namespace {

// Six columns, ended by a line end, so the first row a test adds is row 2. The rows below are
// written to this column order: a value for the kerf stands after five commas.
constexpr char kHeader[] = "kind,length,height,quantity,description,value\n";

// The job an import makes from an empty one, and its messages.
struct Imported {
  // Stays as a new JobData when the list is refused.
  JobData job;
  std::vector<std::string> errors;
  std::vector<std::string> notices;
};

// The flag stands for the one option these tests vary: whether a description over the limit is cut
// or refused.
Imported Import(const std::string& text, bool cut = false) {
  CutListOptions options;
  options.cut_descriptions = cut;
  const CutListImport r = ImportCutList(text, options);
  Imported out;
  for (const Problem& p : r.problems) out.errors.push_back(p.Message());
  out.notices = r.notices;
  // Both sides are bools, so this holds when exactly one is true: the import gives a change or
  // gives problems, never both and never neither. Each test that calls the helper checks this
  // along the way.
  EXPECT_NE(r.change.has_value(), !r.problems.empty());
  if (r.change) ApplyJobChange(*r.change, out.job);
  return out;
}

TEST(CsvImportTest, ReadsStockSettingsAndPieces) {
  const Imported r = Import(std::string(kHeader) +
                                 "sheet,96,48,10,,\n"
                                 "sheet,120,60,2,,\n"
                                 "kerf,,,,,0.125\n"
                                 "cost,,,,,0.02\n"
                                 "basis,,,,,Sheets\n"
                                 "piece,23.5,11 1/4,2,Shelf,\n"
                                 "piece,30,20,4,Door,\n");
  // The text after << is evaluated only when the assertion fails, so front() is not called on an
  // empty vector.
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  const JobData& j = r.job;
  EXPECT_EQ(j.SheetLength(1), 96);
  EXPECT_EQ(j.SheetHeight(1), 48);
  EXPECT_EQ(j.SheetQuantity(1), 10);
  EXPECT_EQ(j.SheetLength(2), 120);
  EXPECT_EQ(j.SheetQuantity(2), 2);
  // The place after the last stock size has quantity 0.
  EXPECT_EQ(j.SheetQuantity(3), 0);
  EXPECT_DOUBLE_EQ(j.SawKerf(), 0.125);
  // 0.02 has no exact binary form and gets a tolerance; the kerf's 0.125 has one.
  EXPECT_NEAR(j.MaterialCost(), 0.02, 1e-12);
  // The list says "Sheets" with a capital, so the basis is matched without regard to case.
  EXPECT_EQ(j.CostBasis(), static_cast<std::int16_t>(CostBasisCode::kSheets));
  // The larger piece first, as the part sizes screen leaves them.
  EXPECT_EQ(j.PieceDescription(1), "Door");
  // Door has an area of 600 against 264.375 for Shelf, so it moves up from the last row, with its
  // quantity.
  EXPECT_EQ(j.PieceQuantity(1), 4);
  EXPECT_EQ(j.PieceDescription(2), "Shelf");
  EXPECT_EQ(j.PieceLength(2), 23.5);
  EXPECT_EQ(j.PieceHeight(2), 11.25);
  EXPECT_EQ(j.PieceQuantity(3), 0);
}

// The semicolon in the header line sets the separator for the whole list, which frees the comma to
// be a decimal sign. The quoted semicolon in the description stays part of the text.
TEST(CsvImportTest, HeaderNamesColumnsInAnyOrderAndCase) {
  const Imported r = Import(" Description ;QTY;Height;LENGTH;Kind\n"
                                 "\"Top; left\";3;12,5;40;PIECE\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(r.job.PieceDescription(1), "Top; left");
  EXPECT_EQ(r.job.PieceQuantity(1), 3);
  EXPECT_EQ(r.job.PieceLength(1), 40);
  EXPECT_EQ(r.job.PieceHeight(1), 12.5);  // a decimal comma beside ';'
}

TEST(CsvImportTest, OrdersPiecesAsThePartSizesScreen) {
  // Areas 10, 10 and 20: the 20 first, then the second 10, then the first.
  const Imported r = Import(std::string(kHeader) +
                                 "piece,5,2,1,first ten,\n"
                                 "piece,2,5,1,second ten,\n"
                                 "piece,4,5,1,twenty,\n"
                                 "sheet,48,96,1,,\n");
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ(r.job.PieceDescription(1), "twenty");
  EXPECT_EQ(r.job.PieceDescription(2), "second ten");
  EXPECT_EQ(r.job.PieceDescription(3), "first ten");
  // The stock size's longer side becomes its length.
  EXPECT_EQ(r.job.SheetLength(1), 96);
  EXPECT_EQ(r.job.SheetHeight(1), 48);
}

struct BadRow {
  // Without its line end, which the test adds.
  std::string row;
  std::string message;  // what the one message for row 2 must say
};

class CsvBadRowTest : public ::testing::TestWithParam<BadRow> {};

// A good row follows the bad one. Exactly one message therefore shows two things: the bad row
// gives no second message, and the row after it is not blamed.
TEST_P(CsvBadRowTest, RefusesTheRowWithOneMessage) {
  const Imported r = Import(std::string(kHeader) + GetParam().row + "\npiece,1,1,1,fine,\n");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_TRUE(r.errors[0].starts_with("row 2: ")) << r.errors[0];
  EXPECT_NE(r.errors[0].find(GetParam().message), std::string::npos) << r.errors[0];
}

// The size cases stand just outside the bounds: 0, a negative, and 1000000 over the limit of
// 999999.99. Quantities may be 0 but not -1, 1000 or 2.5. The long description has 21 letters, one
// too many. The bytes E2 82 AC are the UTF-8 form of U+20AC. The kerf case puts its number under
// length instead of value, and the last row has one field more than the header.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvBadRowTest,
    ::testing::Values(BadRow{"piece,0,3,1,x,", "greater than 0 and at most 999999.99"},
                      BadRow{"piece,3,-2,1,x,", "the height -2 is out of bounds"},
                      BadRow{"piece,1000000,3,1,x,", "at most 999999.99"},
                      BadRow{"piece,3,abc,1,x,", "the height 'abc' is not a number"},
                      BadRow{"piece,3,3,,x,", "the quantity is blank"},
                      BadRow{"piece,3,3,-1,x,", "from 0 to 999"},
                      BadRow{"piece,3,3,1000,x,", "from 0 to 999"},
                      BadRow{"piece,3,3,2.5,x,", "from 0 to 999"},
                      BadRow{"sheet,96,48,1000,,", "from 0 to 999"},
                      BadRow{"piece,3,3,1,abcdefghijklmnopqrstu,", "21 characters long; a job holds at most 20"},
                      BadRow{"piece,3,3,1,x \xE2\x82\xAC,", "'\xE2\x82\xAC' (U+20AC), which the PC code page cannot hold"},
                      BadRow{"piece,3,3,1,\"a\tb\",", "the control character U+0009"},
                      BadRow{"sheet,96,48,1,plywood,", "a sheet row has no description"},
                      BadRow{"kerf,0.125,,,,", "the kerf goes in the value column"},
                      BadRow{"kerf,,,,,-1", "from 0 to 999999.99"},
                      BadRow{"basis,,,,,whole", "neither 'actual area' nor 'sheets'"},
                      BadRow{"board,1,1,1,,", "unknown kind 'board'"},
                      BadRow{"piece,1,1,1,x,,extra", "the row has 7 fields; the header names 6"}));

// The header is row 1 and the good piece row 2. The blank row 4 and the comment row 5 are passed
// over but still counted, so the bad quantity is on row 6, and the two kerfs are on rows 7 and 8.
TEST(CsvImportTest, EveryBadRowIsNamedAndGoodRowsAreNot) {
  const Imported r = Import(std::string(kHeader) +
                                 "piece,1,1,1,a,\n"
                                 "piece,0,1,1,b,\n"
                                 "\n"
                                 "# a comment row,,,,\n"
                                 "piece,1,1,5000,c,\n"
                                 "kerf,,,,,0.1\n"
                                 "kerf,,,,,0.2\n");
  ASSERT_EQ(r.errors.size(), 3u);
  EXPECT_TRUE(r.errors[0].starts_with("row 3: "));
  EXPECT_TRUE(r.errors[1].starts_with("row 6: "));
  EXPECT_EQ(r.errors[2], "row 8: the kerf is given twice (first on row 7)");
}

// Sheets fill rows 2 to 8, so the seventh is on row 8. Pieces fill rows 9 to 57, so the
// forty-ninth is on row 57. Each has its own length and description, so no two merge and bring the
// count back under the limit.
TEST(CsvImportTest, HoldsAtMostSixStockSizesAndFortyEightPieces) {
  std::string text = kHeader;
  for (int k = 1; k <= 7; ++k) text += "sheet,96," + std::to_string(k) + ",1,,\n";
  for (int i = 1; i <= 49; ++i) text += "piece," + std::to_string(i) + ",2,1,p" + std::to_string(i) + ",\n";
  const Imported r = Import(text);
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0], "row 8: too many stock sizes: a job holds at most 6");
  EXPECT_EQ(r.errors[1], "row 57: too many piece sizes: a layout cuts at most 48; the list holds 49");
}

// The first 20 characters end exactly after "with", so the cut text has no trailing blank. Without
// the option a text this long refuses the list.
TEST(CsvImportTest, CutOptionShortensLongDescriptionsWithAWarning) {
  const Imported r = Import(std::string(kHeader) + "piece,3,3,1,Left side panel with groove,\n", true);
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ(r.job.PieceDescription(1), "Left side panel with");
  EXPECT_EQ(r.notices, std::vector<std::string>{"row 2: description cut to 20 characters: Left side panel with"});
}

TEST(CsvImportTest, HeaderFaultsAreRowOne) {
  // In turn: no width, no length, a column named twice, two columns that both give the width, an
  // unknown unit, and no text at all. Each gives one message, and even the empty text is given a
  // row.
  for (const std::string text : {"Length,Qty\n", "Width,Quantity\n", "kind,length,length\n",
                                 "Length,Width,Height\n", "Length (ft),Width\n", ""}) {
    const Imported r = Import(text);
    ASSERT_EQ(r.errors.size(), 1u) << text;
    EXPECT_TRUE(r.errors[0].starts_with("row 1: ")) << r.errors[0];
  }
}

// Two imports are needed. A line end inside quotes is read as part of the field, but as a control
// character it then refuses the whole list, so the texts that are kept are checked with a second
// list without it.
TEST(CsvImportTest, QuotedFieldsKeepSeparatorsQuotesLineEndsAndBlanks) {
  const Imported r = Import(std::string(kHeader) +
                                 "piece,3,3,1,\"say \"\"hi\"\", ok\",\r\n"
                                 "piece,2,2,1,\"two\r\nlines\",\r\n"
                                 "piece,1,1,1,\" padded \",\r\n"
                                 "piece,0,1,1,bad,\r\n");
  ASSERT_EQ(r.errors.size(), 2u);
  // The field with a line end is one row: the bad row is the fifth.
  EXPECT_NE(r.errors[0].find("row 3: the description holds the control character U+000D"), std::string::npos)
      << r.errors[0];
  EXPECT_TRUE(r.errors[1].starts_with("row 5: ")) << r.errors[1];
  const Imported good = Import(std::string(kHeader) + "piece,3,3,1,\"say \"\"hi\"\", ok\",\n"
                                                           "piece,1,1,1,\" padded \",\n");
  ASSERT_TRUE(good.errors.empty());
  EXPECT_EQ(good.job.PieceDescription(1), "say \"hi\", ok");
  // Blanks inside quotes belong to the text and are not trimmed.
  EXPECT_EQ(good.job.PieceDescription(2), " padded ");
}

TEST(CsvImportTest, BrokenQuotingIsRefusedWithItsRow) {
  // The quote takes in everything up to the end of the text, line end included, so the message
  // names the row where the field began.
  EXPECT_EQ(Import(std::string(kHeader) + "piece,1,1,1,\"open,\n").errors,
            std::vector<std::string>{"row 2: a quoted field is not closed"});
  EXPECT_EQ(Import(std::string(kHeader) + "piece,1,1,1,\"a\"b,\n").errors,
            std::vector<std::string>{"row 2: text after the closing quote of field 5"});
}

// In UTF-8 the two signs are C3 A9 and C2 BD; in the PC code page they are the single bytes 82 and
// AB, which is how the job holds them.
TEST(CsvImportTest, Utf8WithOrWithoutMarkAndCodePageGiveTheSameJob) {
  const std::string rows = "piece,3,3,1,Caf\xC3\xA9 \xC2\xBD,\n";  // é and ½
  const Imported plain = Import(std::string(kHeader) + rows);
  const Imported marked = Import("\xEF\xBB\xBF" + std::string(kHeader) + rows);
  // No byte-order mark, and 82 cannot begin a UTF-8 sequence, so these bytes are read as the code
  // page.
  const Imported code_page = Import(std::string(kHeader) + "piece,3,3,1,Caf\x82 \xAB,\n");
  ASSERT_TRUE(plain.errors.empty());
  EXPECT_EQ(plain.job.PieceDescription(1), "Caf\x82 \xAB");
  EXPECT_EQ(marked.job.Bytes(), plain.job.Bytes());
  EXPECT_EQ(code_page.job.Bytes(), plain.job.Bytes());
}

// The same byte 82 that is read as the code page in an unmarked list is an error here: the mark
// says UTF-8, so there is no falling back.
TEST(CsvImportTest, MarkedFileWithBrokenUtf8IsRefused) {
  const Imported r = Import("\xEF\xBB\xBF" + std::string(kHeader) + "piece,3,3,1,Caf\x82,\n");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0],
            "row 2: the description holds a broken UTF-8 sequence (byte 82), which the PC code page cannot hold");
}

// import -> export -> import gives the same job record, for awkward values.
TEST(CsvImportTest, ExportReadsBackToTheSameJob) {
  // The values are chosen to be hard to write down: decimals without an exact binary form, 1/3
  // without an end in decimals, a sheet with quantity 0, a description holding the separator and
  // quotes, and one with blanks at both ends. Equal bytes need the export to write enough digits
  // to give the same stored number again.
  for (const char separator : {',', ';'}) {
    const Imported first = Import(std::string(kHeader) +
                                       "sheet,96.1,48.3,10,,\n"
                                       "sheet,2440,1220,0,,\n"
                                       "kerf,,,,,0.0001\n"
                                       "cost,,,,,1/3\n"
                                       "piece,23.1,11 15/16,2,\"Shelf, \"\"top\"\"\",\n"
                                       "piece,0.1,999999.99,999,,\n"
                                       "piece,7,7,1,\" \xC3\xA9t\xC3\xA9 \",\n");
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    std::string error;
    const auto exported = ExportCutList(first.job, separator, error);
    ASSERT_TRUE(exported.has_value()) << error;
    // The separator is not passed on; the import works it out from the text.
    const Imported second = Import(exported->text);
    ASSERT_TRUE(second.errors.empty()) << second.errors.front() << "\n" << exported->text;
    EXPECT_EQ(second.job.Bytes(), first.job.Bytes()) << exported->text;
  }
}

// A size kept with quantity 0 (not cut this time) stays a piece size of the
// job through an export and an import, and so does the batch of such rows
// in another tool's list.
TEST(CsvImportTest, ASizeKeptWithQuantityZeroSurvivesTheRoundTrip) {
  // Spare top has the largest area, 540000 against 403200 for Side, and still comes last because
  // its quantity is 0. The two Shelf rows merge to 0 + 3 = 3, so a row with 0 does not stop its
  // size from being cut.
  const Imported first = Import("Length,Width,Qty,Label\n"
                                "720,560,2,Side\n"
                                "900,600,0,Spare top\n"
                                "564,300,0,Shelf\n"
                                "564,300,3,Shelf\n");
  ASSERT_TRUE(first.errors.empty()) << first.errors.front();
  EXPECT_EQ(first.job.PieceDescription(1), "Side") << "the sizes to cut come first";
  EXPECT_EQ(first.job.PieceQuantity(2), 3) << "rows of one size are one piece size";
  EXPECT_EQ(first.job.PieceDescription(3), "Spare top");
  EXPECT_EQ(first.job.PieceQuantity(3), 0);
  // The length tells a size kept with quantity 0 from an unused place, which has 0 in both.
  EXPECT_EQ(first.job.PieceLength(3), 900);
  std::string error;
  const auto exported = ExportCutList(first.job, ',', error);
  ASSERT_TRUE(exported.has_value()) << error;
  // The line ends at both sides pin down the whole row, so a longer one that merely contains it
  // does not match.
  EXPECT_NE(exported->text.find("\n900,600,0,Spare top,piece,\n"), std::string::npos) << exported->text;
  const Imported second = Import(exported->text);
  ASSERT_TRUE(second.errors.empty()) << second.errors.front();
  EXPECT_EQ(second.job.Bytes(), first.job.Bytes());
}

// Whatever a list holds, an import that gives no piece would leave the job
// without any: it is refused with the reason.
TEST(CsvImportTest, AListThatGivesNoPieceIsRefused) {
  struct Case {
    std::string list;
    std::string reason;
  };
  // A row of separators alone counts as blank, so the second case gives the same reason as a list
  // with only a header. Switched-off rows and rows of stock or settings each get a reason of their
  // own.
  const Case cases[] = {
      {"Length,Width,Qty,Description\n", "the list gives no piece to cut: it has no rows below its header row"},
      {"Length,Width,Qty\n\n,,\n", "the list gives no piece to cut: it has no rows below its header row"},
      {"Length,Width,Qty,Enabled\n720,560,1,false\n500,400,1,no\n",
       "the list gives no piece to cut: rows 2, 3 are switched off"},
      {std::string(kHeader) + "sheet,96,48,10,,\nkerf,,,,,0.125\n",
       "the list gives no piece to cut: its rows give only stock sheets and settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(Import(c.list).errors, std::vector<std::string>{c.reason});
    EXPECT_FALSE(SurveyCutList(c.list).unreadable) << "the questions may still be asked first";
  }
  // The export of an empty job succeeds with a warning, though its result could not be imported.
  JobData empty;
  std::string error;
  const auto exported = ExportCutList(empty, ',', error);
  ASSERT_TRUE(exported.has_value());
  EXPECT_EQ(exported->warnings, std::vector<std::string>{"the job has no piece sizes; importing the list refuses it"});
}

TEST(CsvImportTest, ANoticeListsAtMostADozenColumnsNotRead) {
  std::string header = "Length,Width";
  // Of the 20 extra columns 12 are named and the other 8 counted.
  for (int k = 1; k <= 20; ++k) header += ",Extra " + std::to_string(k);
  const Imported r = Import(header + "\n720,560\n");
  ASSERT_TRUE(r.errors.empty());
  EXPECT_EQ(r.notices.front(), "columns not read: Extra 1, Extra 2, Extra 3, Extra 4, Extra 5, Extra 6, Extra 7, "
                               "Extra 8, Extra 9, Extra 10, Extra 11, Extra 12 and 8 more");
}

// Damaged files give messages, never a crash; a refused file gives no job.
TEST(CsvImportTest, DamagedFilesAreRefusedOrReadWhole) {
  const std::string good = std::string(kHeader) + "sheet,96,48,10,,\npiece,23.5,11.25,2,\"Shelf, top\",\n";
  // Each seed makes two inputs: the good list with up to four bytes overwritten, and random bytes
  // with a length from 0 to 63, which includes the empty text.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::string text = good;
    const auto noise = test::RandomBytes(8, seed);
    // The noise is used in pairs, the first byte for the position and the second for the new
    // value; the remainder keeps the position inside the text.
    for (std::size_t k = 0; k + 1 < noise.size(); k += 2) text[noise[k] % text.size()] = static_cast<char>(noise[k + 1]);
    const auto random = test::RandomBytes(seed % 64, seed);
    for (const std::string& input : {text, std::string(random.begin(), random.end())}) {
      const Imported r = Import(input);
      const CutListQuestions questions = SurveyCutList(input);
      // This holds in one direction only: a list the survey cannot read must be refused, but a
      // readable one may still be refused for its values.
      if (questions.unreadable) {
        EXPECT_FALSE(r.errors.empty());
      }
      for (const std::string& e : r.errors) EXPECT_FALSE(e.empty());
      if (r.errors.empty()) {
        std::string error;
        // Whatever damaged text is accepted must leave a job that the export can write.
        EXPECT_TRUE(ExportCutList(r.job, ',', error).has_value()) << error;
      }
    }
  }
}

TEST(CsvExportTest, WritesReadableNumbersAndRefusesAnUnknownBasis) {
  JobData job;
  job.SetSheetLength(1, 96);
  job.SetSheetHeight(1, 48);
  job.SetSheetQuantity(1, 3);
  job.SetSawKerf(0.125);
  job.SetPieceLength(1, 23.1);
  job.SetPieceHeight(1, 10);
  job.SetPieceQuantity(1, 2);
  job.SetPieceDescription(1, "Shelf");
  std::string error;
  const auto out = ExportCutList(job, ',', error);
  ASSERT_TRUE(out.has_value());
  // The text starts with the UTF-8 mark, then come pieces, sheets and settings. 23.1 is written as
  // typed, without the digits of its binary form. Cost and basis were never set, so they show the
  // values of a new job. A hex escape in a C++ string runs on over every hex digit, so the mark
  // can stand directly before "Length" only because L is not one.
  EXPECT_EQ(out->text,
            "\xEF\xBB\xBFLength,Width,Quantity,Description,Kind,Value\n"
            "23.1,10,2,Shelf,piece,\n"
            "96,48,3,,sheet,\n"
            ",,,,kerf,0.125\n"
            ",,,,cost,0\n"
            ",,,,basis,actual area\n");
  // A code without a name in the list cannot be written, so the export gives no text at all and
  // puts the code in the error.
  job.SetCostBasis(7);
  EXPECT_FALSE(ExportCutList(job, ',', error).has_value());
  EXPECT_NE(error.find("cost basis code 7"), std::string::npos);
}

}  // namespace
}  // namespace pw::cutlist
