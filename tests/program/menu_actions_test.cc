// The main menu's layout and label items, driven through the menu with the
// keys a user types; printer, notices and progress lines are fakes.

#include "program/menu_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/placement_file.h"
#include "program/main_menu.h"
#include "support/door_sheets_job.h"
#include "support/fake_print_queues.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/entry/field_context.h"

namespace pw::testing {
namespace {

using test::RecordingMessages;

constexpr KeyPress kEnter{13, 0}, kEsc{27, 0};

class RecordingLabelScreen final : public LabelScreen {
 public:
  void ClearScreen() override { lines.clear(); }
  void WriteLine(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// The four door sheets, as a cabinet job.
void FourSheetJob(Session& s) {
  s.customer.SetJobName("Cabinet");
  test::FourDoorSheetsJob(s);
}

class MenuActionsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    FourSheetJob(session);
  }

  // Runs the menu loop: `keys` after the first menu opens, then home to the
  // bar and out through Exit.
  void Run(std::string_view keys_typed) {
    term.PushKeys(keys_typed);
    for (int i = 0; i < 3; ++i) term.PushKey(kEsc);
    term.PushKeys("ee");
    RunMainMenuLoop(session, BuildMenuDispatch(services));
    EXPECT_EQ(term.PendingEvents(), 0u) << "every key was read";
  }

  // Label lines 4 of what the printer was sent: "Sheet Number" and the sheet.
  std::vector<std::string> LabelSheetLines() const {
    std::vector<std::string> found;
    std::size_t at = 0;
    while ((at = printer.received.find("Sheet Number ", at)) != std::string::npos) {
      found.push_back(printer.received.substr(at, 16));
      at += 16;
    }
    return found;
  }

