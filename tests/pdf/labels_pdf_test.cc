// Labels as PDF on sheets of labels: their codes, their text, their places.
#include "pdf/labels_pdf.h"

#include <cmath>

#include <gtest/gtest.h>

#include "pdf_readers.h"
#include "printouts/label_printing.h"
#include "records/placement_file_sink.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

LabelSheet Sheet(const std::string& name) {
  std::string problem;
  const std::optional<LabelSheet> sheet = LabelSheetNamed(name, problem);
  EXPECT_TRUE(sheet) << problem;
  return sheet.value_or(LabelSheet{});
}

struct SheetCase {
  const char* text;
  bool usable;
  const char* problem_or_name;
};

TEST(LabelSheetNamedTest, StockNamesAndMeasuresThatFit) {
  const SheetCase cases[] = {
      {"a4-3x7", true, "a4-3x7"},
      {"LETTER-3x10", true, "letter-3x10"},
      {"3x7:63.5x38.1:66x38.1:7.2x15.1:a4", true, "3x7:63.5x38.1:66x38.1:7.2x15.1:a4"},
      {"2x4:90x60:95x62:10x20", true, "2x4:90x60:95x62:10x20"},
      {"3x7", false, "a label sheet is one of a4-3x7"},
      {"3x7:63.5x38.1:66x38.1:7.2x15.1:a3", false, "a label sheet is one of"},
      {"3x7:80x38.1:85x38.1:7.2x15.1", false, "the labels do not fit on the paper"},
      {"3x7:63.5x38.1:60x38.1:7.2x15.1", false, "the pitch must be at least the label's size"},
      {"0x7:63.5x38.1:66x38.1:7.2x15.1", false, "labels across must be 1 to"},
      {"3x7:5x38.1:66x38.1:7.2x15.1", false, "labels must be at least 10 mm"},
  };
  for (const SheetCase& c : cases) {
    std::string problem;
    const std::optional<LabelSheet> sheet = LabelSheetNamed(c.text, problem);
    EXPECT_EQ(sheet.has_value(), c.usable) << c.text;
    if (sheet) EXPECT_EQ(sheet->name, c.problem_or_name);
    else EXPECT_EQ(problem.find(c.problem_or_name), 0u) << c.text << ": " << problem;
  }
  for (const LabelSheet& common : CommonLabelSheets()) EXPECT_EQ(Sheet(common.name).PerSheet(), common.across * common.down);
  const LabelSheet a4 = Sheet("a4-3x8");
  EXPECT_EQ(a4.across * a4.down, 24);
}

