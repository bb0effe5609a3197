// Faults while writing, through the job commands and the printing of the
// real menu on a headless terminal: a full disk, the current folder removed
// under the program, a printer that goes away in the middle of a report.
// Each time the user is told why, the file on disk stays whole, the job in
// memory stays, and the program goes on.

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dos_error.h"
#include "platform/file_calls.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "program/job_commands.h"
#include "program/menu_actions.h"
#include "program/menu_loop.h"
#include "program/screen_ports.h"
#include "records/settings_files.h"
#include "support/door_sheets_job.h"
#include "support/fake_printer.h"
#include "support/file_faults.h"
#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/toolkit_messages.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

// Four sheets of one 40 x 40 door each, printed with cover and summary.
void DoorJob(Session& s) {
  s.customer.SetName1("Alder Kitchens");
  s.customer.SetJobName("Doors");
  test::FourDoorSheetsJob(s);
  s.CustomerChanged = true;
}

class WriteFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&terminal);
    DoorJob(session);
  }

  void SaveOldJob(const std::string& name) {
    Session old;
    old.customer.SetName1("The old job");
    ASSERT_EQ(WriteJobFile(name, old.customer, old.job, old.messages), 0);
    old_bytes = ReadBytes(name);
  }

  void ExpectJobKept(const Session& before) const {
    EXPECT_EQ(session.customer.Bytes(), before.customer.Bytes());
    EXPECT_EQ(session.job.Bytes(), before.job.Bytes());
    EXPECT_EQ(session.messages.Bytes(), before.messages.Bytes());
    EXPECT_TRUE(session.CustomerChanged) << "the exit check must still warn";
  }

  test::TempFolder folder;
  test::SnapshotTerminal terminal;
  Session session;
  std::vector<std::uint8_t> old_bytes;
};

TEST_F(WriteFaultsTest, AFullDiskKeepsTheOldFileAndTheJob) {
  SaveOldJob("JOB1.usr");
  // The child may write files of at most 1000 bytes: the job's 2603 fail.
  const int outcome = test::RunWithFileSizeLimit(1000, [&] {
    const Session before = session;
    terminal.PushKeys("job1\rY");
    terminal.PushKeys("\x1b");  // the error notice
    const bool saved = SaveJob(session);
    int faults = 0;
    if (saved) faults |= 1;
    if (!terminal.Showed(DosErrorText(kDosWriteError))) faults |= 2;
    if (ReadBytes("JOB1.usr") != old_bytes) faults |= 4;
    if (session.customer.Bytes() != before.customer.Bytes() || !session.CustomerChanged) faults |= 8;
    if (test::ListFolder(folder.path()) != std::vector<std::string>{"JOB1.usr"}) faults |= 16;  // no half file
    // The program goes on: the next command works (a small settings file fits).
    if (SaveCompanyInfo(session.company, "CO.set") != 0) faults |= 32;
    return faults;
  });
  EXPECT_EQ(outcome, 0) << "1 saved, 2 no text, 4 old file changed, 8 job lost, 16 leftovers, 32 stuck";
  EXPECT_EQ(ReadBytes(folder.path() + "/JOB1.usr"), old_bytes);
}

TEST_F(WriteFaultsTest, ACurrentFolderRemovedIsRefusedAndASaveElsewhereWorks) {
  fs::create_directory("jobs");
  fs::current_path("jobs");
  fs::remove(folder.path() + "/jobs");
  const Session before = session;
  terminal.PushKeys("job1\r");
  terminal.PushKeys("\x1b");  // the notice
  terminal.PushKeys("\x1b");  // the prompt asked again
  EXPECT_FALSE(SaveJob(session));
  EXPECT_TRUE(terminal.Showed("Illegal filename!"));
  ExpectJobKept(before);

  terminal.PushKeys(folder.path() + "/job2\r");
  EXPECT_TRUE(SaveJob(session));
  fs::current_path(folder.path());
  Session back;
  ASSERT_EQ(ReadJobFile("JOB2.usr", back.customer, back.job, back.messages), 0);
  EXPECT_EQ(back.job.Bytes(), session.job.Bytes());
}

// The system calls with the folder `doomed` removed just before the save's
// file is created in it (after the prompt has found the name usable).
FileCalls RemovingFolderBeforeTheSave(std::string doomed) {
  FileCalls calls = FileCalls::System();
  calls.open = [doomed](const char* path, int flags, mode_t mode) {
    const bool probe = (flags & O_NONBLOCK) != 0;
    if ((flags & O_CREAT) != 0 && !probe) fs::remove_all(doomed);
    return ::open(path, flags, mode);
  };
  return calls;
}

