/*
 * Runs whole printed layouts against a fake printer and compares what it received, line by line,
 * with the expected pages. The fixture fills a small job, Run drives RunPrintedLayout over it, and
 * the tests read back the printed lines, the messages shown, the placement records and the points
 * at which the printout was ended. A run changes the session as well as printing from it, since
 * the sheets it cuts leave the stock. Each test therefore adjusts the session before it calls Run.
 */
#include "printouts/report_printing.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/seeded_random.h"
#include "printing/page_test_util.h"
#include "records/cut_settings.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/recording_messages.h"

namespace pw {
namespace {

using Lines = std::vector<std::string>;
using test::RecordingMessages;

// Stock of two 48 x 24 sheets for three 24 x 48 panels: each sheet takes one
// panel turned, the pattern is cut twice, and one panel is left over.
class PrintedRunTest : public ::testing::Test {
 protected:
  // APrinterLostIsReportedOnce calls this again between runs, so it must set every value that a
  // run uses up, the sheet quantity above all. The three notes have placements 0, 1 and 2; the
  // sheet page is expected to carry the second and third but not the first.
  void SetUp() override {
    JobData& job = session_.job;
    job.SetSheetLength(1, 48);
    job.SetSheetHeight(1, 24);
    job.SetSheetQuantity(1, 2);
    job.SetPieceLength(1, 24);
    job.SetPieceHeight(1, 48);
    job.SetPieceQuantity(1, 3);
    job.SetPieceDescription(1, "Panel");
    job.SetMaterialCost(0.5);
    job.SetCostBasis(1);
    session_.messages.SetMessageText(1, "Cover note");
    session_.messages.SetMessagePlacement(1, 0);
    session_.messages.SetMessageText(2, "Grain lengthwise");
    session_.messages.SetMessagePlacement(2, 1);
    session_.messages.SetMessageText(3, "Both note");
    session_.messages.SetMessagePlacement(3, 2);
    OperationParameters& op = session_.operation;
    op.SetOneLayoutPerPage(true);
    op.SetPrintCoverReport(true);
    op.SetPrintSummary(true);
    op.SetSizeVariation(1);
    op.SetIterations(1);
    op.SetEfficiencyTarget(90);
  }

  // Returns the printer's text split into lines, with a form feed standing as a line of its own.
  // The printer and messages are not cleared here, so a second call in one test would add to the
  // first one's output.
  Lines Run() {
    // A fixed seed and a fixed clock make the run repeatable, which comparing whole pages needs.
    SeededRandom random(7);
    FixedClock clock(DateTime{2026, 3, 4, 3, 14, 5, 9, 0});
    RunPrintedLayout(session_, printer_, messages_, PrintedRunPorts{placements_, pause_, random, clock});
    return PrintedLines(printer_.received);
  }

  // The lines after the cover pages.
  Lines AfterCover(const Lines& all) {
    // The first form feed ends the cover, so the result starts with the first line of the sheet
    // page. Use this only when the cover report is on; without it, the line indexes count from the
    // start of the output.
    const auto ff = std::find(all.begin(), all.end(), "\x0c");
    EXPECT_NE(ff, all.end());
    return Lines(ff + 1, all.end());
  }

  // Gives the 17 lines of the pattern: a border, 15 rows and a border. Each is 79 characters wide,
  // the two edges and 77 cells between them.
  static Lines Drawing() {
    // 48 x 24: 78 x 16 cells; the panel fills the sheet, its number at (39, 8).
    Lines d;
    d.push_back("+" + std::string(77, '-') + "+");
    // Rows count down because the top of the sheet is printed first. The number stands in row 8,
    // after the edge and 38 blanks, which is column 39 counted from 0.
    for (int r = 15; r >= 1; --r) {
      d.push_back(r == 8 ? "|" + Sp(38) + "1" + Sp(38) + "|" : "|" + Sp(77) + "|");
    }
    d.push_back(d.front());
    return d;
  }

