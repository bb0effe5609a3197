/*
 * Compares the cover page that PrintCover writes with the expected text, line by line and down to
 * trailing blanks. The fixture fills in a customer, a company, a job and messages whose values
 * exercise the rules for what is listed and how it is rounded. A test may alter that data, then
 * calls Print and looks at the returned lines, whose indexes count from 0.
 */
#include "printing/cover_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_test_util.h"

namespace pw {
namespace {

using Lines = std::vector<std::string>;

// One blank and 78 dashes, 79 columns in all.
std::string Sep() { return " " + std::string(78, '-'); }

class CoverPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    customer_.SetName1("Oak & Pine Ltd");
    customer_.SetName2("12 Mill Road");
    customer_.SetCity("Springfield");
    customer_.SetState("IL");
    customer_.SetZip("62701");
    customer_.SetPhone("2175550123");
    customer_.SetJobName("Kitchen");
    customer_.SetJobDueDate("031526");
    customer_.SetPaymentDueDate("043026");
    company_.SetName1("Woodshop Inc");
    company_.SetCity("Dayton");
    company_.SetState("OH");
    company_.SetZip("45402");
    company_.SetPhone("9375550188");
    job_.SetSheetLength(1, 96);
    job_.SetSheetHeight(1, 48);
    job_.SetSheetQuantity(1, 10);
    job_.SetSheetLength(2, 120);  // no stock: not listed
    job_.SetSheetHeight(2, 60);
    // Sheet sizes are printed with one decimal, so 60.25 appears as 60.3.
    job_.SetSheetLength(3, 60.25);
    job_.SetSheetHeight(3, 30);
    job_.SetSheetQuantity(3, 2);
    job_.SetSawKerf(0.125);
    job_.SetMaterialCost(0.02);
    Piece(1, 24.5, 12, 2, "Shelf");
    // A quantity of 0 keeps the piece off the page. The others keep their numbers, so the list
    // goes from 1 to 3.
    Piece(2, 30, 20, 0, "Unused");
    // The length shows both formats: 10.06 as a decimal and 10 1/16 as a fraction. The byte 0x82
    // must come through unchanged.
    Piece(3, 10.0625, 8, 4, "Door \x82");
    // This piece has a size and a quantity, yet the expected report has no line for it.
    Piece(49, 5, 5, 3, "Never listed");
    // Placements 0 and 2 put a note on the cover, while 1 keeps it off.
    Note(1, "Cover note", 0);
    Note(2, "Layout only", 1);
    Note(3, "Both note", 2);
    Note(4, "", 2);
  }
  void Piece(int i, double l, double h, int q, const char* d) {
    job_.SetPieceLength(i, l);
    job_.SetPieceHeight(i, h);
    job_.SetPieceQuantity(i, static_cast<std::int16_t>(q));
    job_.SetPieceDescription(i, d);
  }
  void Note(int j, const char* text, int placement) {
    messages_.SetMessageText(j, text);
    messages_.SetMessagePlacement(j, static_cast<std::int16_t>(placement));
  }
  Lines Print(bool fractional) {
    TextLineWriter out;
    // A fixed time keeps the report repeatable. Its parts are printed without padding, so five
    // past nine and seven seconds reads 9:5:7.
    PrintCover(out, company_, customer_, job_, messages_, fractional,
               DateTime{2026, 12, 22, 2, 9, 5, 7, 0});
    // The page must end with a form feed on a line of its own.
    EXPECT_EQ(out.Text().substr(out.Text().size() - 3), "\x0c\r\n");
    return PrintedLines(out.Text());
  }

  CustomerInfo customer_;
  CompanyInfo company_;
  JobData job_;
  MessageSet messages_;
};

TEST_F(CoverPageTest, WholeDecimalReport) {
  // The customer's side is filled up to 46 columns, so the company starts at the same place on
  // each line: "Oak & Pine Ltd" has 14 characters and is followed by 32 blanks.
  const Lines want = {
      Sp(36) + "PANELWISE",
      Sp(26) + "Material Optimization System",
      Sp(39) + "by",
      Sp(37) + "Quorvex",
      "",
      Sp(27) + "Data Prepared on 12/22/2026",
      "",
      "Oak & Pine Ltd" + Sp(32) + "Woodshop Inc",
      "12 Mill Road" + Sp(34),
      Sp(46),
      "Springfield  IL  62701" + Sp(24) + "Dayton  OH  45402 ",
      "217-555-0123" + Sp(34) + "937-555-0188",
      " ",
      "Job Name =  Kitchen" + Sp(27) + "Job Due on 03/15/26",
      " " + Sp(45) + "Payment due on 04/30/26",
      Sep(),
      " ",
      Sp(23) + "User Input - Sheet Size Information",
      " ",
      "                     Sheet Length x Sheet Height   Quantity",
      Sp(21) + "    96.0" + Sp(7) + "    48.0" + Sp(9) + "10",
      Sp(21) + "    60.3" + Sp(7) + "    30.0" + Sp(9) + " 2",
      " ",
      "Saw Kerf =   0.13,     Material Cost =  0.0200,     Cost Basis = Actual",
      " ",
      " ",
      Sp(29) + "Piece Size Information",
      "       Part  # |  Length |  Height  |Quantity|  Part  Description   ",
      Sp(10) + " 1" + "   | " + "  24.50" + " | " + "  12.00" + "  |  " + " 2" + "    |  " + "Shelf",
      Sp(10) + " 3" + "   | " + "  10.06" + " | " + "   8.00" + "  |  " + " 4" + "    |  " + "Door \x82",
      " ",
      " ",
      Sep(),
      "",
      Sp(31) + "Manufacturing Notes",
      "",
      "Cover note",
      "Both note",
      " ",
      " ",
      " ",
      Sep(),
      Sp(25) + "Job Starting Time 9:5:7",
      Sep(),
      "\x0c",
  };
  EXPECT_EQ(Print(false), want);
}

TEST_F(CoverPageTest, FractionalPiecesKeepDecimalSheets) {
  // Basis 1 changes the wording at the end of the saw kerf line; the untouched job above prints
  // "Actual".
  job_.SetCostBasis(1);
  const Lines lines = Print(true);
  EXPECT_EQ(lines[20], Sp(21) + "    96.0" + Sp(7) + "    48.0" + Sp(9) + "10");
  EXPECT_EQ(lines[23], "Saw Kerf =   0.13,     Material Cost =  0.0200,     Cost Basis = # Sheets Used");
  // Fractions stand at the left of a field of 9 characters, so "24 1/2" is followed by 3 blanks,
  // whereas decimals are aligned to the right.
  EXPECT_EQ(lines[28], Sp(10) + " 1" + "   |" + "24 1/2   " + "|" + "12       " + " |  " + " 2" + "    |  Shelf");
  EXPECT_EQ(lines[29], Sp(10) + " 3" + "   |" + "10 1/16  " + "|" + "8        " + " |  " + " 4" + "    |  Door \x82");
}

TEST_F(CoverPageTest, EmptyCustomerKeepsTheCompanyColumn) {
  // Empty fields still take up their lines, so the indexes stay the same. The separators of the
  // phone number and the date remain, as "--" and "//", but the job name loses its label as well.
  customer_.Clear();
  const Lines lines = Print(false);
  EXPECT_EQ(lines[7], Sp(46) + "Woodshop Inc");
  EXPECT_EQ(lines[10], Sp(46) + "Dayton  OH  45402 ");
  EXPECT_EQ(lines[11], "--" + Sp(44) + "937-555-0188");
  EXPECT_EQ(lines[13], Sp(46) + "Job Due on //");
}

}  // namespace
}  // namespace pw
