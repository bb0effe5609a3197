/*
 * Runs PrintLabels against a fake printer, scripted answers and a captured screen, using a
 * placement file written by the fixture. Layout gives sheet s exactly s pieces of size s, so the
 * sheet numbers read back from the labels show both which sheets were printed and whether a label
 * was lost. Print sets the range and answers before the call; the printer and message records pile
 * up between calls until a test clears them.
 */
#include "printouts/label_printing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "printing/page_test_util.h"
#include "support/fake_printer.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::RecordingMessages;

class ScreenLines : public LabelScreen {
 public:
  void ClearScreen() override { ++clears; }
  void WriteLine(std::string_view text) override { lines.emplace_back(text); }
  int clears = 0;
  std::vector<std::string> lines;
};

// A job laid out on `sheets` sheets; sheet s holds s pieces of size s.
class LabelPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_.customer.SetJobName("Job");
    session_.company.SetName1("Shop");
    session_.label_setup.SetCurrent(LabelFormat{0, 0, 1, 0, 5, 20});
    for (int i = 1; i <= 9; ++i) session_.job.SetPieceDescription(i, "Size " + std::to_string(i));
  }
  void Layout(int sheets) {
    PlacementFileWriter file;
    ASSERT_EQ(file.Create(), 0);
    for (int s = 1; s <= sheets; ++s) {
      // A fresh record per sheet keeps pieces of the previous sheet out. On sheet 2, piece 2 spans
      // x from 15 to 20.
      PlacementRecord r;
      for (int n = 1; n <= s; ++n) {
        r.SetPieceNo(n, static_cast<std::int16_t>(s));
        r.SetRightX(n, 10.0 * n);
        r.SetLeftX(n, 10.0 * n - 5);
        r.SetTopY(n, 2);
      }
      ASSERT_EQ(file.Append(r), 0);
    }
    ASSERT_EQ(file.Close(), 0);
  }
  // The sheet number of every label printed, in order.
  std::vector<int> SheetsOnLabels() {
    std::vector<int> sheets;
    for (const std::string& line : PrintedLines(printer_.received)) {
      // The prefix is 13 characters long, so the number starts at offset 13; stoi skips blanks in
      // front of it.
      if (line.rfind("Sheet Number ", 0) == 0) sheets.push_back(std::stoi(line.substr(13)));
    }
    return sheets;
  }
  void Print(int first, int last) {
    // Both ends are set again before a run because a run can rewrite the last one: 999 becomes 3
    // on three sheets.
    session_.LabelFirstSheet = static_cast<std::int16_t>(first);
    session_.LabelLastSheet = static_cast<std::int16_t>(last);
    // In order: Y to go on, 0 for the notice about the paper, which takes an answer as well, and
    // spare Ys for printer questions.
    messages_.answers = {'Y', 0, 'Y', 'Y', 'Y'};
    PrintLabels(session_, printer_, messages_, screen_);
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    for (const auto& m : messages_.shown) {
      // The question about the paper position has this kind too, so a trouble-free run already
      // yields one notice.
      if (m.kind == MessageKind::kErrorNotice) texts.push_back(m.text);
    }
    return texts;
  }

  test::TempFolder folder_;
  Session session_;
  FakePrinter printer_;
  RecordingMessages messages_;
  ScreenLines screen_;
};

TEST_F(LabelPrintingTest, AllLabelsAskFirstThenPrintEverySheet) {
  Layout(3);
  Print(1, 999);
  ASSERT_GE(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0],
            (RecordingMessages::Shown{MessageKind::kYesNo, "Ready to print labels.  Continue? "}));
  EXPECT_EQ(messages_.shown[1], (RecordingMessages::Shown{MessageKind::kErrorNotice,
                                                          "Is the printer positioned at the first label. "}));
  // 1 + 2 + 3 labels, in sheet order.
  EXPECT_EQ(SheetsOnLabels(), (std::vector<int>{1, 2, 2, 3, 3, 3}));
  EXPECT_EQ(screen_.lines, (std::vector<std::string>{"Printing Labels for Sheet Layout #  1",
                                                     "Printing Labels for Sheet Layout #  2",
                                                     "Printing Labels for Sheet Layout #  3"}));
  EXPECT_EQ(session_.LabelLastSheet, 3);
}

