// Printouts as PDF to a print queue or a file, with the printer's questions.
#include "printouts/pdf_destination.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/seeded_random.h"
#include "printouts/label_printing.h"
#include "printouts/report_printing.h"
#include "records/placement_file.h"
#include "support/fake_print_queues.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::RecordingMessages;
using FakeQueues = test::FakePrintQueues;

TEST(PdfFileNameTest, BesideTheJobNamedAfterIt) {
  // The job file's name wins over the job name, and its extension is dropped in either case.
  EXPECT_EQ(PdfFileName("CABINET.usr", "Two units", PdfPrintout::kReport), "CABINET-report.pdf");
  EXPECT_EQ(PdfFileName("jobs/v1.2/Kitchen.USR", "", PdfPrintout::kLabels), "jobs/v1.2/Kitchen-labels.pdf");
  // The dot belongs to the folder, so it must not be taken for the start of an extension.
  EXPECT_EQ(PdfFileName("jobs.d/plain", "", PdfPrintout::kLabels), "jobs.d/plain-labels.pdf");
  // Without a job file the job name is used, and the run of space, slash and space becomes a
  // single underscore.
  EXPECT_EQ(PdfFileName("", "Kitchen / Smith 2", PdfPrintout::kReport), "Kitchen_Smith_2-report.pdf");
  // Nothing usable remains of this name, so a fixed one steps in and the path cannot lead to the
  // parent folder.
  EXPECT_EQ(PdfFileName("", "../*", PdfPrintout::kReport), "job-report.pdf");
}

// A 48 x 24 stock sheet for one panel: a run of one pattern.
class PdfPrintingTest : public ::testing::Test {
 protected:
  // Two panels of 20 fit along the 48 and two of 10 across the 24, so all three go on one sheet.
  // That is why the tests expect one placement record, and one of the two stock sheets stays
  // unused.
  void SetUp() override {
    JobData& job = session_.job;
    job.SetSheetLength(1, 48);
    job.SetSheetHeight(1, 24);
    job.SetSheetQuantity(1, 2);
    job.SetPieceLength(1, 20);
    job.SetPieceHeight(1, 10);
    job.SetPieceQuantity(1, 3);
    job.SetPieceDescription(1, "Panel");
    session_.customer.SetJobName("Hall");
    session_.JobFileName = "HALL.usr";
    session_.label_setup.SetCurrent(LabelFormat{0, 0, 1, 0, 5, 20});
    OperationParameters& op = session_.operation;
    op.SetPrintCoverReport(true);
    op.SetPrintSummary(true);
    op.SetSizeVariation(1);
    op.SetIterations(1);
    op.SetEfficiencyTarget(90);
  }

  // Each call builds a new destination and paper, while the session, queues and messages carry
  // over, so a test that calls it twice must reset what the first run changed. The queue name is
  // set for PDF files too, which lets a test show that the queue is left alone.
  void RunReport(PrinterKind kind) {
    settings_.kind = kind;
    settings_.queue = "shop laser";
    PdfDestination destination(settings_, queues_, messages_, session_.JobFileName, session_.customer.JobName());
    // The paper prints through the destination, so the destination is declared first and destroyed
    // last.
    PdfReportPaper paper(destination, messages_, Paper::kA4, false, "Hall", false);
    SeededRandom random(7);
    FixedClock clock(DateTime{2026, 3, 4, 3, 14, 5, 9, 0});
    RunPrintedLayout(session_, paper, messages_, PrintedRunPorts{placements_, interaction_, random, clock});
  }

  // Compares whole texts, including leading and trailing spaces; part of a message does not count.
  bool Showed(const std::string& text) const {
    for (const auto& m : messages_.shown)
      if (m.text == text) return true;
    return false;
  }

  // Declared first, so the temporary folder exists before the other members and is removed after
  // them.
  test::TempFolder folder_;
  Session session_;
  PrinterSettings settings_;
  FakeQueues queues_;
  RecordingMessages messages_;
  RecordingPlacements placements_;
  RecordingInteraction interaction_;
};

TEST_F(PdfPrintingTest, TheWholeReportIsOneJobOfTheQueue) {
  RunReport(PrinterKind::kPrintQueue);
  ASSERT_EQ(queues_.jobs.size(), 1u);
  EXPECT_EQ(queues_.jobs[0].queue, "shop laser");
  // The title comes from the customer's job name "Hall", whereas the PDF file is named after the
  // job file "HALL.usr".
  EXPECT_EQ(queues_.jobs[0].title, "Hall report");
  EXPECT_EQ(queues_.jobs[0].document.substr(0, 5), "%PDF-");
  // One run asks about the queue exactly twice, so an added or dropped check shows here.
  EXPECT_EQ(queues_.asked, (std::vector<std::string>{"shop laser", "shop laser"}));
  EXPECT_EQ(placements_.records.size(), 1u);
  EXPECT_TRUE(Showed("   Printing Report   "));
  EXPECT_FALSE(std::filesystem::exists("HALL-report.pdf"));
}

