// The job report as PDF with the job's piece details: part codes, grain,
// banded edges and the banding each band takes; a job without details as
// before.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "pdf/detail_marks.h"
#include "pdf/pattern_page.h"
#include "pdf_readers.h"
#include "pdf_runs.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::Collapsed;

std::vector<std::string> CollapsedLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\f'; });
    line = Collapsed(line);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Three sizes on one 96 x 48 sheet: doors that keep their grain with both
// long edges banded PVC, shelves with one short edge banded OAK, and a
// back without details.
struct DetailedJob {
  JobData job = MakeJob({{96, 48, 5}}, {{40, 20, 2}, {30, 15, 3}, {20, 10, 1}}, 0.125);
  PieceDetails details;
  OperationParameters params;
  DetailedJob() {
    job.SetPieceDescription(1, "Door");
    job.SetPieceDescription(2, "Shelf");
    job.SetPieceDescription(3, "Back");
    details.SetKeepsDirection(1, true);
    details.SetPartCode(1, "DR-01");
    details.SetBand(1, PieceEdge::kLength1, "PVC");
    details.SetBand(1, PieceEdge::kLength2, "PVC");
    details.SetPartCode(2, "SH-02");
    details.SetBand(2, PieceEdge::kWidth1, "OAK");
    params.SetIterations(1);
    params.SetSizeVariation(1);
    params.SetEfficiencyTarget(90);
    params.SetPrintSummary(true);
  }
};

struct Printouts {
  std::string text;  // what the printer gets
  std::string pdf;
};

Printouts RunWith(const DetailedJob& d, const PieceDetails* details, bool print_cuts = false) {
  test::BothPrintouts run(Paper::kA4, false, print_cuts);
  run.Run(d.job, MessageSet{}, d.params, 0, details);
  EXPECT_EQ(run.patterns.Patterns().size(), 1u);
  return {run.text.Text(), run.document};
}

// Each piece's number is followed by its part code on the drawing, the
// legend says what the marks mean, and the summary ends, after every line
// the printer gets, with the banding of each band: the doors' four long
// edges of 40 and the shelves' three short edges of 15. The printer's text
// is the same as without details.
TEST(ReportDetailsTest, PartCodesOnTheDrawingAndBandingAfterTheSummary) {
  PW_NEED_TOOL("pdftotext");
  test::TempFolder folder;
  const DetailedJob d;
  for (const bool cuts : {false, true}) {
    const Printouts with = RunWith(d, &d.details, cuts);
    EXPECT_EQ(with.text, RunWith(d, nullptr, cuts).text) << "cuts " << cuts;

    const std::vector<test::PdfWord> words = test::PdfWords(with.pdf, 1);
    for (const auto& [number, code] : {std::pair{"1", "DR-01"}, {"2", "SH-02"}}) {
      const int coded = static_cast<int>(std::count_if(words.begin(), words.end(), [&](const test::PdfWord& c) {
        return c.text == code && std::any_of(words.begin(), words.end(), [&](const test::PdfWord& n) {
                 return n.text == number && std::abs(n.y_max - c.y_max) < 1 && n.x_max < c.x_min &&
                        c.x_min - n.x_max < (c.y_max - c.y_min);
               });
      }));
      EXPECT_EQ(coded, number == std::string("1") ? 2 : 3) << code << ", cuts " << cuts;
    }
    const std::string drawing = Collapsed(test::PdfText(with.pdf).substr(0, test::PdfText(with.pdf).find('\f')));
    EXPECT_NE(drawing.find("grain: the piece keeps its direction"), std::string::npos);
    EXPECT_NE(drawing.find("edge band"), std::string::npos);

    const std::vector<std::string> pdf = CollapsedLines(test::PdfText(with.pdf));
    const std::vector<std::string> printed = CollapsedLines(with.text);
    const auto banding = std::find(pdf.begin(), pdf.end(), "Edge banding");
    ASSERT_NE(banding, pdf.end());
    ASSERT_GE(pdf.end() - banding, 4);
    EXPECT_EQ(banding[1], "Band Edges Length");
    EXPECT_EQ(banding[2], "OAK 3 45.00");
    EXPECT_EQ(banding[3], "PVC 4 160.00");
    EXPECT_EQ(banding + 4, pdf.end());
    EXPECT_EQ(banding[-1].find(printed.back()), 0u) << "the banding follows \"" << printed.back() << "\"";
    EXPECT_EQ(with.text.find("Edge banding"), std::string::npos);
  }
}

// With no details, or details that say nothing, the PDF's text and its
// drawing are those of a job without any.
TEST(ReportDetailsTest, EmptyDetailsGiveThePdfOfAJobWithout) {
  PW_NEED_TOOL("pdftotext");
  PW_NEED_TOOL("pdftoppm");
  test::TempFolder folder;
  const DetailedJob d;
  const PieceDetails none;
  const Printouts without = RunWith(d, nullptr), empty = RunWith(d, &none);
  EXPECT_EQ(test::PdfText(empty.pdf), test::PdfText(without.pdf));
  EXPECT_EQ(test::PdfPages(empty.pdf), test::PdfPages(without.pdf));
  EXPECT_EQ(test::RenderPage(empty.pdf, 1, 72).rgb, test::RenderPage(without.pdf, 1, 72).rgb);
  EXPECT_EQ(test::PdfText(without.pdf).find("Edge banding"), std::string::npos);
  EXPECT_EQ(test::PdfText(without.pdf).find("DR-01"), std::string::npos);
}

