/*
 * Checks the text of printed piece labels, from single texts such as the size and the company line
 * up to whole rows of labels side by side. The fixture fills a job, a customer and a company, each
 * test places pieces into slots of a placement record, and the print functions write to a
 * TextLineWriter whose text is compared line by line or raw. The closing test fills records with
 * random bytes and compares the printed line counts with counts worked out from the same records.
 */
#include "printing/label_row.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_test_util.h"
#include "printing/sheet_page.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using Lines = std::vector<std::string>;

// A text already w characters or longer comes back whole, so expectations for cut texts must be
// cut by hand.
std::string Pad(std::string s, std::size_t w) {
  if (s.size() < w) s.append(w - s.size(), ' ');
  return s;
}

// All six arguments are plain ints, so a swapped pair still compiles. Format(2, 3, 3, 1, 6, 20)
// means 2 blank columns first, 3 between labels, 3 labels across, 1 line between rows, labels 6
// lines high and 20 characters wide.
LabelFormat Format(int first, int spacing, int across, int between, int height, int chars) {
  return LabelFormat{static_cast<std::int16_t>(first), static_cast<std::int16_t>(spacing),
                     static_cast<std::int16_t>(across), static_cast<std::int16_t>(between),
                     static_cast<std::int16_t>(height), static_cast<std::int16_t>(chars)};
}

class SheetLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    customer_.SetJobName("Kitchen");
    company_.SetName1("Woodshop Incorporated Ltd");
    for (int i = 1; i <= 7; ++i) job_.SetPieceDescription(i, "Piece " + std::to_string(i));
  }
  // The slot is the place in the record and the piece number selects the description, so Place(1,
  // 3, ...) prints "Piece 3" on the first label.
  void Place(int slot, int piece, double left, double right, double bottom, double top) {
    layout_.SetPieceNo(slot, static_cast<std::int16_t>(piece));
    layout_.SetLeftX(slot, left);
    layout_.SetRightX(slot, right);
    layout_.SetBottomY(slot, bottom);
    layout_.SetTopY(slot, top);
  }
  Lines Print(const LabelFormat& f, int sheet, bool fractional = false) {
    TextLineWriter out;
    PrintSheetLabels(out, layout_, sheet, job_, customer_, company_, f, fractional);
    return PrintedLines(out.Text());
  }

  JobData job_;
  CustomerInfo customer_;
  CompanyInfo company_;
  PlacementRecord layout_;
};

TEST_F(SheetLabelsTest, ThreeAcrossSevenPiecesGivesRowsOfThreeThreeAndOne) {
  // Each piece is 9.5 long and 5 high: piece 2, for example, runs from 10 to 19.5. That gives all
  // labels the same size line.
  for (int n = 1; n <= 7; ++n) Place(n, n, 10.0 * (n - 1), 10.0 * n - 0.5, 0, 5);
  const Lines lines = Print(Format(2, 3, 3, 1, 6, 20), 4);
  ASSERT_EQ(lines.size(), 3u * 7u);  // label height 6 + 1 line between, per row
  const std::string mfg = "Mfg by Woodshop Inco";  // 20 characters leave 13 for the name
  const std::string gap = Sp(3);
  // First row, position 2 is piece 2.
  EXPECT_EQ(lines[0], Sp(2) + Pad("Piece 1", 20) + gap + Pad("Piece 2", 20) + gap + Pad("Piece 3", 20));
  EXPECT_EQ(lines[1], Sp(2) + Pad("Kitchen", 20) + gap + Pad("Kitchen", 20) + gap + Pad("Kitchen", 20));
  // The height is right-aligned in the eight characters after the x, so 5.00 has four blanks
  // before it and 24.00 would have three.
  EXPECT_EQ(lines[2], Sp(2) + Pad("9.50 x    5.00", 20) + gap + Pad("9.50 x    5.00", 20) + gap +
                          Pad("9.50 x    5.00", 20));
  EXPECT_EQ(lines[3], Sp(2) + Pad("Sheet Number   4", 20) + gap + Pad("Sheet Number   4", 20) + gap +
                          Pad("Sheet Number   4", 20));
  EXPECT_EQ(lines[4], Sp(2) + mfg + gap + mfg + gap + mfg);
  // Five text lines in a label of height 6 leave this one empty; the next empty line is the one
  // between rows. Both are truly empty, without the left margin.
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  // Last row: piece 7 and two empty positions that still carry the company.
  EXPECT_EQ(lines[14], Sp(2) + Pad("Piece 7", 20) + gap + Sp(20) + gap + Sp(20));
  EXPECT_EQ(lines[18], Sp(2) + mfg + gap + mfg + gap + mfg);
}