TEST_F(WriteFaultsTest, AFolderRemovedWhileSavingGivesTheDosTextAndKeepsTheJob) {
  fs::create_directory("jobs");
  terminal.PushKeys("jobs/job1\r");
  ASSERT_TRUE(SaveJob(session));
  session.customer.SetName1("Changed since");
  session.CustomerChanged = true;
  const Session before = session;
  terminal.PushKeys("jobs/job1\r");
  terminal.PushKeys("Y");     // over write
  terminal.PushKeys("\x1b");  // the error notice
  {
    ScopedFileCalls vanishing(RemovingFolderBeforeTheSave(folder.path() + "/jobs"));
    EXPECT_FALSE(SaveJob(session));
  }
  EXPECT_TRUE(terminal.Showed(DosErrorText(kDosPathNotFound)));
  ExpectJobKept(before);
  EXPECT_EQ(test::ListFolder(folder.path()), std::vector<std::string>{}) << "nothing written anywhere else";
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

// A save writes the job file and its label file as one: when the label file
// does not fit, or is in place when the job file cannot be, both are left
// as they were, the user is told, and the job stays unsaved.
TEST_F(WriteFaultsTest, AJobAndItsLabelFileAreSavedTogetherOrNotAtAll) {
  const struct {
    const char* name;
    rlim_t file_size_limit;
    std::function<FileCalls()> calls;
    int code;
  } cases[] = {
      // Files of at most 10000 bytes: the job's 2603 fit, its four sheets do not.
      {"the label file does not fit", 10000, FileCalls::System, kDosWriteError},
      {"the job file cannot be put in place", RLIM_INFINITY,
       [] { return test::WithFailingRenameOnto(".usr", EACCES); }, kDosAccessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveOldJob("JOB1.usr");
    const std::vector<std::uint8_t> old_labels = test::RandomBytes(PlacementRecord::kSize, 5);
    test::WriteBytes("JOB1.LbL", old_labels);
    test::WriteBytes(std::string(kPlacementFileName),
                     test::RandomBytes(4 * PlacementRecord::kSize, 6));
    session.PlacementsLaidOutFor = session.job;  // the placements of this job's run
    const int outcome = test::RunWithFileSizeLimit(c.file_size_limit, [&] {
      terminal.PushKeys("job1\rY");
      terminal.PushKeys("\x1b");  // the error notice
      bool saved = false;
      {
        ScopedFileCalls injected(c.calls());
        saved = SaveJob(session);
      }
      int faults = 0;
      if (saved) faults |= 1;
      if (!terminal.Showed(DosErrorText(c.code))) faults |= 2;
      if (ReadBytes("JOB1.usr") != old_bytes) faults |= 4;
      if (ReadBytes("JOB1.LbL") != old_labels) faults |= 8;
      if (!session.CustomerChanged) faults |= 16;
      if (test::ListFolder(folder.path()) !=
          std::vector<std::string>{"BF.lbl", "JOB1.LbL", "JOB1.usr"}) {
        faults |= 32;
      }
      return faults;
    });
    EXPECT_EQ(outcome, 0) << "1 saved, 2 no text, 4 job file replaced, 8 label file replaced, "
                             "16 counts as saved, 32 leftovers";
  }
}

class PrinterFaultsTest : public WriteFaultsTest {
 protected:
  void SetUp() override {
    WriteFaultsTest::SetUp();
    session.CustomerChanged = false;  // so the exit asks nothing
  }

  // Runs the main menu: `keys` after it opens, then out through Exit.
  void RunMenu(const std::string& keys) {
    terminal.PushKeys(keys);
    for (int i = 0; i < 3; ++i) terminal.PushKeys("\x1b");
    terminal.PushKeys("e");
    terminal.PushKeys("e");
    RunMainMenuLoop(session, BuildMenuDispatch(services));
  }

  FakePrinter printer;
  ToolkitMessages messages;
  ScreenLayoutInteraction interaction;
  ScreenLabelProgress label_screen;
  FixedClock clock{DateTime{2026, 12, 22, 2, 9, 30, 0, 0}};
  ProgramServices services{printer, messages, interaction, label_screen, clock};
};

TEST_F(PrinterFaultsTest, APrinterGoneInTheMiddleOfTheReportIsReportedAndTheMenuGoesOn) {
  printer.accept_limit = 1500;  // the cover pages take more
  terminal.PushKeys("psp");
  terminal.PushKeys("\x1b\x1b\x1b");  // the notices
  RunMenu("");
  EXPECT_TRUE(terminal.Showed("Printing stopped, the printer took no more text: paper jam"));
  EXPECT_EQ(printer.received.size(), 1500u);
  EXPECT_EQ(session.customer.JobName(), "Doors");
  EXPECT_EQ(terminal.PendingEvents(), 0u) << "the menu went on to the exit";
}

TEST_F(PrinterFaultsTest, APrinterNotReadyAsksAndNoMeansNoPrintout) {
  printer.statuses = {kPrinterOutOfPaper, kPrinterOutOfPaper, kPrinterOutOfPaper, kPrinterOutOfPaper};
  terminal.PushKeys("psp");
  terminal.PushKeys("NNNN");
  RunMenu("");
  EXPECT_TRUE(terminal.Showed("(Y/N)"));
  EXPECT_TRUE(printer.received.empty());
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(PrinterFaultsTest, LabelsStopWhenThePrinterGoesAwayAndThePlacementsStay) {
  {
    PlacementFileWriter writer;
    ASSERT_EQ(writer.Create(), 0);
    PlacementRecord record;
    record.SetPieceNo(1, 1);
    record.SetRightX(1, 40);
    record.SetTopY(1, 40);
    for (int n = 0; n < 4; ++n) ASSERT_EQ(writer.Append(record), 0);
    ASSERT_EQ(writer.Close(), 0);
  }
  session.PlacementsLaidOutFor = session.job;  // as a run leaves them
  const std::vector<std::uint8_t> placements = ReadBytes(std::string(kPlacementFileName));
  printer.accept_limit = 200;
  terminal.PushKeys("pla");  // Label Printing, All Labels
  terminal.PushKeys("Y");    // ready to print
  terminal.PushKeys("\x1b");  // positioned at the first label
  terminal.PushKeys("\x1b");  // the printer stopped
  RunMenu("");
  EXPECT_TRUE(terminal.Showed("Printing stopped"));
  EXPECT_EQ(ReadBytes(std::string(kPlacementFileName)), placements);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

}  // namespace
}  // namespace pw
