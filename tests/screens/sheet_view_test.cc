// The sheet view on the headless terminal: paging, the key line, the
// summary, the trials of a search and the sheet shown during the pause.
#include "screens/sheet_view.h"

#include <string>
#include <vector>

#include "engine/layout_run.h"
#include "printing/printed_layout_output.h"
#include "screen_fixture.h"
#include "screens/placement_book.h"
#include "screens/sheet_view_recorder.h"
#include "support/job_builder.h"
#include "support/layout_fakes.h"
#include "toolkit/display/commands.h"

namespace pw::screens_test {
namespace {

// Cursor keys go to Type as one-byte codes while Esc goes in as a string, so one key list mixes
// the two forms.
constexpr std::uint8_t kPgDn = 81, kPgUp = 73, kHome = 71, kEnd = 79, kLeft = 75, kRight = 77;

// A layout of one piece in slot 1, given by its right and top edges only; the left and bottom
// edges keep the record's defaults.
PlacementRecord OnePiece(int no, double length, double height) {
  PlacementRecord r;
  r.SetPieceNo(1, static_cast<std::int16_t>(no));
  r.SetRightX(1, length);
  r.SetTopY(1, height);
  return r;
}

// The efficiencies and piece numbers the tests expect follow from these sizes, so a change here
// changes the expected text.
JobData CabinetJob() {
  JobData job = MakeJob({{96, 48, 10}}, {{30, 15, 3}, {48, 4, 3}}, 0.125);
  job.SetPieceDescription(1, "Door");
  job.SetPieceDescription(2, "Shelf strip");
  return job;
}

class SheetViewTest : public ScreenTest {
 protected:
  // gtest calls only the most derived SetUp, so the base fixture has to be set up from here, and
  // before the mouse.
  void SetUp() override {
    ScreenTest::SetUp();
    MouseStartup();
  }
  // The waits for input count from 0, and the screen kept for a wait is the one shown before that
  // input was acted on. A wait that never came makes at() throw, which fails the test instead of
  // reading past the end.
  bool ScreenHas(std::size_t wait, const std::string& text) const {
    return terminal.screens.at(wait).find(text) != std::string::npos;
  }
};

TEST_F(SheetViewTest, PagesThroughThePatternsToTheSummaryAndPutsTheScreenBack) {
  // Three sheets of one pattern, then a fourth with a strip; one strip of
  // the three wanted fits nowhere.
  const JobData job = CabinetJob();
  const PlacementRecord doors = OnePiece(1, 30, 15);
  // The three equal placements fold into one entry for sheets 1 to 3, and the strip's sheet 4 is
  // the second entry.
  const SheetViewBook book =
      BookFromPlacements({doors, doors, doors, OnePiece(2, 48, 4)}, job, false);
  ASSERT_EQ(book.sheets.size(), 2u);

  const ScreenBytes before = terminal.Screen();
  // The answer to a key is on the next screen: wait 0 shows sheet 1, PgDn brings sheet 4, PgDn the
  // summary, PgUp sheet 4, Home sheet 1 and End the summary. Esc leaves the view, so six keys give
  // six screens and not seven.
  Type({kPgDn, kPgDn, kPgUp, kHome, kEnd, "\x1b"});
  ShowSheetView(book, job, SheetViewLook{});

  ASSERT_EQ(terminal.screens.size(), 6u);
  // 30 x 15 = 450 of 96 x 48 = 4608 is 9.77%, shown as 9.8%; the strip's 48 x 4 = 192 is 4.17%,
  // shown as 4.2%.
  EXPECT_EQ(LineAt(0, 1), " Sheet 1 and 2 more like it   Stock 96.0 x 48.0   Efficiency 9.8%");
  EXPECT_EQ(LineAt(1, 1), " Sheet 4   Stock 96.0 x 48.0   Efficiency 4.2%");
  EXPECT_TRUE(ScreenHas(2, "A total of  4 sheets of raw material were used for this job"));
  // The 2 before the name is the piece number, not how many strips are left.
  EXPECT_TRUE(ScreenHas(2, "   2  Shelf strip")) << terminal.screens[2];
  EXPECT_TRUE(ScreenHas(3, " Sheet 4 ")) << "PgUp from the summary";
  EXPECT_TRUE(ScreenHas(4, " Sheet 1 ")) << "Home";
  EXPECT_TRUE(ScreenHas(5, "A total of  4 sheets")) << "End";
  for (std::size_t wait = 0; wait < 6; ++wait)
    EXPECT_NE(LineAt(wait, 25).find("PgDn Next"), std::string::npos) << wait;
  EXPECT_EQ(terminal.Screen(), before);
}

// The column where `label` stands on the key line of the view's first page.
int KeyColumn(const SheetViewBook& book, const JobData& job, const std::string& label) {
  // The column comes from the view's own drawing code, so the clicks still land when the key line
  // is laid out anew.
  ScreenBytes page{};
  const CellBuffer screen{page.data(), kScreenColumns, kScreenRows};
  DrawSheetViewPage(screen, book, SheetViewPage{}, job, SheetViewLook{}, true);
  std::string line;
  for (int c = 1; c <= kScreenColumns; ++c) line += static_cast<char>(screen.Cell(kScreenRows, c)[0]);
  // Columns count from 1. A label that is not found gives npos, which turns into -1 and so column
  // 0; the test's check for a column above 0 catches that.
  return static_cast<int>(line.find(label)) + 1;
}

TEST_F(SheetViewTest, ClicksOnTheKeyLineActLikeTheKeys) {
  const JobData job = CabinetJob();
  const SheetViewBook book = BookFromPlacements({OnePiece(1, 30, 15)}, job, false);
  const int end = KeyColumn(book, job, "End Summary");
  const int esc = KeyColumn(book, job, "Esc Menu");
  ASSERT_GT(end, 0);
  ASSERT_GT(esc, end);
  terminal.PushClick(MouseButton::kLeft, 40, 10);  // on the drawing: nothing
  // Five columns in is the u of "End Summary", and one column in is the s of "Esc Menu": both
  // clicks land inside a label, not on its first letter.
  terminal.PushClick(MouseButton::kLeft, end + 5, kScreenRows);
  terminal.PushClick(MouseButton::kLeft, esc + 1, kScreenRows);
  ShowSheetView(book, job, SheetViewLook{});
  // One wait for each click; a view still open after the third would have waited again.
  ASSERT_EQ(terminal.screens.size(), 3u) << "the click on Esc left the view";
  EXPECT_TRUE(ScreenHas(1, " Sheet 1 ")) << "a click on the drawing changes nothing";
  EXPECT_TRUE(ScreenHas(2, "1 sheet of raw material was used for this job"));
}

TEST_F(SheetViewTest, TheSummaryOfARunHasThePrintedPagesFiguresAndNamesThePiecesLeft) {
  // One sheet in stock and more than it holds: pieces are left over.
  JobData job = MakeJob({{96, 48, 1}}, {{40, 30, 4}, {20, 10, 6}}, 0.125);
  job.SetPieceDescription(1, "Carcass side");
  job.SetPieceDescription(2, "Drawer front");
  job.SetMaterialCost(0.02);
  job.SetCostBasis(static_cast<std::int16_t>(CostBasisCode::kSheets));
  OperationParameters params;
  params.SetPrintSummary(true);
  params.SetOneLayoutPerPage(true);
  params.SetSizeVariation(1);
  params.SetIterations(1);
  params.SetEfficiencyTarget(90);
  MessageSet messages;
  TextLineWriter printed;
  // The same run feeds the printed pages and the recorder, so their lines can be compared without
  // spelling out the figures here.
  PrintedLayoutOutput pages(printed, false);
  RecordingPlacements placements;
  RecordingInteraction interaction;
  CountingRandom random(3);
  SheetViewRecorder recorder(job, params, false);
  LayoutRun run(LayoutRunInput{job, messages, params},
                LayoutRunPorts{pages, placements, interaction, random, &recorder});
  run.RunLayout();
  ASSERT_TRUE(recorder.RunHasEnded());
  // With nothing left over, the last loop of this test would check nothing and still pass.
  ASSERT_GT(run.Summary().PiecesLeft, 0);

  const std::vector<std::string>& shown = recorder.Book().summary_lines;
  auto has = [&](const std::string& text) {
    for (const std::string& line : shown)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  const std::string& text = printed.Text();
  std::size_t at = text.find("                            Summary Page");
  ASSERT_NE(at, std::string::npos);
  // Lines end in CR LF, so the next one starts two characters on. The check goes one way: a
  // printed line must be shown, but the view may show lines that are not printed.
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = text.substr(at, end - at);
    if (line.empty() || line == "\f") continue;
    // The heading is indented as well, so it is let through by its text and does get compared. The
    // pieces passed over here are checked by number and name in the last loop.
    if (line.rfind("              ", 0) == 0 && line.find("Summary Page") == std::string::npos)
      continue;  // the printed rows of the pieces not used
    if (line.find("Lenght") != std::string::npos) continue;
    EXPECT_TRUE(has(line)) << "printed but not shown: " << line;
  }
  // One sheet of 96 x 48 = 4608 at 0.02 a unit of area costs 92.16.
  EXPECT_TRUE(has("The total material cost, based on the number of sheets used is $   92.16"));
  for (const PieceEntry& p : run.Pieces()) {
    if (p.Qty <= 0 || p.PieceNo == 0) continue;
    // The number is set right in four columns: three spaces before one digit, two before two.
    const std::string number = std::string(p.PieceNo < 10 ? "   " : "  ") + std::to_string(p.PieceNo);
    const std::string name = p.PieceNo == 1 ? "Carcass side" : "Drawer front";
    EXPECT_TRUE(has(number + "  " + name)) << "piece " << p.PieceNo << " left over";
  }
}

// A run of the cabinet job with the given settings and the recorder watching.
struct WatchedRun {
  explicit WatchedRun(const OperationParameters& p) : params(p), recorder(job, params, false) {}
  // The run and its other ports end with this call, but the recorder is a member, so its book can
  // be read afterwards.
  void Run(LayoutInteraction& interaction) {
    MessageSet messages;
    SilentLayoutOutput nothing;
    RecordingPlacements placements;
    CountingRandom random(5);
    LayoutRun run(LayoutRunInput{job, messages, params},
                  LayoutRunPorts{nothing, placements, interaction, random, &recorder});
    run.RunLayout();
  }
  // Members are initialised in the order of their declaration, and the recorder is built from job
  // and params, so it has to stay below both.
  JobData job = MakeJob({{96, 48, 10}}, {{30, 15, 9}, {48, 4, 5}, {22, 17, 4}}, 0.125);
  OperationParameters params;
  SheetViewRecorder recorder;
};

// Two levels of size variation with three iterations each give the six trials that the stepping
// test counts.
OperationParameters SearchSettings(bool intermediate, bool pause) {
  OperationParameters p;
  p.SetSizeVariation(2);
  p.SetIterations(3);
  p.SetEfficiencyTarget(98);
  p.SetShowIntermediate(intermediate);
  p.SetPauseAfterSheet(pause);
  return p;
}

TEST_F(SheetViewTest, IntermediateLayoutsStepThroughEachTrialAndMarkTheOneKept) {
  WatchedRun watched(SearchSettings(true, false));
  RecordingInteraction interaction;
  watched.Run(interaction);
  const SheetViewBook& book = watched.recorder.Book();
  ASSERT_FALSE(book.sheets.empty());
  const ViewedSheet& first = book.sheets[0];
  ASSERT_EQ(first.trials.size(), 6u) << "two tolerance levels of three trials";
  // The index below is cast to unsigned, so a negative kept_trial has to stop the test here.
  ASSERT_GE(first.kept_trial, 0);
  const ViewedTrial& kept = first.trials[static_cast<std::size_t>(first.kept_trial)];
  EXPECT_EQ(kept.layout, first.layout);
  for (const ViewedTrial& t : first.trials) EXPECT_LE(t.efficiency, kept.efficiency + 1e-9);
  EXPECT_NEAR(kept.efficiency, first.SheetEfficiency, 1e-9);

  // Seven Rights, a Left and Esc are nine keys, hence nine screens: screen 0 is the sheet, screens
  // 1 to 6 are trials 1 to 6, screen 7 is trial 6 again and screen 8 is trial 5.
  std::vector<Key> keys(7, Key(kRight));  // one more than there are trials
  keys.push_back(kLeft);
  keys.push_back("\x1b");
  Type(keys);
  ShowSheetView(book, watched.job, SheetViewLook{});
  ASSERT_EQ(terminal.screens.size(), 9u);
  EXPECT_NE(LineAt(0, 1).find("Efficiency"), std::string::npos);
  EXPECT_NE(LineAt(0, 25).find("Trial"), std::string::npos);
  int kept_marks = 0;
  for (std::size_t wait = 1; wait <= 6; ++wait) {
    const std::string heading = LineAt(wait, 1);
    EXPECT_NE(heading.find("Trial " + std::to_string(wait) + " of 6: "), std::string::npos) << heading;
    if (heading.find("kept") != std::string::npos) {
      ++kept_marks;
      // Trials count from 1 on the screen and from 0 in kept_trial, so trial 3 is index 2.
      EXPECT_EQ(static_cast<int>(wait) - 1, first.kept_trial);
    }
  }
  EXPECT_EQ(kept_marks, 1);
  EXPECT_NE(LineAt(7, 1).find("Trial 6 of 6"), std::string::npos) << "the last trial holds";
  EXPECT_NE(LineAt(8, 1).find("Trial 5 of 6"), std::string::npos);
}

TEST_F(SheetViewTest, WithoutIntermediateLayoutsNoTrialsAreKept) {
  WatchedRun watched(SearchSettings(false, false));
  RecordingInteraction interaction;
  // Taken just before the run, so anything presented during set-up stays out of the count.
  const int presented = terminal.PresentCount();
  watched.Run(interaction);
  ASSERT_FALSE(watched.recorder.Book().sheets.empty());
  for (const ViewedSheet& s : watched.recorder.Book().sheets) EXPECT_TRUE(s.trials.empty());
  EXPECT_EQ(terminal.PresentCount(), presented) << "without a pause nothing is drawn during the run";
}

// Keeps the screen as it stands at each pause.
class ScreenAtPause final : public LayoutInteraction {
 public:
  explicit ScreenAtPause(HeadlessTerminal& t) : terminal_(t) {}
  void Notice(std::string_view) override {}
  // Called in the middle of a run; it copies the top and bottom rows and returns at once, so the
  // run goes on without a key.
  void WaitAfterSheet() override { screens.push_back({terminal_.Line(1), terminal_.Line(25)}); }
  std::vector<std::pair<std::string, std::string>> screens;