TEST_F(SheetLabelsTest, TurnedPieceShowsItsSizeAsPlaced) {
  Place(1, 3, 0, 12, 0, 24);  // 24 x 12 piece, turned
  const Lines lines = Print(Format(0, 0, 1, 1, 5, 40), 2);
  // Length is right minus left and height is top minus bottom, so the piece reads 12 by 24 here.
  // The last element is the one line between rows.
  const Lines want = {Pad("Piece 3", 40), Pad("Kitchen", 40), Pad("12.00 x   24.00", 40),
                      Pad("Sheet Number   2", 40), Pad("Mfg by Woodshop Incorporated Ltd", 40), ""};
  EXPECT_EQ(lines, want);
}

TEST_F(SheetLabelsTest, RowAsWideAsThePaperHasNoLineEndsBetweenItsLines) {
  Place(1, 1, 0, 10, 0, 5);
  Place(2, 2, 10.125, 20.125, 0, 5);
  TextLineWriter out;
  PrintSheetLabels(out, layout_, 1, job_, customer_, company_, Format(0, 0, 2, 2, 5, 40), false);
  const std::string mfg = Pad("Mfg by Woodshop Incorporated Ltd", 40);
  // Two labels of 40 characters without margin or spacing fill 80 columns, and the ten texts run
  // on as 400 characters. The first CR LF ends that run, the other two are the empty lines between
  // rows. The raw text is compared so that every line end counts.
  const std::string want = Pad("Piece 1", 40) + Pad("Piece 2", 40) + Pad("Kitchen", 40) +
                           Pad("Kitchen", 40) + Pad("10.00 x    5.00", 40) +
                           Pad("10.00 x    5.00", 40) + Pad("Sheet Number   1", 40) +
                           Pad("Sheet Number   1", 40) + mfg + mfg + "\r\n\r\n\r\n";
  EXPECT_EQ(out.Text(), want);
}

// One label across, five lines high and with none between means five lines per label, so a label
// for slot 2 or slot 101 would show up as ten lines or more.
TEST_F(SheetLabelsTest, SlotsBeyondAHundredAndEmptySlotsGetNoLabel) {
  Place(1, 1, 0, 10, 0, 5);
  Place(2, 2, 10, 10.0005, 0, 5);  // not longer than 0.001
  Place(101, 3, 0, 10, 5, 10);
  const Lines lines = Print(Format(0, 0, 1, 0, 5, 20), 1);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], Pad("Piece 1", 20));
}

// Two cases: a default-made format, and five labels of 20 characters, which would need 100
// columns. Neither may leave even an empty line.
TEST_F(SheetLabelsTest, UnusableFormatPrintsNothing) {
  Place(1, 1, 0, 10, 0, 5);
  EXPECT_TRUE(Print(LabelFormat{}, 1).empty());
  EXPECT_TRUE(Print(Format(0, 0, 5, 0, 5, 20), 1).empty());
}