// A queue that takes no jobs is a printer that is not ready: No gives the
// run up before anything is laid out.
TEST_F(PdfPrintingTest, AQueueNotAcceptingGetsThePrinterQuestion) {
  queues_.accepting = false;
  messages_.answers = {'N'};
  RunReport(PrinterKind::kPrintQueue);
  EXPECT_TRUE(Showed("Printer Not Ready, Continue Printing? "));
  EXPECT_TRUE(queues_.jobs.empty());
  EXPECT_TRUE(placements_.records.empty());
  // The stock is still 2: a run given up at the question has used no sheet.
  EXPECT_EQ(session_.job.SheetQuantity(1), 2);
}

// The run has used the stock by the time the queue refuses the report: the
// printer notice, and the report kept beside the job.
TEST_F(PdfPrintingTest, AQueueRefusingTheReportGetsTheNoticeAndTheReportIsKept) {
  // The queue still accepts jobs, so the run passes the printer question and fails only when the
  // report is handed over.
  queues_.refuse = true;
  RunReport(PrinterKind::kPrintQueue);
  // The notice ends in mid-word; as whole texts are compared, that cut is part of the expectation.
  EXPECT_TRUE(Showed("Printing stopped, the printer took no more text: lp: The printer o"));
  EXPECT_TRUE(Showed("The report is in HALL-report.pdf"));
  const auto kept = test::ReadBytes(folder_.path() + "/HALL-report.pdf");
  EXPECT_EQ(std::string(kept.begin(), kept.begin() + 5), "%PDF-");
}

TEST_F(PdfPrintingTest, AFileIsReplacedOnlyAfterTheQuestion) {
  // No file exists yet, so this first run must write without asking.
  RunReport(PrinterKind::kPdfFile);
  EXPECT_TRUE(Showed("The report is in HALL-report.pdf"));
  EXPECT_FALSE(Showed("File Exists.  Over write existing file?"));
  const auto first = test::ReadBytes(folder_.path() + "/HALL-report.pdf");
  ASSERT_GT(first.size(), 1000u);

  // No: nothing is laid out, the file stays.
  test::WriteBytes(folder_.path() + "/HALL-report.pdf", {'k', 'e', 'p', 't'});
  // The first run used up stock. It is put back so that the later run has its sheets, and the
  // records are cleared so that only new ones count.
  session_.job.SetSheetQuantity(1, 2);
  placements_.records.clear();
  messages_.shown.clear();
  messages_.answers = {'N'};
  RunReport(PrinterKind::kPdfFile);
  EXPECT_TRUE(Showed("File Exists.  Over write existing file?"));
  EXPECT_TRUE(placements_.records.empty());
  // Comparing all four bytes shows that the file was neither replaced nor emptied before the
  // answer.
  EXPECT_EQ(test::ReadBytes(folder_.path() + "/HALL-report.pdf"), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));

  messages_.answers = {'Y'};
  RunReport(PrinterKind::kPdfFile);
  // The refused run added no record, so this single one comes from the run answered with Y.
  EXPECT_EQ(placements_.records.size(), 1u);
  EXPECT_GT(test::ReadBytes(folder_.path() + "/HALL-report.pdf").size(), 1000u);
  EXPECT_TRUE(queues_.jobs.empty());
}

// Labels keep their questions and go to the queue as one job.
TEST_F(PdfPrintingTest, LabelsAreOneJobAfterTheLabelQuestions) {
  // This run only supplies the placements. It prints to a file so that the queue is still empty
  // when the labels are counted.
  RunReport(PrinterKind::kPdfFile);
  PlacementFileWriter file;
  ASSERT_EQ(file.Create(), 0);
  for (const PlacementRecord& r : placements_.records) ASSERT_EQ(file.Append(r), 0);
  // The recorded placements exist only in memory; they are written out and the file closed before
  // the labels are printed from it.
  ASSERT_EQ(file.Close(), 0);
  settings_.kind = PrinterKind::kPrintQueue;
  PdfDestination destination(settings_, queues_, messages_, session_.JobFileName, session_.customer.JobName());
  std::string problem;
  const LabelSheet sheet = *LabelSheetNamed("a4-3x8", problem);
  test::NullLabelScreen screen;
  session_.LabelFirstSheet = 1;
  // The range may reach far beyond the single sheet of this job.
  session_.LabelLastSheet = 999;
  messages_.shown.clear();
  messages_.answers = {'Y'};
  PrintLabels(session_, destination, sheet, messages_, screen);
  EXPECT_TRUE(Showed("Ready to print labels.  Continue? "));
  EXPECT_TRUE(Showed("Is the printer positioned at the first label. "));
  ASSERT_EQ(queues_.jobs.size(), 1u);
  EXPECT_EQ(queues_.jobs[0].title, "Hall labels");

  // N to the first question prints nothing.
  messages_.answers = {'N'};
  PrintLabels(session_, destination, sheet, messages_, screen);
  // The list was not cleared, so a count of 1 means that the second call added nothing.
  EXPECT_EQ(queues_.jobs.size(), 1u);
}

}  // namespace
}  // namespace pw
