// The job report as PDF against the printer's text of the same run.
#include "pdf/report_pdf.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/cut_sequence.h"
#include "pdf/pattern_page.h"
#include "pdf_readers.h"
#include "pdf_runs.h"
#include "printing/cover_page.h"
#include "printing/page_test_util.h"
#include "printing/sheet_drawing.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::Collapsed;

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Collapsed(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

struct ReportCase {
  const char* name;
  Paper paper;
  bool fractional;
  const char* page_size;
  bool cuts = false;  // the cut sequence printed, with an edge trim
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportTextTest : public ::testing::TestWithParam<ReportCase> {};

// Every line the printer gets, but the character drawing the PDF draws to
// scale instead, is in the PDF's text, in the printer's order.
TEST_P(ReportTextTest, ThePdfHoldsEveryPrintedLineInOrder) {
  PW_NEED_TOOL("pdftotext");
  test::TempFolder folder;
  const test::SampleJob sample;
  test::BothPrintouts run(GetParam().paper, GetParam().fractional, GetParam().cuts);
  const DateTime now{2026, 5, 6, 7, 8, 9, 0, 0};
  PrintCover(run.text, sample.company, sample.customer, sample.job, sample.messages, GetParam().fractional, now);
  run.pdf.Cover(sample.company, sample.customer, sample.job, sample.messages, now);
  run.Run(sample.job, sample.messages, sample.params, GetParam().cuts ? 0.25 : 0);

  std::vector<std::string> pictures;
  for (const DrawnPattern& p : run.patterns.Patterns())
    for (const std::string& line : SheetPicture(p.Layout, p.CurLength, p.CurHeight)) pictures.push_back(Collapsed(line));
  std::vector<std::string> printed;
  for (const std::string& line : PrintedLines(run.text.Text())) {
    const std::string text = Collapsed(line == "\f" ? "" : line);
    const auto drawn = std::find(pictures.begin(), pictures.end(), text);
    if (drawn != pictures.end()) {
      pictures.erase(drawn);
      continue;
    }
    if (!text.empty()) printed.push_back(text);
  }
  ASSERT_GT(printed.size(), 60u);

  const std::vector<std::string> pdf = NonEmptyLines(test::PdfText(run.document));
  auto at = pdf.begin();
  for (const std::string& line : printed) {
    const auto found = std::find_if(at, pdf.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
    ASSERT_NE(found, pdf.end()) << "the PDF misses, or has out of order: \"" << line << "\"";
    at = found;
  }
  EXPECT_EQ(test::PdfPageSize(run.document, 1), GetParam().page_size);
  const bool cut_totals = std::any_of(pdf.begin(), pdf.end(), [](const std::string& l) {
    return l.starts_with("Cut totals for the job:");
  });
  EXPECT_EQ(cut_totals, GetParam().cuts);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportTextTest,
                         ::testing::Values(ReportCase{"DecimalA4", Paper::kA4, false, "595.276 x 841.89"},
                                           ReportCase{"FractionalLetter", Paper::kLetter, true, "612 x 792"},
                                           ReportCase{"CutsA4", Paper::kA4, false, "595.276 x 841.89", true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A page for each pattern, whatever the parameters say of page ends, and
// the summary's page.
TEST(ReportPagesTest, OnePagePerPatternAndOneForTheSummary) {
  PW_NEED_TOOL("pdfinfo");
  test::TempFolder folder;
  for (const int patterns : {1, 2, 12}) {
    OperationParameters params;
    params.SetIterations(1);
    params.SetSizeVariation(1);
    params.SetEfficiencyTarget(90);
    params.SetPrintSummary(true);
    params.SetOneLayoutPerPage(patterns % 2 == 0);
    test::BothPrintouts run(Paper::kA4, false);
    run.Run(test::PatternsJob(patterns), MessageSet{}, params);
    ASSERT_EQ(static_cast<int>(run.patterns.Patterns().size()), patterns);
    EXPECT_EQ(test::PdfPages(run.document), patterns + 1) << patterns << " patterns";
    EXPECT_EQ(run.pdf.Pages(), patterns + 1);
  }
}

DrawnPattern SheetOf(double length, double height, int pieces) {
  DrawnPattern p;
  p.SheetNo = 1;
  p.SheetLength = length;
  p.SheetHeight = height;
  p.CurLength = length * 1.001;
  p.CurHeight = height * 1.001;
  for (int n = 1; n <= pieces; ++n) {
    p.Layout.SetPieceNo(n, static_cast<std::int16_t>(n));
    p.Layout.SetLeftX(n, 0);
    p.Layout.SetRightX(n, 1);
    p.Layout.SetBottomY(n, n - 1);
    p.Layout.SetTopY(n, n);
  }
  return p;
}

// A wide sheet with a short list lies on a landscape page; a tall one, or
// a list too long to leave the drawing room, keeps the page upright, and
// what does not fit under the drawing goes on to the next page.
TEST(PatternPagePlanTest, TurnsThePageWhenThatDrawsTheSheetLarger) {
  const PatternPagePlan wide = PlanPatternPage(SheetOf(96, 48, 1), Paper::kA4, 7, 8);
  EXPECT_GT(wide.page.width, wide.page.height);
  EXPECT_EQ(wide.below_on_page, 8u);
  const PatternPagePlan tall = PlanPatternPage(SheetOf(48, 96, 1), Paper::kLetter, 7, 8);
  EXPECT_LT(tall.page.width, tall.page.height);
  const PatternPagePlan long_list = PlanPatternPage(SheetOf(96, 48, 24), Paper::kA4, 7, 30);
  EXPECT_LT(long_list.page.width, long_list.page.height);
  EXPECT_EQ(long_list.below_on_page, 30u);
  const PatternPagePlan crowded = PlanPatternPage(SheetOf(96, 48, 100), Paper::kA4, 7, 106);
  EXPECT_LT(crowded.page.width, crowded.page.height);
  EXPECT_GT(crowded.below_on_page, 25u);
  EXPECT_LT(crowded.below_on_page, 106u);
  EXPECT_GT(crowded.frame.scale * 96, 400);  // the drawing keeps most of the page's width
  for (const PatternPagePlan& plan : {wide, tall, long_list, crowded}) {
    EXPECT_GE(plan.frame.left, 36);
    EXPECT_LE(plan.frame.bottom + kDimensionRoom, plan.below_top);
  }
}

// Three pieces of three sizes on a 96 x 48 sheet, rendered: each piece's
// area shows its size's tint where the drawing puts it; the waste does not.
TEST(PatternPageRenderTest, EachPieceIsDrawnInItsTintAtItsPlace) {
  PW_NEED_TOOL("pdftoppm");
  test::TempFolder folder;
  DrawnPattern p = SheetOf(96, 48, 0);
  const struct {
    int no;
    double left, right, bottom, top;
  } pieces[] = {{1, 0, 40, 0, 30}, {2, 40.125, 70, 0, 30}, {3, 0, 50, 30.125, 48}};
  JobData job;
  int slot = 1;
  for (const auto& piece : pieces) {
    p.Layout.SetPieceNo(slot, static_cast<std::int16_t>(piece.no));
    p.Layout.SetLeftX(slot, piece.left);
    p.Layout.SetRightX(slot, piece.right);
    p.Layout.SetBottomY(slot, piece.bottom);
    p.Layout.SetTopY(slot, piece.top);
    job.SetPieceDescription(piece.no, "Part " + std::to_string(piece.no));
    ++slot;
  }
  const std::vector<std::string> above{"", "   This is the piece layout for sheet number  1"};
  const std::vector<std::string> below{"", "Part list"};
  job.SetSawKerf(0.125);
  p.Cuts = CutSequenceOf(p.Layout, CutFrame{96, 48, 0, 0.125});
  ASSERT_TRUE(p.Cuts.Cuttable()) << p.Cuts.Failure;
  PdfCanvas canvas("render");
  AddPatternPages(canvas, Paper::kA4, p, job, false, true, above, below);
  std::string pdf, problem;
  ASSERT_TRUE(canvas.Finish(pdf, problem)) << problem;
  const PatternPagePlan plan = PlanPatternPage(p, Paper::kA4, above.size(), below.size());

  const test::Picture page = test::RenderPage(pdf, 1, 72);  // a pixel a point
  ASSERT_EQ(page.width, static_cast<int>(plan.page.width + 0.5));
  const auto tint = [](int piece_no) {
    const Rgb c = PieceTint(PieceHueOf(piece_no));
    const auto channel = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
  };
  const auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3) return false;
    return true;
  };
  for (const auto& piece : pieces) {
    // Most of the inner part of the piece (its labels aside) shows its tint.
    const double inset_x = (piece.right - piece.left) * 0.15, inset_y = (piece.top - piece.bottom) * 0.15;
    int in_tint = 0, all = 0;
    for (int y = static_cast<int>(plan.frame.Y(piece.top - inset_y)); y < plan.frame.Y(piece.bottom + inset_y); ++y)
      for (int x = static_cast<int>(plan.frame.X(piece.left + inset_x)); x < plan.frame.X(piece.right - inset_x); ++x) {
        ++all;
        in_tint += near(page.At(x, y), tint(piece.no)) ? 1 : 0;
      }
    EXPECT_GT(in_tint, all * 3 / 4) << "piece " << piece.no << ": " << in_tint << " of " << all;
  }
  // The offcut right of the pieces is shaded grey, in no piece's tint.
  const std::uint32_t waste = page.At(static_cast<int>(plan.frame.X(85)), static_cast<int>(plan.frame.Y(15)));
  for (int no = 1; no <= 3; ++no) EXPECT_FALSE(near(waste, tint(no)));
  EXPECT_NE(waste, 0xFFFFFFu);
  EXPECT_NE(tint(1), tint(2));
  EXPECT_NE(tint(2), tint(3));

  // Each cut is a red line down its kerf with its number at its middle.
  PW_NEED_TOOL("pdftotext");
  const std::vector<test::PdfWord> words = test::PdfWords(pdf, 1);
  ASSERT_GE(p.Cuts.Cuts.size(), 3u);
  for (const SawCut& cut : p.Cuts.Cuts) {
    const double line = cut.At + 0.0625;
    const auto at = [&](double along) {
      return cut.Axis == CutAxis::kX ? std::pair{plan.frame.X(line), plan.frame.Y(along)}
                                     : std::pair{plan.frame.X(along), plan.frame.Y(line)};
    };
    const auto [qx, qy] = at(cut.From + (cut.To - cut.From) / 4);
    const std::uint32_t pixel = page.At(static_cast<int>(qx), static_cast<int>(qy));
    EXPECT_GT((pixel >> 16) & 0xFF, 2 * ((pixel >> 8) & 0xFF)) << "cut " << cut.Number << " is not red there";
    const auto [mx, my] = at((cut.From + cut.To) / 2);
    const bool numbered = std::any_of(words.begin(), words.end(), [&](const test::PdfWord& w) {
      return w.text == std::to_string(cut.Number) && std::abs((w.x_min + w.x_max) / 2 - mx) < 4 &&
             std::abs((w.y_min + w.y_max) / 2 - my) < 4;
    });
    EXPECT_TRUE(numbered) << "cut " << cut.Number << " has no number at its middle";
  }
}

}  // namespace
}  // namespace pw