// A job of three sheet layouts with 12, 13 and 2 pieces, written as the
// placement file.
class PdfLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.customer.SetJobName("Kitchen 7");
    session_.company.SetName1("Quarter Sawn Cabinets");
    session_.label_setup.SetCurrent(LabelFormat{0, 2, 3, 1, 6, 30});
    for (int i = 1; i <= 6; ++i) session_.job.SetPieceDescription(i, "Part " + std::string(1, static_cast<char>('A' + i - 1)));
    PlacementFileSink file;
    file.Create();
    for (const int pieces : {12, 13, 2}) {
      PlacementRecord r;
      for (int n = 1; n <= pieces; ++n) {
        r.SetPieceNo(n, static_cast<std::int16_t>(1 + n % 6));
        r.SetLeftX(n, 10.0 * n);
        r.SetRightX(n, 10.0 * n + 5 + 0.25 * n);
        r.SetBottomY(n, 0);
        r.SetTopY(n, 3 + n);
      }
      file.Append(r);
      records_.push_back(r);
    }
    file.Close();
  }

  // The labels of sheets first..last as the range prints them, as PDF.
  std::string Labels(int first, int last, const LabelSheet& sheet, int* labels = nullptr) {
    session_.LabelFirstSheet = static_cast<std::int16_t>(first);
    session_.LabelLastSheet = static_cast<std::int16_t>(last);
    PdfLabels pdf(sheet, "labels");
    PdfLabelPaper paper(pdf);
    test::NullLabelScreen screen;
    PrintLabelRange(session_, paper, messages_, screen);
    if (labels != nullptr) *labels = pdf.Labels();
    std::string document, problem;
    EXPECT_TRUE(pdf.Finish(document, problem)) << problem;
    return document;
  }

  // The codes a barcode reader finds on the first `count` labels, each read
  // from the label's own place on the rendered pages.
  static std::vector<std::vector<std::string>> CodesOf(const std::string& pdf, const LabelSheet& sheet, int count) {
    constexpr int kDpi = 200;
    constexpr double kPx = kDpi / 72.0;
    std::vector<test::Picture> pages;
    std::vector<std::string> crops;
    for (int i = 0; i < count; ++i) {
      const PdfLabels::Place at = PdfLabels::PlaceOf(sheet, i);
      if (at.page >= static_cast<int>(pages.size())) pages.push_back(test::RenderPage(pdf, at.page + 1, kDpi));
      crops.push_back("label-" + std::to_string(i) + ".png");
      test::SavePart(pages[static_cast<std::size_t>(at.page)], static_cast<int>(at.x * kPx),
                     static_cast<int>(at.y * kPx), static_cast<int>(at.width * kPx), static_cast<int>(at.height * kPx),
                     crops.back());
    }
    return test::DecodeCodes(crops);
  }

  std::vector<PieceLabel> LabelsOf(int first, int last) const {
    std::vector<PieceLabel> all;
    for (int s = first; s <= last; ++s)
      for (const PieceLabel& l : SheetLabels(records_[static_cast<std::size_t>(s - 1)], s, session_.job,
                                             session_.customer, false))
        all.push_back(l);
    return all;
  }

  test::TempFolder folder_;
  Session session_;
  test::RecordingMessages messages_;
  std::vector<PlacementRecord> records_;
};

// Every label's code, read by a barcode reader from the label's own place
// on the rendered page, tells its job, sheet, piece and size.
TEST_F(PdfLabelsTest, EveryCodeDecodesToItsLabel) {
  PW_NEED_TOOL("pdftoppm");
  PW_NEED_TOOL("zbarimg");
  const LabelSheet sheet = Sheet("a4-3x7");
  const std::string pdf = Labels(1, 999, sheet);
  const std::vector<PieceLabel> labels = LabelsOf(1, 3);
  ASSERT_EQ(labels.size(), 27u);
  const auto codes = CodesOf(pdf, sheet, static_cast<int>(labels.size()));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(codes[i], std::vector<std::string>{LabelCodeText(labels[i], "Kitchen 7")}) << "label " << i;
  }
  EXPECT_EQ(LabelCodeText(labels[0], "Kitchen 7"), "SHEET=1;PIECE=2;SIZE=5.25x4.00;JOB=Kitchen 7");
}

// A piece whose size has a part code has it on its label and in its code,
// before the job, its separators escaped; the others are as without.
TEST_F(PdfLabelsTest, APartCodeIsOnItsLabelAndInItsCode) {
  PW_NEED_TOOL("pdftoppm");
  PW_NEED_TOOL("zbarimg");
  PW_NEED_TOOL("pdftotext");
  session_.details.SetPartCode(2, "DR-01");
  session_.details.SetPartCode(3, "A;B=C%");
  const LabelSheet sheet = Sheet("a4-3x7");
  const std::string pdf = Labels(1, 1, sheet);
  const std::vector<PieceLabel> labels = LabelsOf(1, 1);
  ASSERT_EQ(labels.size(), 12u);
  const auto codes = CodesOf(pdf, sheet, static_cast<int>(labels.size()));
  for (std::size_t i = 0; i < labels.size(); ++i)
    EXPECT_EQ(codes[i], std::vector<std::string>{LabelCodeText(labels[i], "Kitchen 7",
                                                               session_.details.PartCode(labels[i].piece_no))})
        << "label " << i;
  EXPECT_EQ(codes[0], std::vector<std::string>{"SHEET=1;PIECE=2;SIZE=5.25x4.00;CODE=DR-01;JOB=Kitchen 7"});
  EXPECT_EQ(codes[1], std::vector<std::string>{"SHEET=1;PIECE=3;SIZE=5.50x5.00;CODE=A%3BB%3DC%25;JOB=Kitchen 7"});
  EXPECT_EQ(codes[2], std::vector<std::string>{"SHEET=1;PIECE=4;SIZE=5.75x6.00;JOB=Kitchen 7"});

  const std::string text = test::PdfText(pdf);
  for (const char* code : {"DR-01", "A;B=C%"}) {
    std::size_t seen = 0;
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) ++seen;
    EXPECT_EQ(seen, 2u) << code;  // pieces 2 and 3 are on the sheet twice each
  }
}

