/*
 * Runs the cabinet job through the layout engine, writes its patterns as SVG, and compares the
 * markup with the placement file that the same run wrote. The read-back test goes through the
 * files on disk, while the text and index tests call the generating functions directly and search
 * the returned strings. The folder tests make a write or a folder creation fail and look at the
 * error, the reported name and what is left behind. The names are relative, so the temporary
 * folder has to be set up before the run or any file is written.
 */
#include "printing/svg_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "printing/svg_files.h"
#include "printing/svg_index.h"
#include "records/format.h"
#include "records/placement_file.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"
#include "svg_test_run.h"

namespace pw {
namespace {

std::string ReadText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Drawn coordinates have six significant digits.
void ExpectDrawn(double drawn, double exact, const char* what, int slot) {
  // Rounding to six significant digits shifts a value by at most 5 parts in a million, so the
  // allowance is twice that: 0.00096 for an edge at 96. The floor of 1 keeps a small tolerance for
  // an edge at 0, where a purely relative one would demand exact equality.
  EXPECT_NEAR(drawn, exact, 1e-5 * std::max(1.0, std::fabs(exact))) << what << " of slot " << slot;
}

// The drawings read back give every record of the placement file: each
// sheet is in exactly one drawing, with the same pieces in the same slots at
// the same edges.
TEST(SvgDrawingTest, DrawingsMatchThePlacementFileExactly) {
  test::TempFolder folder;
  DrawnRun run(CabinetJob(), "BF.lbl");
  const auto& patterns = run.recorder.Patterns();
  // With a single pattern the check that one drawing starts where the last one ended would prove
  // nothing.
  ASSERT_GE(patterns.size(), 2u);
  std::string failed;
  ASSERT_EQ(WriteLayoutDrawings("drawings", patterns, run.summary, run.job, "Cabinets", false, failed), 0)
      << failed;

  const int records = CountPlacementRecords("BF.lbl");
  ASSERT_EQ(records, run.summary.SheetNo);
  bool repeated = false;
  int next_sheet = 1;
  for (const DrawnPattern& p : patterns) {
    const std::string svg = ReadText("drawings/" + PatternFileName(p));
    const int first = std::stoi(RootAttribute(svg, "data-first-sheet"));
    const int count = std::stoi(RootAttribute(svg, "data-sheets"));
    // This rules out gaps and overlaps between drawings: a pattern with first sheet 2 and 3 sheets
    // covers 2, 3 and 4, so the next one has to start at 5.
    ASSERT_EQ(first, next_sheet);
    next_sheet += count;
    repeated = repeated || count > 1;
    const std::vector<SvgPiece> drawn = ParseSvgPieces(svg);
    // A repeated pattern has one drawing but a record for each of its sheets, so the same drawn
    // pieces are compared with every one of those records.
    for (int sheet = first; sheet < first + count; ++sheet) {
      PlacementRecord record;
      ASSERT_EQ(ReadPlacementRecord("BF.lbl", sheet, record), 0);
      // The loop below walks the drawn pieces only, so a used slot that was left out of the
      // drawing shows up just in this count.
      ASSERT_EQ(static_cast<int>(drawn.size()), record.UsedSlots()) << "sheet " << sheet;
      for (const SvgPiece& d : drawn) {
        const int n = d.slot;
        EXPECT_EQ(d.piece, record.PieceNo(n));
        // The data attributes have to read back as the identical doubles, unlike the rounded
        // rectangle below, hence plain equality here.
        EXPECT_EQ(d.left, record.LeftX(n));
        EXPECT_EQ(d.right, record.RightX(n));
        EXPECT_EQ(d.bottom, record.BottomY(n));
        EXPECT_EQ(d.top, record.TopY(n));
        ExpectDrawn(d.x, record.LeftX(n), "x", n);
        ExpectDrawn(d.width, record.RightX(n) - record.LeftX(n), "width", n);
        // SVG measures y downwards from the top and the record upwards from the bottom. With a
        // height of 48 and a top edge at 23.5 the rectangle starts at y = 24.5.
        ExpectDrawn(d.y, p.CurHeight - record.TopY(n), "y", n);
        ExpectDrawn(d.height, record.TopY(n) - record.BottomY(n), "height", n);
      }
    }
  }
  // Together with the chain above this shows that the last drawing ends at the last record.
  EXPECT_EQ(next_sheet - 1, records);
  EXPECT_TRUE(repeated) << "the job is meant to repeat a pattern";
}

TEST(SvgDrawingTest, TextsAreEscapedAndWrittenInTheReportsNumberFormat) {
  test::TempFolder folder;
  DrawnRun run(CabinetJob(), "BF.lbl");
  const DrawnPattern& p = run.recorder.Patterns().front();
  // All patterns are joined into one text, since the searches below do not depend on which sheet a
  // piece landed on.
  std::string decimal, fractional;
  for (const DrawnPattern& each : run.recorder.Patterns()) {
    decimal += PatternSvg(each, run.job, false);
    fractional += PatternSvg(each, run.job, true);
  }
  // The raw forms must be absent as well: finding only the escaped text would miss a second place
  // that writes the description unescaped.
  EXPECT_EQ(decimal.find("<L&R>"), std::string::npos);
  EXPECT_EQ(decimal.find("\"A\""), std::string::npos);
  EXPECT_NE(decimal.find("Side &lt;L&amp;R&gt;"), std::string::npos);
  EXPECT_NE(decimal.find("Shelf &quot;A&quot;"), std::string::npos);
  EXPECT_NE(decimal.find("30.00 x 23.50"), std::string::npos);
  EXPECT_NE(fractional.find("30 x 23 1/2"), std::string::npos);
  EXPECT_NE(decimal.find("Sheet size 96.0 by 48.0"), std::string::npos);
  const std::string efficiency = FormatFixed(p.SheetEfficiency, 0, 1) + "% of the sheet material was used";
  EXPECT_NE(decimal.find(efficiency), std::string::npos);
}

TEST(SvgDrawingTest, HeadingNamesEverySheetOfARepeatedPattern) {
  DrawnPattern p;
  p.SheetNo = 2;
  // ExtraSheets counts the repeats after the first sheet, so 2 + 2 gives the last number, 4, and
  // the pattern stands for 3 sheets.
  p.ExtraSheets = 2;
  EXPECT_EQ(PatternSheetsText(p), "Sheets 2 to 4");
  EXPECT_EQ(PatternFileName(p), "sheet-002.svg");
  EXPECT_NE(PatternSvg(p, JobData{}, false).find("Sheets 2 to 4 (3 sheets of this cutting pattern)"),
            std::string::npos);
  p.ExtraSheets = 0;
  EXPECT_EQ(PatternSheetsText(p), "Sheet 2");
}

TEST(SvgIndexTest, ShowsEveryPatternAndTheSummaryPageFigures) {
  test::TempFolder folder;
  JobData job = CabinetJob();
  // Three sheets of 96 x 48 give 13824 square units and the pieces need about 29484, so some are
  // left over however well they are laid out.
  job.SetSheetQuantity(1, 3);
  job.SetSheetQuantity(2, 0);
  job.SetSheetQuantity(3, 0);  // not enough stock: pieces are left
  DrawnRun run(job, "BF.lbl");
  ASSERT_GT(run.summary.PiecesLeft, 0);
  const std::string html = LayoutIndexHtml(run.recorder.Patterns(), run.summary, run.job, "Kitchen & bath", false);
  EXPECT_NE(html.find("<title>Cutting patterns: Kitchen &amp; bath</title>"), std::string::npos);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  for (const DrawnPattern& p : run.recorder.Patterns()) {
    EXPECT_NE(html.find("href=\"" + PatternFileName(p) + "\""), std::string::npos);
    // The index has to contain the drawing itself straight after the section tag, not just a link
    // to its file.
    EXPECT_NE(html.find("<section class=\"drawing\" id=\"" + PatternFileName(p) + "\">\n<svg"),
              std::string::npos);
  }
  // The two spaces before the 3 belong to the expected text.
  EXPECT_NE(html.find("A total of  3 sheets of raw material were used for this job"), std::string::npos);
  EXPECT_NE(html.find("There is not enough material to complete the sheet layout"), std::string::npos);
  EXPECT_NE(html.find("The total material cost, based on the piece sizes is $"), std::string::npos);
  EXPECT_EQ(html.find('\f'), std::string::npos);
}

// The folder shows one run: a full disk on the way leaves every drawing and
// the index of the run before.
TEST(SvgFilesTest, AFailedFileLeavesTheFolderOfTheRunBefore) {
  test::TempFolder folder;
  DrawnRun run(CabinetJob(), "BF.lbl");
  const auto& patterns = run.recorder.Patterns();
  // Failing at the second of at least three drawings covers one finished, one broken off and one
  // not yet begun.
  ASSERT_GE(patterns.size(), 3u);
  std::filesystem::create_directory("drawings");
  std::vector<std::string> names{"index.html"};
  for (const DrawnPattern& p : patterns) names.push_back(PatternFileName(p));
  // Each name the run would write already exists with known content, so any replacement shows.
  for (const std::string& name : names) test::WriteBytes("drawings/" + name, {'o', 'l', 'd'});

  // The first drawing fits, the second does not.
  const std::size_t first = PatternSvg(patterns[0], run.job, false).size();
  std::string failed;
  {
    // The limit lets the whole first drawing and 10 bytes of the second through. The block ends
    // the fault before the folder is read back.
    ScopedFileCalls full(test::WithFailingWrite(ENOSPC, first + 10));
    EXPECT_EQ(WriteLayoutDrawings("drawings", patterns, run.summary, run.job, "Cabinets", false, failed),
              kDosWriteError);
  }
  // The caller is given the drawing's final name, not that of a temporary file.
  EXPECT_EQ(failed, "drawings/" + PatternFileName(patterns[1]));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(test::ListFolder("drawings"), names) << "no temporary file left";
  // Even the first drawing, which was written completely, must not have replaced its old file.
  for (const std::string& name : names) EXPECT_EQ(ReadText("drawings/" + name), "old") << name;
}

TEST(SvgFilesTest, UnwritableFolderIsReportedWithItsName) {
  test::TempFolder folder;
  // A folder cannot be created below a plain file, so the call fails even with no patterns to
  // draw.
  test::WriteBytes("plain-file", {1});
  std::string failed;
  EXPECT_NE(WriteLayoutDrawings("plain-file/sub", {}, RunSummary{}, JobData{}, "", false, failed), 0);
  EXPECT_EQ(failed, "plain-file/sub");
}

}  // namespace
}  // namespace pw