  Session session_;
  FakePrinter printer_;
  RecordingMessages messages_;
  RecordingPlacements placements_;
  RecordingInteraction pause_;
};

TEST_F(PrintedRunTest, CoverSheetPageAndSummaryOnePatternPerPage) {
  const Lines all = Run();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all[0], Sp(36) + "PANELWISE");
  EXPECT_NE(std::find(all.begin(), all.end(), "Cover note"), all.end());
  EXPECT_EQ(messages_.shown.front(),
            (RecordingMessages::Shown{MessageKind::kStatusLine, "   Printing Report   "}));

  // The sheet page up to its form feed, then the summary up to the heading of the unused pieces.
  // Two sheets share one pattern, so the page appears once and gives the count as 2.
  Lines want = {
      "",
      "   This is the piece layout for sheet number  1",
      "",
      "     The Sheet Size is     48.0 by     24.0",
      "",
      "There are  2 sheets of this cutting pattern required",
      "",
  };
  for (const auto& l : Drawing()) want.push_back(l);
  for (const std::string& l : Lines{
           "",
           "         Part  #,         Length     Height    Part Description",
           Sp(12) + " 1" + Sp(12) + "48.00" + Sp(6) + "24.00" + Sp(6) + "Panel",
           "",
           "100.0%  of the sheet material was used",
           "",
           "",
           "Grain lengthwise",
           "Both note",
           "\x0c",
       }) {
    want.push_back(l);
  }
  for (int i = 0; i < 8; ++i) want.push_back("");
  want.push_back("                            Summary Page");
  for (int i = 0; i < 5; ++i) want.push_back("");
  for (const std::string& l : Lines{
           "A total of  2 sheets of raw material were used for this job",
           "",
           "100.0% of the total sheet material was used.",
           "",
           "100.0 % of the sheet material was used in the last layout pattern",
           "There is not enough material to complete the sheet layout",
           "",
           "",
           "The following cut size pieces were not used",
           "",
           "                Lenght        Height      Quantity        Area",
       }) {
    want.push_back(l);
  }
  const Lines got = AfterCover(all);
  // Five more lines must follow the compared part: the left-over panel, two empty lines, the cost
  // and the form feed. The check comes first because the code below indexes past want.
  ASSERT_GT(got.size(), want.size() + 4);
  EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(want.size())), want);
  // The left-over panel, whichever way the run last turned it.
  const std::string left = got[want.size()];
  // Only the last 23 characters are compared: 3 for the quantity, 9 blanks and 11 for the area, 24
  // x 48 = 1152. The length and height before them may stand in either order.
  EXPECT_EQ(left.substr(left.size() - 23), "  1" + Sp(9) + "    1152.00") << left;
  // Cost basis 1 charges whole sheets: 2 sheets x 1152 x 0.5 = 1152.00. It equals the area of one
  // panel only by the choice of numbers.
  EXPECT_EQ(Lines(got.begin() + static_cast<long>(want.size()) + 1, got.end()),
            (Lines{"", "", "The total material cost, based on the number of sheets used is $ 1152.00",
                   "\x0c"}));

  // There is one record for each sheet cut, not for each pattern printed, and both sheets have
  // left the stock.
  EXPECT_EQ(placements_.records.size(), 2u);
  EXPECT_EQ(session_.job.SheetQuantity(1), 0);
  EXPECT_EQ(pause_.notices, (std::vector<std::string>{
                                "Insufficient sheets available or they are not large enough."}));
  // Cover, sheet pages and summary are one printout: one job for a queue.
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{printer_.received.size()}));
}

