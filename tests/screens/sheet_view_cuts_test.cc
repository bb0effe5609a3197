// The cuts in the sheet view: shown on the drawing, listed on a page of
// their own, and totals that agree with every printout of the same run.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/layout_run.h"
#include "printing/cut_list_csv.h"
#include "printing/cut_list_page.h"
#include "printing/cut_list_text.h"
#include "printing/printed_layout_output.h"
#include "printing/svg_drawing.h"
#include "printing/svg_pattern_recorder.h"
#include "screen_fixture.h"
#include "screens/placement_book.h"
#include "screens/sheet_view.h"
#include "screens/sheet_view_recorder.h"
#include "support/job_builder.h"
#include "support/layout_fakes.h"
#include "toolkit/display/commands.h"

namespace pw::screens_test {
namespace {

// Drives the sheet view with scripted keys and clicks, and compares the cut totals of one layout
// run across its outputs. The first two tests build a book from hand-made placements, queue the
// whole script, then call ShowSheetView; the terminal keeps one screen for each wait for input,
// numbered from 0, and the checks read those. The last test runs the layout engine once with
// several recorders attached and draws the view's pages straight into a buffer, without keys.
constexpr std::uint8_t kVertical = 0xB3, kEndsOnTheLeft = 0xB4;

// A 30 x 15 door and a 48 x 4 strip side by side on a 96 x 48 sheet.
PlacementRecord DoorAndStrip() {
  // The strip starts at 30.125, one saw gap of 0.125 after the door. Edges that are not set, such
  // as the door's left and bottom, count as 0 in the expected cuts.
  PlacementRecord r;
  r.SetPieceNo(1, 1);
  r.SetRightX(1, 30);
  r.SetTopY(1, 15);
  r.SetPieceNo(2, 2);
  r.SetLeftX(2, 30.125);
  r.SetRightX(2, 78.125);
  r.SetTopY(2, 4);
  return r;
}

// Sizes and gap match the rectangles in DoorAndStrip, so the two have to change together.
JobData DoorJob() {
  JobData job = MakeJob({{96, 48, 10}}, {{30, 15, 1}, {48, 4, 1}}, 0.125);
  job.SetPieceDescription(1, "Door");
  job.SetPieceDescription(2, "Shelf strip");
  return job;
}

class SheetViewCutsTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base class resets the toolkit onto this terminal, so it has to run before the mouse is
    // started.
    ScreenTest::SetUp();
    MouseStartup();
  }
  // The padding makes a column beyond the end of a short line read as a blank. The cast matters
  // for line-drawing codes such as 0xB3, which are negative where char is signed.
  std::uint8_t CellAt(std::size_t wait, int row, int column) const {
    const std::string line = LineAt(wait, row) + std::string(80, ' ');
    return static_cast<std::uint8_t>(line[static_cast<std::size_t>(column - 1)]);
  }
};

TEST_F(SheetViewCutsTest, TheCKeyShowsTheCutsThenTheirListThenNeither) {
  const JobData job = DoorJob();
  const SheetViewBook book = BookFromPlacements({DoorAndStrip()}, job, false);
  // The key line's C, clicked, does what the key does.
  terminal.PushKeys("c");
  // Column 72 of the last row has to fall on the C entry of the key line, so rewording that line
  // can move the target.
  terminal.PushClick(MouseButton::kLeft, 72, kScreenRows);
  terminal.PushKeys("C");
  terminal.PushKeys("\x1b");
  ShowSheetView(book, job, SheetViewLook{});
  // One screen before each of the four inputs: plain drawing, cuts on the drawing, cut list, plain
  // drawing again. Esc ends the view without a further wait.
  ASSERT_EQ(terminal.screens.size(), 4u);

  EXPECT_EQ(LineAt(0, 2).find("Cut sequence"), std::string::npos) << "hidden until asked for";
  EXPECT_NE(LineAt(0, 25).find("Esc Menu  C Cuts"), std::string::npos) << LineAt(0, 25);

  // On the drawing (96 x 48 on 80 columns, 44 drawing rows from row 3): the
  // first crosscut at 30 runs down column 25 with its number in the middle,
  // and the rip of strip 1 at 15 ends on it.
  EXPECT_EQ(LineAt(1, 1), " Sheet 1   Stock 96.0 x 48.0   Efficiency 13.9%");
  // The length is the sum of the four cuts listed below: 48 + 48 + 30 + 48 = 174.
  EXPECT_EQ(LineAt(1, 2), " Cut sequence: 4 cuts, cut length 174.00, 2 stages");
  EXPECT_EQ(CellAt(1, 14, 25), '1');
  EXPECT_EQ(CellAt(1, 10, 25), kVertical);
  // The sheet is 40 half rows tall, centred with 2 of the 44 above it. The rip at 15 lies (48 -
  // 15) / 48 * 40 = 27.5 below its top, so about 29.5 half rows down, in screen row 3 + 14 = 17.
  EXPECT_EQ(CellAt(1, 17, 25), kEndsOnTheLeft);
  EXPECT_NE(LineAt(1, 25).find("C Cut list"), std::string::npos);

  // Cut 2 has its fence at 48.00, the strip's own length, and not at its right edge of 78.125: the
  // measure starts anew after the cut before it.
  EXPECT_EQ(std::vector<std::string>({LineAt(2, 3), LineAt(2, 4), LineAt(2, 5), LineAt(2, 6), LineAt(2, 7)}),
            (std::vector<std::string>{
                "  Cut Stage  Direction        Fence      Length  Part",
                "    1     1  Crosscut         30.00       48.00  Sheet",
                "    2     1  Crosscut         48.00       48.00  Sheet",
                "    3     2  Rip              15.00       30.00  Strip 1",
                "    4     2  Rip               4.00       48.00  Strip 2",
            }));
  EXPECT_EQ(LineAt(2, 2), " Cut sequence: 4 cuts, cut length 174.00, 2 stages");
  EXPECT_NE(LineAt(2, 25).find("C Drawing"), std::string::npos);

  EXPECT_EQ(terminal.screens[3], terminal.screens[0]) << "the third C hides them again";
}