 private:
  HeadlessTerminal& terminal_;
};

TEST_F(SheetViewTest, EachSheetIsOnTheScreenDuringThePauseAfterIt) {
  WatchedRun watched(SearchSettings(false, true));
  ScreenAtPause pauses(terminal);
  watched.Run(pauses);
  const SheetViewBook& book = watched.recorder.Book();
  ASSERT_EQ(pauses.screens.size(), book.sheets.size());
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    // A match at position 0 means the line begins with the text, and the space after the number
    // keeps sheet 1 from passing for sheet 10. The heading is right only if the sheet is drawn
    // before the run asks for the wait.
    EXPECT_EQ(pauses.screens[i].first.rfind(" Sheet " + std::to_string(book.sheets[i].SheetNo) + " ", 0), 0u)
        << pauses.screens[i].first;
    EXPECT_EQ(pauses.screens[i].second.rfind("Push Any Key to Continue", 0), 0u);
  }
}

TEST_F(SheetViewTest, ALongSummaryScrollsToItsLastPieceAndNoFurther) {
  // No sheet laid out: all 30 piece sizes are listed, more than the screen holds.
  JobData job;
  for (int i = 1; i <= 30; ++i) {
    job.SetPieceLength(i, 10 + i);
    job.SetPieceHeight(i, 5);
    job.SetPieceQuantity(i, 1);
    job.SetPieceDescription(i, "Panel " + std::to_string(i));
  }
  const SheetViewBook book = BookFromPlacements({}, job, false);
  ASSERT_GT(book.summary_lines.size(), 22u);
  std::vector<Key> keys(40, Key(std::uint8_t{80}));  // Down, far past the end
  keys.push_back(Key(std::uint8_t{72}));             // Up once
  keys.push_back("\x1b");
  Type(keys);
  ShowSheetView(book, job, SheetViewLook{});
  ASSERT_EQ(terminal.screens.size(), 42u);
  EXPECT_TRUE(ScreenHas(0, "Summary of the sheet layouts")) << "no sheets: the summary comes first";
  EXPECT_FALSE(ScreenHas(0, "Panel 30"));
  EXPECT_NE(LineAt(0, 25).find("Down"), std::string::npos);
  // Of the 42 screens this is number 40, shown after all 40 Downs and before the Up. Number 39
  // follows 39 Downs and must look the same; number 41 follows the Up.
  const std::size_t bottom = terminal.screens.size() - 2;
  EXPECT_NE(LineAt(bottom, 24).find("Panel 30"), std::string::npos) << "the last row at the bottom";
  EXPECT_EQ(terminal.screens[bottom], terminal.screens[bottom - 1]) << "Down stops there";
  EXPECT_EQ(LineAt(bottom + 1, 24).find("Panel 30"), std::string::npos) << "Up moves back a line";
  // One line back puts Panel 29 on row 24, where Panel 30 stood.
  EXPECT_NE(LineAt(bottom + 1, 24).find("Panel 29"), std::string::npos);
}

}  // namespace
}  // namespace pw::screens_test