TEST_F(PrintedRunTest, RunOnPagesFractionalAndPieceCost) {
  session_.operation.SetOneLayoutPerPage(false);
  session_.operation.SetPrintCoverReport(false);
  session_.FractionalFormat = true;
  session_.job.SetCostBasis(0);
  session_.job.SetMaterialCost(0.25);
  const Lines got = Run();
  ASSERT_GT(got.size(), 40u);
  EXPECT_EQ(got[1], "   This is the piece layout for sheet number  1");
  EXPECT_EQ(got[3], "     The Sheet Size is 48        by 24       ");
  // Index of the first part row: 7 heading lines, 17 lines of drawing, then an empty line and the
  // column titles, so 26. The size check above covers the furthest index used, part + 10 = 36.
  const std::size_t part = 7 + 17 + 2;
  EXPECT_EQ(got[part], Sp(12) + " 1" + Sp(12) + "48       " + Sp(2) + "24       " + " " + "Panel");
  // Notes, three empty lines, then the summary on a page of its own.
  EXPECT_EQ(Lines(got.begin() + part + 5, got.begin() + part + 11),
            (Lines{"Grain lengthwise", "Both note", "", "", "", "\x0c"}));
  // Cost basis 0 charges the pieces that were cut, not those asked for: 2 x 1152 x 0.25 = 576. The
  // left-over third panel would have made it 864. The line is last but one because a form feed
  // ends the page.
  EXPECT_EQ(got[got.size() - 2], "The total material cost, based on the piece sizes is $  576.00");
  // One form feed comes before the summary and one after it; the pattern does not end a page of
  // its own here.
  EXPECT_EQ(std::count(got.begin(), got.end(), "\x0c"), 2);
}

TEST_F(PrintedRunTest, WithoutPrintSummaryThePagesEndAtTheLastPattern) {
  // The run tells its totals either way; only the printed pages leave them out.
  session_.operation.SetPrintCoverReport(false);
  session_.operation.SetPrintSummary(false);
  const Lines got = Run();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), "\x0c");
  EXPECT_EQ(std::count(got.begin(), got.end(), "\x0c"), 1);
  EXPECT_EQ(std::find(got.begin(), got.end(), "                            Summary Page"), got.end());
  EXPECT_EQ(placements_.records.size(), 2u);
}

// With the cut sequence printed, the sheet page is followed by a page of
// its cuts (the trim first), and the summary ends with the job's totals.
TEST_F(PrintedRunTest, TheCutSequenceFollowsEachSheetPageWhenAskedFor) {
  session_.operation.SetPrintCoverReport(false);
  // Keeps the 20 x 10 piece from being turned, so that the expected fence positions hold.
  session_.operation.SetFixedOrientation(true);
  session_.job.SetPieceLength(1, 20);
  session_.job.SetPieceHeight(1, 10);
  session_.job.SetPieceQuantity(1, 1);
  session_.job.SetSawKerf(0.125);
  session_.settings.SetFlag(kPrintCutSequenceKey, true);
  // With the 0.125 kerf, the first trim cut has its fence at 0.5 - 0.125 = 0.375, printed as 0.38.
  // Trimming both sides leaves 24 - 1 = 23 by 48 - 1 = 47.
  session_.settings.SetNumber(kEdgeTrimKey, 0.5);
  const Lines got = Run();
  const auto heading = std::find(got.begin(), got.end(), "   Cut sequence for sheet number  1");
  ASSERT_NE(heading, got.end());
  // The sheet page ends as ever, just before.
  EXPECT_EQ(*(heading - 2), "\x0c");
  // The six lengths add up to 48 + 48 + 23 + 23 + 23 + 20 = 185. The trim cuts are stage 0 and
  // count as cuts but not as stages, hence 2 stages. The last empty line already belongs to the
  // next page.
  EXPECT_EQ(Lines(heading - 1, heading + 15),
            (Lines{"",
                   "   Cut sequence for sheet number  1",
                   "",
                   " Cut Stage  Direction        Fence      Length  Part",
                   "   1     0  Trim edge         0.38       48.00  Sheet",
                   "   2     0  Trim edge        23.00       48.00  Sheet",
                   "   3     0  Trim end          0.38       23.00  Sheet",
                   "   4     0  Trim end         47.00       23.00  Sheet",
                   "   5     1  Crosscut         20.00       23.00  Sheet",
                   "   6     2  Rip              10.00       20.00  Strip 1",
                   "",
                   "Sheet totals: 6 cuts, cut length 185.00, 2 stages",
                   "",
                   "",
                   "\x0c",
                   ""}));
  EXPECT_EQ(placements_.records.at(0).LeftX(1), 0.5) << "inside the trim";
  // One sheet is enough for the single piece, so the job's totals equal those of the sheet.
  EXPECT_EQ(Lines(got.end() - 3, got.end()),
            (Lines{"", "Cut totals for the job: 6 cuts, cut length 185.00, 2 stages", "\x0c"}));
}