TEST(LabelSizeTextTest, DecimalAndFractional) {
  struct Case {
    double l, h;
    bool fractional;
    const char* want;
  };
  // In the fractional form the length is followed by two blanks and the height by none, and a
  // whole part of zero is left out: 0.5 gives "1/2". Sixteenths must survive, as 0.8125 = 13/16
  // shows.
  const Case cases[] = {
      {12, 24, false, "12.00 x   24.00"},
      {1234.5, 0.25, false, "1234.50 x    0.25"},
      {12.5, 24, true, "12 1/2  x24"},
      {0.5, 3.0625, true, "1/2  x3 1/16"},
      {1234.8125, 10, true, "1234 13/16  x10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(LabelSizeText(c.l, c.h, c.fractional), c.want);
  }
}

TEST(MfgByTextTest, CompanyNameCutToTheLabelLine) {
  CompanyInfo company;
  company.SetName1("Woodshop Incorporated Ltd");
  EXPECT_EQ(MfgByText(company, 20), "Mfg by Woodshop Inco");
  EXPECT_EQ(MfgByText(company, 40), "Mfg by Woodshop Incorporated Ltd");
  // The words before the name take 7 characters and are kept whole even on a line of 5; only the
  // name is cut, here to nothing. At 20 characters, 13 are left for it.
  EXPECT_EQ(MfgByText(company, 5), "Mfg by ");
}

TEST(SampleLabelsTest, ThreeRowsOfFixedTexts) {
  TextLineWriter out;
  PrintSampleLabelRows(out, Format(1, 2, 2, 0, 6, 20));
  const Lines lines = PrintedLines(out.Text());
  ASSERT_EQ(lines.size(), 18u);
  const Lines row = {
      " " + Pad("Job # = 123456", 20) + "  " + Pad("Job # = 123456", 20),
      " " + Pad("Job Description", 20) + "  " + Pad("Job Description", 20),
      " " + Pad("Size = 999.9", 20) + "  " + Pad("Size = 999.9", 20),
      " " + Pad("Customer Name", 20) + "  " + Pad("Customer Name", 20),
      " " + Pad("Mfg by My company", 20) + "  " + Pad("Mfg by My company", 20),
      "",
  };
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Lines(lines.begin() + 6 * r, lines.begin() + 6 * r + 6), row);
  }
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// Whatever bytes a damaged placement file holds, every placed piece still
// gets its label and its line in the part list, and the pages come out whole:
// label rows of five lines and a blank, the part list between its heading and
// the share of the sheet used.
TEST(DamagedPlacementTest, RandomRecordsPrintOneLabelAndOneLinePerPlacedPiece) {
  JobData job;
  CustomerInfo customer;
  CompanyInfo company;
  const LabelFormat format = Format(1, 1, 4, 0, 6, 20);  // rows of six lines
  for (unsigned seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    PlacementRecord r;
    const auto bytes = test::RandomBytes(PlacementRecord::kSize, seed);
    // The random bytes overwrite the whole record, so piece numbers and edges can take values that
    // no layout would produce, including infinities and NaN.
    std::copy(bytes.begin(), bytes.end(), r.Bytes().begin());
    std::size_t labelled = 0;
    std::size_t listed = 0;
    for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
      // A NaN length fails both comparisons below and is counted for neither page. The limits
      // differ on purpose of the test: labels stop at slot 100 and need more than 0.001, while the
      // part list takes every slot with a length above 0.
      const double length = r.RightX(n) - r.LeftX(n);
      if (n <= 100 && length > 0.001) ++labelled;
      if (length > 0) ++listed;
    }

    TextLineWriter labels;
    PrintSheetLabels(labels, r, 1, job, customer, company, format, seed % 2 == 0);
    const Lines label_lines = PrintedLines(labels.Text());
    // The integer division rounds up to full rows of four: 5 labels give (5 + 3) / 4 = 2 rows, 12
    // lines.
    EXPECT_EQ(label_lines.size(), (labelled + 3) / 4 * 6);
    for (std::size_t i = 5; i < label_lines.size(); i += 6) EXPECT_EQ(label_lines[i], "");

    TextLineWriter list;
    // The fractional flag is the opposite of the one used for the labels, so every seed runs both
    // number formats.
    PrintPartList(list, r, 96.096, 48.048, 50, job, seed % 2 == 1);
    const Lines lines = PrintedLines(list.Text());
    const auto heading =
        std::find(lines.begin(), lines.end(),
                  "         Part  #,         Length     Height    Part Description");
    const auto used =
        std::find(lines.begin(), lines.end(), "50.0%  of the sheet material was used");
    ASSERT_NE(heading, lines.end());
    ASSERT_NE(used, lines.end());
    // After the heading come the listed pieces and one empty line, so with 3 pieces the share
    // stands 5 lines further down. Both iterators must be valid first, hence the ASSERTs.
    EXPECT_EQ(used - heading, static_cast<std::ptrdiff_t>(listed) + 2);
  }
}

}  // namespace
}  // namespace pw