TEST_F(SheetViewCutsTest, ALongCutListScrollsAndTheChoiceHoldsFromSheetToSheet) {
  // 60 small pieces: more cuts than the page holds.
  JobData job = MakeJob({{96, 48, 10}}, {{9, 5, 60}, {30, 20, 1}}, 0.125);
  PlacementRecord many;
  for (int n = 1; n <= 60; ++n) {
    // Ten pieces to a row. Piece 60 falls in column 9, row 5, with its right edge at 91.125 and
    // its top at 30.625, still on the sheet.
    const int column = (n - 1) % 10, row = (n - 1) / 10;
    many.SetPieceNo(n, 1);
    many.SetLeftX(n, column * 9.125);
    many.SetRightX(n, column * 9.125 + 9);
    many.SetBottomY(n, row * 5.125);
    many.SetTopY(n, row * 5.125 + 5);
  }
  const SheetViewBook book = BookFromPlacements({many, DoorAndStrip()}, job, false);
  // The list fills rows 4 to 24, which is 21 lines, so this many cuts cannot fit without
  // scrolling.
  ASSERT_GT(book.sheets[0].cuts.Cuts.size(), 22u);
  std::vector<Key> keys{"c", "c"};
  // There must be presses to spare after the last cut is reached, because the test compares the
  // screens of the final two.
  for (int i = 0; i < 200; ++i) keys.push_back(kDown);
  keys.push_back(Key(std::uint8_t{81}));  // PgDn: the next sheet's list
  keys.push_back("\x1b");
  Type(keys);
  ShowSheetView(book, job, SheetViewLook{});
  // The last screen follows PgDn, so the one before it is the first sheet's list after the final
  // Down.
  const std::size_t last = terminal.screens.size() - 2;
  const std::string last_cut = std::to_string(book.sheets[0].cuts.Cuts.size());
  EXPECT_EQ(LineAt(last, 3), "  Cut Stage  Direction        Fence      Length  Part") << "the heading stays";
  // The cut number is right-aligned in the first five columns.
  EXPECT_EQ(LineAt(last, 24).substr(0, 5), std::string(5 - last_cut.size(), ' ') + last_cut);
  EXPECT_EQ(terminal.screens[last], terminal.screens[last - 1]) << "Down stops at the last cut";
  EXPECT_NE(LineAt(last + 1, 1).find(" Sheet 2 "), std::string::npos);
  EXPECT_EQ(LineAt(last + 1, 4), "    1     1  Crosscut         30.00       48.00  Sheet") << "still the list";
}

