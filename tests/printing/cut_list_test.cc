// The cut lists as text, as CSV and on the drawings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/real48.h"
#include "printing/cut_list_csv.h"
#include "printing/cut_list_page.h"
#include "printing/cut_list_text.h"
#include "printing/page_test_util.h"
#include "printing/svg_drawing.h"
#include "printing/svg_index.h"
#include "printing/svg_markup.h"
#include "support/cut_replay.h"
#include "support/temp_folder.h"
#include "svg_test_run.h"

namespace pw {
namespace {

// Two pieces side by side on a 96 x 48 sheet trimmed by 1/4, kerf 1/8.
PlacementRecord TwoPieces() {
  PlacementRecord r;
  // Each row holds left, bottom, right and top. The second piece starts at 30.375, which is the
  // first one's right edge of 30.25 plus the kerf of 0.125, so one saw cut separates them. The
  // pieces measure 30 x 20 and 30 x 10.
  const double edges[2][4] = {{0.25, 0.25, 30.25, 20.25}, {30.375, 0.25, 60.375, 10.25}};
  // The record's slots count from 1 and the table's rows from 0, hence the n - 1 below.
  for (int n = 1; n <= 2; ++n) {
    r.SetPieceNo(n, static_cast<std::int16_t>(n));
    r.SetLeftX(n, edges[n - 1][0]);
    r.SetBottomY(n, edges[n - 1][1]);
    r.SetRightX(n, edges[n - 1][2]);
    r.SetTopY(n, edges[n - 1][3]);
  }
  return r;
}

TEST(CutListTextTest, ListsEveryCutInFixedColumnsWithTheTotals) {
  const CutSequence cuts = CutSequenceOf(TwoPieces(), CutFrame{96, 48, 0.25, 0.125});
  ASSERT_TRUE(cuts.Cuttable()) << cuts.Failure;
  // The fence is the size being cut, without the kerf. The first trim leaves 0.25 - 0.125 = 0.125,
  // printed as 0.13; the second leaves the height between both trims, 48 - 0.5 = 47.50. Trimming
  // the ends gives 95.50 in the same way.
  EXPECT_EQ(CutListLines(cuts, false),
            (std::vector<std::string>{
                " Cut Stage  Direction        Fence      Length  Part",
                "   1     0  Trim edge         0.13       96.00  Sheet",
                "   2     0  Trim edge        47.50       96.00  Sheet",
                "   3     0  Trim end          0.13       47.50  Sheet",
                "   4     0  Trim end         95.50       47.50  Sheet",
                "   5     1  Crosscut         30.00       47.50  Sheet",
                "   6     1  Crosscut         30.00       47.50  Sheet",
                "   7     2  Rip              20.00       30.00  Strip 1",
                "   8     2  Rip              10.00       30.00  Strip 2",
            }));
  // The second argument switches from decimals to fractions. The fence of 0.125, rounded to 0.13
  // above, appears here exactly as 1/8.
  EXPECT_EQ(CutListLines(cuts, true)[1], "   1     0  Trim edge          1/8          96  Sheet");
  // The length adds up as 2 x 96 + 2 x 47.5 for the trims, 2 x 47.5 for the crosscuts and 2 x 30
  // for the rips, which is 442. The trims count as cuts, but their stage 0 is not among the 2
  // stages.
  EXPECT_EQ(CutTotalsText(cuts.Totals, false), "8 cuts, cut length 442.00, 2 stages");
  // A single cut and a single stage must be worded in the singular.
  CutTotals one{1, 10, 1};
  EXPECT_EQ(CutTotalsText(one, false), "1 cut, cut length 10.00, 1 stage");

  // With a trim of 0.5 the pieces, which start at 0.25, reach into the strip to be trimmed off.
  // The sequence then fails, and its reason is the whole list, without a heading.
  const CutSequence none = CutSequenceOf(TwoPieces(), CutFrame{96, 48, 0.5, 0.125});
  EXPECT_EQ(CutListLines(none, false), std::vector<std::string>{kPieceInTrimText});
}

TEST(CutListTextTest, TheCutPageFollowsTheSheetPagesNumberingAndTheJobTotalsCountEverySheet) {
  const CutSequence cuts = CutSequenceOf(TwoPieces(), CutFrame{96, 48, 0.25, 0.125});
  TextLineWriter page;
  // Sheet 3 with 2 further sheets of the same layout gives the range 3 to 5 in the page's heading.
  PrintCutListPage(page, 3, 2, cuts, false);
  const std::vector<std::string> lines = PrintedLines(page.Text());
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"", "   Cut sequence for sheet number  3", "",
                                      "   The same cuts on sheets 3 to 5", "",
                                      " Cut Stage  Direction        Fence      Length  Part"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"", "Sheet totals: 8 cuts, cut length 442.00, 2 stages", "", ""}));

  JobCutTotals job;
  // Cuts and lengths are multiplied by the number of sheets, 3 x 8 = 24 and 3 x 442 = 1326, while
  // the stages stay at 2.
  job.Add(cuts, 3);
  // A sheet that cannot be cut adds nothing to the sums but must be mentioned, or the totals would
  // seem to cover the whole job.
  job.Add(CutSequenceOf(TwoPieces(), CutFrame{96, 48, 0.5, 0.125}), 1);
  EXPECT_EQ(JobCutTotalsLine(job, false),
            "Cut totals for the job: 24 cuts, cut length 1326.00, 2 stages; 1 sheet has no cut list");
}