std::uint32_t Packed(const Rgb& c) {
  const auto channel = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// Rendered: a banded edge shows the band's blue along the inside of its
// side, an unbanded one the piece's tint; a turned piece has its length
// edges on its left and right. A piece that keeps its direction has a
// grain arrow along its length; the others none.
TEST(PatternDetailsRenderTest, BandsLieAlongTheirEdgesAndGrainAlongTheLength) {
  PW_NEED_TOOL("pdftoppm");
  test::TempFolder folder;
  DrawnPattern p;
  p.SheetNo = 1;
  p.SheetLength = p.CurLength = 96;
  p.SheetHeight = p.CurHeight = 48;
  const struct {
    int no;
    double length, height;  // as entered
    double left, right, bottom, top;  // as placed
  } pieces[] = {{1, 40, 30, 0, 40, 0, 30}, {2, 20, 30, 40.125, 70.125, 0, 20}, {3, 50, 17.875, 0, 50, 30.125, 48}};
  JobData job;
  for (int slot = 1; const auto& piece : pieces) {
    p.Layout.SetPieceNo(slot, static_cast<std::int16_t>(piece.no));
    p.Layout.SetLeftX(slot, piece.left);
    p.Layout.SetRightX(slot, piece.right);
    p.Layout.SetBottomY(slot, piece.bottom);
    p.Layout.SetTopY(slot, piece.top);
    job.SetPieceLength(piece.no, piece.length);
    job.SetPieceHeight(piece.no, piece.height);
    job.SetPieceQuantity(piece.no, 1);
    ++slot;
  }
  PieceDetails details;
  details.SetKeepsDirection(1, true);
  details.SetBand(1, PieceEdge::kLength1, "PVC");  // bottom
  details.SetBand(1, PieceEdge::kWidth2, "PVC");   // right
  details.SetKeepsDirection(2, true);
  details.SetBand(2, PieceEdge::kLength1, "ABS");  // turned: its left side
  const std::vector<std::string> above{"", "   This is the piece layout for sheet number  1"};
  const std::vector<std::string> below{"", "Part list"};
  PdfCanvas canvas("render");
  AddPatternPages(canvas, Paper::kA4, p, job, false, false, above, below, &details);
  std::string pdf, problem;
  ASSERT_TRUE(canvas.Finish(pdf, problem)) << problem;
  const PatternPagePlan plan = PlanPatternPage(p, Paper::kA4, above.size() + 1, below.size());

  constexpr int kDpi = 144;
  constexpr double kPx = kDpi / 72.0;
  const test::Picture page = test::RenderPage(pdf, 1, kDpi);
  const auto at = [&](double x, double y) { return page.At(static_cast<int>(x * kPx), static_cast<int>(y * kPx)); };
  const std::uint32_t blue = Packed(kBandBlue);
  // Bottom, top, left, right of each piece, half a band inside its side.
  const bool banded[3][4] = {{true, false, false, true}, {false, false, true, false}, {false, false, false, false}};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& piece = pieces[k];
    const double left = plan.frame.X(piece.left), right = plan.frame.X(piece.right);
    const double top = plan.frame.Y(piece.top), bottom = plan.frame.Y(piece.bottom);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double in = kBandWidth / 2;
    const std::uint32_t sides[4] = {at(cx, bottom - in), at(cx, top + in), at(left + in, cy), at(right - in, cy)};
    const std::uint32_t tint = Packed(PieceTint(PieceHueOf(piece.no)));
    for (std::size_t side = 0; side < 4; ++side) {
      EXPECT_EQ(Near(sides[side], blue, 8), banded[k][side]) << "piece " << piece.no << " side " << side;
      if (!banded[k][side]) {
        EXPECT_TRUE(Near(sides[side], tint, 3)) << "piece " << piece.no << " side " << side;
      }
    }
    // The arrow runs along the length, below the labels: across a lying
    // piece near its bottom, up a turned one near its right side.
    const bool turned = piece.no == 2;
    int brown = 0;
    for (double along = 0.3; along <= 0.7; along += 0.1)
      for (double off = -1.5; off <= 1.5; off += 0.5) {
        const std::uint32_t pixel = turned ? at(left + 0.91 * (right - left) + off, top + along * (bottom - top))
                                           : at(left + along * (right - left), top + 0.91 * (bottom - top) + off);
        brown += Near(pixel, 0x66421A, 40) ? 1 : 0;
      }
    EXPECT_EQ(brown >= 5, piece.no != 3) << "piece " << piece.no << ": " << brown;
  }
}

}  // namespace
}  // namespace pw