  test::TempFolder folder;
  Session session;
  FakePrinter printer;
  RecordingMessages messages;
  RecordingInteraction interaction;
  RecordingLabelScreen label_screen;
  FixedClock clock{DateTime{2026, 12, 22, 2, 9, 30, 0, 0}};
  test::FakePrintQueues queues;
  ProgramServices services{printer, messages, interaction, label_screen, clock, &queues};
};

// Items are wired by name: a name that matched nothing would leave its
// command dead and run something on a title instead.
TEST_F(MenuActionsTest, EveryCommandItemRunsSomethingAndNoTitleDoes) {
  const MenuDispatch dispatch = BuildMenuDispatch(services);
  const auto& captions = MainMenuCaptions();
  EXPECT_FALSE(dispatch[0]);
  for (int item = 1; item <= kMainMenuItems; ++item) {
    const bool opens_a_list =
        item < kMainMenuItems && captions[item][0] > captions[item - 1][0];
    const bool command = !opens_a_list && item != kMainMenuExitItem;
    EXPECT_EQ(static_cast<bool>(dispatch[item]), command) << captions[item - 1].substr(1);
  }
}

TEST_F(MenuActionsTest, ScreenOutputPrintsNothingAndRecordsEverySheet) {
  Run("pss");
  EXPECT_TRUE(printer.received.empty());
  EXPECT_FALSE(session.PrintToPrinter);
  EXPECT_EQ(CountPlacementRecords(), 4);
  EXPECT_EQ(session.job.SheetQuantity(1), 6) << "the run takes its sheets from stock";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MenuActionsTest, PrinterOutputPrintsCoverSheetPagesAndSummary) {
  Run("psp");
  EXPECT_NE(printer.received.find("Cabinet"), std::string::npos) << "cover page";
  const std::size_t pattern = printer.received.find("There are  4 sheets of this cutting pattern");
  const std::size_t summary = printer.received.find("Summary Page");
  EXPECT_NE(pattern, std::string::npos) << printer.received;
  EXPECT_NE(summary, std::string::npos);
  EXPECT_LT(printer.received.find("Cabinet"), pattern);
  EXPECT_LT(pattern, summary);
  EXPECT_EQ(CountPlacementRecords(), 4);
  EXPECT_EQ(printer.status_requests, 2) << "before the cover and before the run";
}

TEST_F(MenuActionsTest, PrinterNotReadyAnsweredNoPrintsAndLaysOutNothing) {
  printer.statuses = {kPrinterTimeOut, kPrinterTimeOut};
  messages.answers = {'N'};
  Run("psp");
  ASSERT_EQ(messages.shown.size(), 1u) << "one No is enough";
  EXPECT_EQ(messages.shown[0].text, "Printer Not Ready, Continue Printing? ");
  EXPECT_EQ(messages.shown[0].kind, MessageKind::kYesNo);
  EXPECT_TRUE(printer.received.empty());
  EXPECT_FALSE(session.PrintToPrinter);
  EXPECT_EQ(CountPlacementRecords(), 0) << "no placement file: the layout did not run";
  EXPECT_EQ(session.job.SheetQuantity(1), 10);
}

TEST_F(MenuActionsTest, LabelItemsPrintTheChosenSheets) {
  struct Case {
    const char* keys;
    std::vector<std::string> sheets;
    int first, last;
  };
  const std::vector<Case> cases = {
      {"pla", {"Sheet Number   1", "Sheet Number   2", "Sheet Number   3", "Sheet Number   4"}, 1, 4},
      {"plpp3\r", {"Sheet Number   3"}, 3, 3},
      {"plpl3\r", {"Sheet Number   3", "Sheet Number   4"}, 3, 4},
      {"plpp\x1b", {"Sheet Number   1"}, 1, 1},  // Esc keeps the first sheet
  };
  Run("pss");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    printer.received.clear();
    session.LabelFirstSheet = 1;
    session.MenuChoice = 1;
    messages.answers = {'Y', 0};  // ready to print; positioned (Esc)
    Run(c.keys);
    EXPECT_EQ(LabelSheetLines(), c.sheets);
    EXPECT_EQ(session.LabelFirstSheet, c.first);
    EXPECT_EQ(session.LabelLastSheet, c.last);
  }
}

// With the printer setting at a print queue, the report and the labels go
// there as PDF, one job each, and LPT1 gets nothing.
TEST_F(MenuActionsTest, ThePrinterSettingSendsTheReportAndLabelsToTheQueue) {
  session.settings.SetText("printer", "queue");
  session.settings.SetText("print_queue", "office");
  Run("psp");
  ASSERT_EQ(queues.jobs.size(), 1u);
  EXPECT_EQ(queues.jobs[0].queue, "office");
  EXPECT_EQ(queues.jobs[0].title, "Cabinet report");
  EXPECT_EQ(queues.jobs[0].document.substr(0, 5), "%PDF-");
  EXPECT_EQ(CountPlacementRecords(), 4);
  session.MenuChoice = 1;
  messages.answers = {'Y', 0};
  Run("pla");
  ASSERT_EQ(queues.jobs.size(), 2u);
  EXPECT_EQ(queues.jobs[1].title, "Cabinet labels");
  EXPECT_TRUE(printer.received.empty());
  EXPECT_EQ(printer.status_requests, 0);

  // A label sheet the program does not know: a notice, no job.
  session.settings.SetText("label_sheet", "a4-9x9");
  session.MenuChoice = 1;
  Run("pla");
  EXPECT_EQ(queues.jobs.size(), 2u);
  EXPECT_EQ(messages.shown.back().text, kLabelSheetUnknownText);
}

TEST_F(MenuActionsTest, StartingPageTakesOnlyOneToAHundred) {
  Run("pss");
  session.MenuChoice = 1;
  messages.answers = {'Y', 0};
  // 0 is refused (a notice, then the field again), 12 taken; sheet 12 is past
  // the four sheets, so label printing prints the last one.
  Run("plpp0\r\b12\r");
  EXPECT_EQ(LabelSheetLines(), std::vector<std::string>{"Sheet Number   4"});
  bool prompt_in_place = false;  // the box's corner at row 10, column 10, its title beside
  for (std::size_t n = 0; n < term.InputWaits(); ++n) {
    const std::string line = term.LineAtWait(n, 10);
    prompt_in_place |= line.substr(9, 15) == "\xDA Starting Page";
  }
  EXPECT_TRUE(prompt_in_place);
}

TEST_F(MenuActionsTest, APlacementFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory(kPlacementFileName);
  term.PushKeys("pss");
  term.PushKey(kEsc);  // the notice
  Run("");
  bool reported = false;
  for (std::size_t n = 0; n < term.InputWaits(); ++n) {
    reported |= term.LineAtWait(n, 12).find("Press ESC") != std::string::npos;
  }
  EXPECT_TRUE(reported);
  EXPECT_EQ(session.job.SheetQuantity(1), 6) << "the run itself went ahead";
}

TEST_F(MenuActionsTest, FileItemsImportAndExportCutLists) {
  test::WriteBytes("parts.csv", {'L', 'e', 'n', 'g', 't', 'h', ',', 'W', 'i', 'd', 't', 'h', '\n',
                                 '7', '2', '0', ',', '5', '6', '0', '\n'});
  term.PushKeys("pfiparts\r");  // Import Cut List by its hot letter
  for (int i = 0; i < 3; ++i) term.PushKey(kEsc);  // back to the bar
  term.PushKeys("pf");
  for (int i = 0; i < 4; ++i) term.PushKey({0, 80});  // down to Export Cut List
  term.PushKeys("\rout\r");
  for (int i = 0; i < 3; ++i) term.PushKey(kEsc);
  term.PushKeys("een");  // Exit; the part sizes are not saved: leave anyway
  RunMainMenuLoop(session, BuildMenuDispatch(services));
  EXPECT_EQ(term.PendingEvents(), 0u);
  EXPECT_EQ(session.job.PieceLength(1), 720);
  EXPECT_EQ(session.job.PieceQuantity(1), 1);
  EXPECT_EQ(session.job.PieceQuantity(2), 0) << "the four door sizes are replaced";
  EXPECT_TRUE(session.PartSizesUnsaved());
  EXPECT_TRUE(std::filesystem::exists("OUT.CSV"));
}

TEST_F(MenuActionsTest, PauseAfterSheetWaitsOnceAPattern) {
  session.operation.SetPauseAfterSheet(true);
  session.job.SetPieceQuantity(2, 1);  // a second pattern
  session.job.SetPieceLength(2, 30);
  session.job.SetPieceHeight(2, 10);
  Run("pss");
  EXPECT_EQ(interaction.waits, 2);
}

}  // namespace
}  // namespace pw::testing