// Splits at every comma and knows no quoting, so it suits rows whose fields contain no commas. The
// caller's check for 14 fields catches a row that splits differently.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

// Reads the number and requires it to fill the whole field, so a unit or a stray character after
// it fails the test.
double Number(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return v;
}

// The CSV read back alone, as another program would, cuts every sheet of
// the run: the replay finds every piece freed, and every number gives back
// the six-byte real of the cut it states.
TEST(CutListCsvTest, ACutListReadBackCutsEverySheetExactly) {
  // The folder has to exist before the run, which names its placement file by a relative path, and
  // being declared first it also outlives the run.
  test::TempFolder folder;
  JobData job = CabinetJob();
  DrawnRun run(job, "BF.lbl", 0.25);
  const std::vector<DrawnPattern>& patterns = run.recorder.Patterns();
  // With a single pattern, the matching of rows to patterns by sheet number would prove nothing.
  ASSERT_GE(patterns.size(), 2u);
  std::stringstream csv(CutListCsv(patterns));
  std::string line;
  ASSERT_TRUE(std::getline(csv, line));
  EXPECT_EQ(line, "pattern,length,height,cut,stage,axis,at,from,to,sheets,part,direction,fence,cut_length");
  EXPECT_EQ(line.rfind("pattern,length,height,cut,stage,axis,at,from,to", 0), 0u);

  // Holds the cuts read back for each pattern, under the same index as in patterns.
  std::vector<std::vector<SawCut>> read(patterns.size());
  while (std::getline(csv, line)) {
    const std::vector<std::string> f = Split(line);
    ASSERT_EQ(f.size(), 14u) << line;
    std::size_t p = 0;
    while (p < patterns.size() && patterns[p].SheetNo != std::stoi(f[0])) ++p;
    // The search above ends at patterns.size() when no sheet number matches. Stopping here keeps
    // the lines below from indexing past the end.
    ASSERT_LT(p, patterns.size()) << line;
    EXPECT_EQ(Number(f[1]), patterns[p].SheetLength);
    EXPECT_EQ(Number(f[2]), patterns[p].SheetHeight);
    // The column counts the sheet itself along with its repeats, so 2 extra sheets are stated as
    // 3.
    EXPECT_EQ(std::stoi(f[9]), patterns[p].ExtraSheets + 1);
    SawCut c;
    c.Number = std::stoi(f[3]);
    c.Stage = std::stoi(f[4]);
    ASSERT_TRUE(f[5] == "x" || f[5] == "y") << line;
    c.Axis = f[5] == "x" ? CutAxis::kX : CutAxis::kY;
    c.At = Number(f[6]);
    c.From = Number(f[7]);
    c.To = Number(f[8]);
    c.Part = f[10];
    c.Fence = Number(f[12]);
    EXPECT_EQ(Number(f[13]), c.To - c.From) << line;
    // The number of cuts read so far is the index of the one now expected, so the rows of a
    // pattern must come in cutting order. A surplus row makes at() throw instead of passing
    // unnoticed.
    const SawCut& stated = patterns[p].Cuts.Cuts.at(read[p].size());
    // Both sides are rounded to the six-byte real before comparing, since the text has to give
    // back that value and not each bit of the double.
    for (const auto& [text, value] : {std::pair{f[6], stated.At}, {f[7], stated.From}, {f[8], stated.To}})
      EXPECT_EQ(Real48::FromDouble(Number(text)), Real48::FromDouble(value)) << line;
    read[p].push_back(c);
  }
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    const DrawnPattern& d = patterns[p];
    ASSERT_TRUE(d.Cuts.Cuttable()) << d.Cuts.Failure;
    // Rows are compared one at a time above, so missing rows at the end would show up just here.
    EXPECT_EQ(read[p].size(), d.Cuts.Cuts.size());
    // The replay uses the numbers from the CSV alone, with the trim of 0.25 given to the run and
    // the job's own kerf. An empty list means that it found nothing to complain of.
    EXPECT_EQ(ReplayCuts(d.Layout, CutFrame{d.SheetLength, d.SheetHeight, 0.25, job.SawKerf()}, read[p]),
              std::vector<std::string>{})
        << "sheet " << d.SheetNo;
  }
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(CutListSvgTest, DrawingsNumberEveryCutAndTheIndexListsThemWithTheTotals) {
  test::TempFolder folder;
  // No trim is passed here, unlike in the CSV test, which is why the index must not mention a trim
  // cut at the end.
  DrawnRun run(CabinetJob(), "BF.lbl");
  JobCutTotals job;
  for (const DrawnPattern& p : run.recorder.Patterns()) {
    const std::string svg = PatternSvg(p, run.job, false);
    ASSERT_TRUE(p.Cuts.Cuttable());
    // The closing quote is part of the search, so that a class merely beginning with the same
    // letters is not counted.
    EXPECT_EQ(Count(svg, "<g class=\"cut\""), static_cast<int>(p.Cuts.Cuts.size()));
    const SawCut& last = p.Cuts.Cuts.back();
    // The last cut stands for the rest. The axis value is itself the character written to the
    // attribute, and the position is expected in the exact form of ExactNumber, not rounded for
    // display.
    EXPECT_NE(svg.find("data-cut=\"" + std::to_string(last.Number) + "\" data-stage=\"" +
                       std::to_string(last.Stage) + "\" data-axis=\"" + std::string(1, static_cast<char>(last.Axis)) +
                       "\" data-at=\"" + ExactNumber(last.At) + "\""),
              std::string::npos);
    EXPECT_NE(svg.find(">" + CutTotalsText(p.Cuts.Totals, false) + "</text>"), std::string::npos);
    // Sums the patterns with their sheet counts independently of the index, whose totals line must
    // then agree word for word.
    job.Add(p.Cuts, p.ExtraSheets + 1);
  }
  const std::string html = LayoutIndexHtml(run.recorder.Patterns(), run.summary, run.job, "Cabinets", false);
  EXPECT_NE(html.find(JobCutTotalsLine(job, false)), std::string::npos);
  EXPECT_EQ(Count(html, "<table class=\"cuts\">"), static_cast<int>(run.recorder.Patterns().size()));
  EXPECT_NE(html.find("<td>Crosscut</td>"), std::string::npos);
  EXPECT_EQ(html.find("<td>Trim edge</td>"), std::string::npos) << "no trim here";
}

}  // namespace
}  // namespace pw