TEST_F(PrintedRunTest, PrinterLeftOffPrintsNothingAndRunsNothing) {
  // The printer does not answer and the user declines with N, which also turns printing off in the
  // session.
  printer_.statuses = {kPrinterTimeOut};
  messages_.answers = {'N'};
  Run();
  EXPECT_TRUE(printer_.received.empty());
  EXPECT_TRUE(placements_.records.empty());
  EXPECT_EQ(session_.job.SheetQuantity(1), 2);
  EXPECT_FALSE(session_.PrintToPrinter);
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{0}));  // let go all the same
}

TEST_F(PrintedRunTest, RefusedJobStillHasItsCoverPrinted) {
  // A second stock size with a length but no height makes the job invalid. The cover is still
  // printed, and the printout is ended after it.
  session_.job.SetSheetLength(2, 96);  // 96 x 0
  Run();
  EXPECT_NE(printer_.received.find("PANELWISE"), std::string::npos);
  EXPECT_EQ(printer_.received.find("This is the piece layout"), std::string::npos);
  EXPECT_TRUE(placements_.records.empty());
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{printer_.received.size()}));
}

TEST_F(PrintedRunTest, PrinterFailingMidRunIsReportedAndTheRunCompletes) {
  session_.operation.SetPrintCoverReport(false);
  // The printer stops taking data after 200 bytes, part of the way through the pages. The layout
  // still goes on to both sheets, and the printout is ended at exactly 200.
  printer_.accept_limit = 200;
  Run();
  EXPECT_EQ(placements_.records.size(), 2u);
  ASSERT_FALSE(messages_.shown.empty());
  EXPECT_EQ(messages_.shown.back().kind, MessageKind::kErrorNotice);
  EXPECT_EQ(messages_.shown.back().text.rfind("Printing stopped", 0), 0u);
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{200}));
}

// The printer lost while the cover pages print, or found at the end not to
// have taken the whole printout: one printer notice, never two, and the run
// is not taken for printed. Lost on the cover pages, it is not run at all:
// its pages would follow a broken cover, or reach a queue as a job apart.
TEST_F(PrintedRunTest, APrinterLostIsReportedOnce) {
  struct Case {
    const char* name;
    std::size_t accept_limit;
    bool end_accepted;
    std::size_t records;
  };
  // The largest size_t stands for no limit, so in the second case only the end of the printout
  // fails, after both sheets have been laid out.
  const Case cases[] = {
      {"on the cover pages", 100, true, 0},
      {"at the end", static_cast<std::size_t>(-1), false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case used up the sheets; without filling the job again, the next run would have
    // none to cut and its record count would be wrong.
    SetUp();
    printer_ = FakePrinter();
    messages_.shown.clear();
    placements_.records.clear();
    printer_.accept_limit = c.accept_limit;
    printer_.end_accepted = c.end_accepted;
    Run();
    EXPECT_EQ(placements_.records.size(), c.records);
    std::vector<std::string> stopped;
    for (const auto& m : messages_.shown) {
      if (m.text.rfind("Printing stopped", 0) == 0) stopped.push_back(m.text);
    }
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_EQ(printer_.printout_ends.size(), 1u);
  }
}

}  // namespace
}  // namespace pw