// The range as the printed labels take it, 21 labels to an A4 sheet of
// 3 x 7, 30 to a Letter sheet of 3 x 10.
TEST_F(PdfLabelsTest, PagesFollowTheRangeAndTheSheet) {
  PW_NEED_TOOL("pdfinfo");
  const struct {
    int first, last;
    const char* sheet;
    int labels, pages;
  } cases[] = {{1, 999, "a4-3x7", 27, 2}, {2, 2, "a4-3x7", 13, 1}, {1, 999, "letter-3x10", 27, 1},
               {1, 999, "a4-2x7", 27, 2}, {1, 2, "3x2:60x40:62x42:10x10", 25, 5}, {3, 999, "a4-3x7", 2, 1}};
  for (const auto& c : cases) {
    int labels = 0;
    const std::string pdf = Labels(c.first, c.last, Sheet(c.sheet), &labels);
    EXPECT_EQ(labels, c.labels) << c.sheet << " " << c.first << ".." << c.last;
    EXPECT_EQ(test::PdfPages(pdf), c.pages) << c.sheet << " " << c.first << ".." << c.last;
  }
}

// Each label's five lines are on the page: the four of its own and "Mfg by"
// cut as the label format cuts it.
TEST_F(PdfLabelsTest, TheTextHoldsEveryLabelsLines) {
  PW_NEED_TOOL("pdftotext");
  const std::string text = test::Collapsed(test::PdfText(Labels(2, 2, Sheet("letter-2x10"))));
  for (const PieceLabel& label : LabelsOf(2, 2))
    for (const std::string& line : label.lines)
      EXPECT_NE(text.find(test::Collapsed(line)), std::string::npos) << line;
  EXPECT_NE(text.find("Mfg by Quarter Sawn Cabinets"), std::string::npos);
  session_.label_setup.SetCurrent(LabelFormat{0, 2, 3, 1, 6, 20});
  EXPECT_NE(test::PdfText(Labels(2, 2, Sheet("letter-2x10"))).find("Mfg by Quarter Sawn\n"), std::string::npos);
}

// Nothing of a label is drawn outside its place on the sheet.
TEST_F(PdfLabelsTest, LabelsLandInsideTheirLabels) {
  PW_NEED_TOOL("pdftoppm");
  for (const char* name : {"a4-3x7", "letter-3x10"}) {
    const LabelSheet sheet = Sheet(name);
    const test::Picture page = test::RenderPage(Labels(1, 999, sheet), 1, 100);
    const double px = 100 / 72.0;
    int inked = 0, outside = 0;
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x) {
        if (page.At(x, y) == 0xFFFFFF) continue;
        ++inked;
        bool in_label = false;
        for (int i = 0; i < sheet.PerSheet() && !in_label; ++i) {
          const PdfLabels::Place at = PdfLabels::PlaceOf(sheet, i);
          in_label = x >= at.x * px - 1 && x <= (at.x + at.width) * px + 1 && y >= at.y * px - 1 &&
                     y <= (at.y + at.height) * px + 1;
        }
        outside += in_label ? 0 : 1;
      }
    EXPECT_GT(inked, 10000) << name;
    EXPECT_EQ(outside, 0) << name;
  }
}

}  // namespace
}  // namespace pw