TEST_F(LabelPrintingTest, RangesAsTheMenuSetsThem) {
  struct Case {
    int first, last;
    std::vector<int> sheets;
    bool invalid_notice;
  };
  const Case cases[] = {
      {2, 2, {2, 2}, false},           // one sheet
      {2, 999, {2, 2, 3, 3, 3}, false},  // from a sheet to the end
      {3, 3, {3, 3, 3}, false},
      {5, 5, {3, 3, 3}, true},  // past the end: the last sheet, with a notice
      {6, 999, {}, false},      // start past the end: nothing, silently
  };
  Layout(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Output and messages accumulate, so without clearing a case would see the labels of the one
    // before.
    printer_.received.clear();
    messages_.shown.clear();
    Print(c.first, c.last);
    EXPECT_EQ(SheetsOnLabels(), c.sheets);
    const auto notices = Notices();
    const bool invalid = std::find(notices.begin(), notices.end(),
                                   "Invalid number. The last sheet will be printed.") != notices.end();
    EXPECT_EQ(invalid, c.invalid_notice);
  }
  // The last case started at 6, past the end; the start is left as it was set, unlike the end of
  // the range.
  EXPECT_EQ(session_.LabelFirstSheet, 6);
}

TEST_F(LabelPrintingTest, NoPlacementFileOrAnEmptyOneSaysSoAndPrintsNothing) {
  Print(1, 999);
  EXPECT_EQ(Notices(), (std::vector<std::string>{std::string(kNoSheetLayoutsText)}));
  // A file without records now exists, and it has to give the same notice as no file.
  Layout(0);
  messages_.shown.clear();
  Print(1, 999);
  EXPECT_EQ(Notices(), (std::vector<std::string>{std::string(kNoSheetLayoutsText)}));
  EXPECT_EQ(printer_.sends, 0);
  EXPECT_EQ(printer_.status_requests, 0);
}

TEST_F(LabelPrintingTest, DecliningOrAPrinterLeftOffPrintsNothing) {
  Layout(2);
  session_.LabelLastSheet = 999;
  messages_.answers = {'N'};
  PrintLabels(session_, printer_, messages_, screen_);
  // After N the paper question is not reached.
  EXPECT_EQ(messages_.shown.size(), 1u);

  // Set beforehand so that the false checked below is the run's own doing.
  session_.PrintToPrinter = true;
  printer_.statuses = {kPrinterOutOfPaper};
  messages_.answers = {'Y', 0, 'N'};
  PrintLabels(session_, printer_, messages_, screen_);
  EXPECT_EQ(messages_.shown.back().text, "Printer Not Ready, Continue Printing? ");
  EXPECT_FALSE(session_.PrintToPrinter);
  EXPECT_EQ(printer_.sends, 0);
}

TEST_F(LabelPrintingTest, PrinterFailureMidwayStopsWithANotice) {
  Layout(3);
  // Thirty bytes run out during the first sheet's label, so the second sheet is not announced on
  // the screen.
  printer_.accept_limit = 30;
  Print(1, 999);
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 2u);  // the paper question and one printer notice
  EXPECT_EQ(notices.back().rfind("Printing stopped", 0), 0u) << notices.back();
  EXPECT_EQ(screen_.lines.size(), 1u);
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{30}));
}

// Each label run is a printout of its own, so a print queue has it as a job
// when it is over; when the printer finds at the end that not all of it was
// taken, that is reported and the run is not taken for done.
TEST_F(LabelPrintingTest, EachLabelRunEndsItsPrintout) {
  Layout(3);
  Print(1, 999);
  const std::size_t first_run = printer_.received.size();
  Print(2, 2);
  // Ends are recorded as running byte totals, so the second is the size of both runs together.
  EXPECT_EQ(printer_.printout_ends, (std::vector<std::size_t>{first_run, printer_.received.size()}));
  EXPECT_EQ(Notices().size(), 2u);  // the paper questions only

  messages_.shown.clear();
  // The text itself is taken here; the refusal comes when the printout is ended.
  printer_.end_accepted = false;
  Print(3, 3);
  const auto notices = Notices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices.back(), "Printing stopped, the printer took no more text: paper jam");
  EXPECT_EQ(printer_.printout_ends.size(), 3u);

  // A printer left off at the question is let go as well.
  printer_.statuses = {kPrinterOutOfPaper};
  session_.LabelFirstSheet = 1;
  session_.LabelLastSheet = 1;
  messages_.answers = {'Y', 0, 'N'};
  PrintLabels(session_, printer_, messages_, screen_);
  EXPECT_EQ(printer_.printout_ends.size(), 4u);
}

TEST_F(LabelPrintingTest, UnsetLabelFormatIsReportedNotPrinted) {
  Layout(1);
  session_.label_setup.Clear();
  Print(1, 999);
  // The paper question is the first notice; the missing format is reported after it, before a byte
  // is sent.
  ASSERT_EQ(Notices().size(), 2u);
  EXPECT_EQ(Notices()[1], kLabelFormatNotSetUpText);
  EXPECT_EQ(printer_.sends, 0);
}

}  // namespace
}  // namespace pw