// One run, printed with its cut sequence, drawn and recorded for the view:
// every printout gives each sheet's totals and the job's alike.
TEST_F(SheetViewCutsTest, TheTotalsAgreeOnTheScreenThePrintedPagesTheDrawingsAndTheCsv) {
  JobData job = MakeJob({{96, 48, 20}}, {{30, 23.5, 6}, {34.5, 11.25, 8}, {22, 15.75, 7}, {16, 4.5, 12}}, 0.125);
  OperationParameters params;
  params.SetSizeVariation(2);
  params.SetIterations(3);
  params.SetEfficiencyTarget(95);
  params.SetPrintSummary(true);
  MessageSet messages;
  TextLineWriter printed;
  PrintedLayoutOutput pages(printed, false, true);
  // The outputs form a chain: the run writes to the recorder, which keeps each pattern and passes
  // the calls on to the printed pages. The view's recorder is attached separately, as a port of
  // its own.
  PatternRecorder drawings(pages);
  RecordingPlacements placements;
  RecordingInteraction interaction;
  CountingRandom random(3);
  SheetViewRecorder view(job, params, false);
  LayoutRun run(LayoutRunInput{job, messages, params, 0.5},
                LayoutRunPorts{drawings, placements, interaction, random, &view});
  run.RunLayout();
  const SheetViewBook& book = view.Book();
  ASSERT_GE(book.sheets.size(), 2u);
  ASSERT_EQ(drawings.Patterns().size(), book.sheets.size());

  // Per sheet: the view's line, the printed page, the drawing's heading, the CSV's rows.
  std::vector<std::string> printed_totals;
  std::stringstream text(printed.Text());
  // Printed lines end in CR LF and getline leaves the CR, so the 14 characters of the label and
  // one at the end come off, hence size - 15.
  for (std::string line; std::getline(text, line);)
    if (line.rfind("Sheet totals: ", 0) == 0) printed_totals.push_back(line.substr(14, line.size() - 15));
  ASSERT_EQ(printed_totals.size(), book.sheets.size());
  std::stringstream csv(CutListCsv(drawings.Patterns()));
  std::string row;
  std::getline(csv, row);
  std::vector<CutTotals> from_csv(book.sheets.size());
  while (std::getline(csv, row)) {
    std::vector<std::string> f;
    std::stringstream fields(row);
    // A plain split at commas, which holds only while no field contains one.
    for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
    // CSV rows carry the sheet number, not the position in the book, so it is looked up. The
    // search relies on the number being there.
    std::size_t s = 0;
    while (book.sheets[s].SheetNo != std::stoi(f[0])) ++s;
    // One row is one cut: rows are counted, lengths added, and the highest stage taken as the
    // number of stages.
    ++from_csv[s].Cuts;
    from_csv[s].Length += std::stod(f[13]);
    from_csv[s].Stages = std::max(from_csv[s].Stages, std::stoi(f[4]));
  }
  for (std::size_t s = 0; s < book.sheets.size(); ++s) {
    const std::string totals = CutTotalsText(book.sheets[s].cuts.Totals, false);
    ScreenBytes page{};
    const CellBuffer screen{page.data(), kScreenColumns, kScreenRows};
    DrawSheetViewPage(screen, book, SheetViewPage{static_cast<int>(s), -1, 0, CutView::kList}, job, SheetViewLook{},
                      true);
    std::string shown;
    for (int c = 1; c <= kScreenColumns; ++c) shown += static_cast<char>(screen.Cell(2, c)[0]);
    // The label with its leading blank is 15 characters; the rest of the row is not compared.
    EXPECT_EQ(shown.substr(0, 15 + totals.size()), " Cut sequence: " + totals);
    EXPECT_EQ(printed_totals[s], totals);
    EXPECT_NE(PatternSvg(drawings.Patterns()[s], job, false).find(">" + totals + "</text>"), std::string::npos);
    EXPECT_EQ(CutTotalsText(from_csv[s], false), totals) << "sheet " << book.sheets[s].SheetNo;
  }

  // The job: the summary page and the summary in the view.
  const std::string job_line = JobCutTotalsLine(book.job_cuts, false);
  // The form feed pins the job's totals to the end of their page.
  EXPECT_NE(printed.Text().find(job_line + "\r\n\f"), std::string::npos) << job_line;
  ScreenBytes page{};
  const CellBuffer screen{page.data(), kScreenColumns, kScreenRows};
  // The index one past the last sheet selects the summary page.
  DrawSheetViewPage(screen, book, SheetViewPage{static_cast<int>(book.sheets.size()), -1, 0, CutView::kOnDrawing},
                    job, SheetViewLook{}, true);
  bool on_screen = false;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string line;
    for (int c = 1; c <= kScreenColumns; ++c) line += static_cast<char>(screen.Cell(r, c)[0]);
    on_screen = on_screen || line.find(job_line) != std::string::npos;
  }
  EXPECT_TRUE(on_screen) << job_line;
  // A viewed sheet stands for ExtraSheets + 1 equal ones: with 2 extra and 5 cuts it adds 3 sheets
  // and 15 cuts.
  int sheets = 0, cuts = 0;
  for (const ViewedSheet& s : book.sheets) {
    sheets += s.ExtraSheets + 1;
    cuts += (s.ExtraSheets + 1) * s.cuts.Totals.Cuts;
  }
  EXPECT_EQ(book.job_cuts.Totals.Cuts, cuts);
  EXPECT_EQ(sheets, run.Summary().SheetNo);
}

}  // namespace
}  // namespace pw::screens_test
