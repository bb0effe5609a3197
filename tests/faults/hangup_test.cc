// The real program on a pseudo-terminal, ended from outside while the job
// has unsaved changes: the job goes to the emergency file before the
// program ends, and the terminal gets its modes back, whichever way it ends.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "faults/pty_program.h"
#include "program/emergency_save.h"
#include "records/job_file.h"
#include "records/records.h"
#include "support/many_pieces_job.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

class HangupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(test::ProgramPath())) GTEST_SKIP() << "no program built";
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(folder.path() + "/" + name); }

  // The customer's first name line of a job file in the folder.
  std::string CustomerName(const std::string& name) const {
    Session s;
    if (ReadJobFile(folder.path() + "/" + name, s.customer, s.job, s.messages) != 0) return "<unreadable>";
    return std::string(s.customer.Name1());
  }

  // From the menu into the customer screen, a name typed into the first
  // line, and back to the menu with the change kept.
  static void ChangeTheCustomer(test::PtyProgram& program, const std::string& name) {
    program.Type("pc");
    program.Settle();
    program.Type(name);
    program.Type("\x1b");  // done
    program.Settle();
  }

  // Each signal ends the program with the changed customer saved.
  void ExpectSavedAndEndedBy(std::initializer_list<int> signals) {
    for (int signal_number : signals) {
      SCOPED_TRACE(strsignal(signal_number));
      std::filesystem::remove(folder.path() + "/" + std::string(kEmergencyFileName));
      test::PtyProgram program(folder.path());
      ASSERT_TRUE(program.WaitFor("Push Any Key"));
      program.Type(" ");
      ASSERT_TRUE(program.WaitFor("PANELWISE"));
      ChangeTheCustomer(program, "Acme Cabinets");
      program.Signal(signal_number);
      const int status = program.Wait();
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), signal_number);
      EXPECT_FALSE(WCOREDUMP(status));
      EXPECT_EQ(CustomerName(std::string(kEmergencyFileName)), "Acme Cabinets");
      EXPECT_TRUE(program.TerminalRestored());
    }
  }

  test::TempFolder folder;
};

TEST_F(HangupTest, TerminationSavesANewJobInTheCurrentFolder) {
  ExpectSavedAndEndedBy({SIGTERM, SIGHUP, SIGINT});
}

// Every other signal that would end the program by default ends it the same way.
TEST_F(HangupTest, OtherEndingSignalsSaveTheJobToo) {
  ExpectSavedAndEndedBy({SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, SIGPWR, SIGRTMIN});
}

TEST_F(HangupTest, AClosedTerminalSavesBesideTheRetrievedJob) {
  Session saved;
  saved.customer.SetName1("Old Name");
  ASSERT_EQ(WriteJobFile(folder.path() + "/JOB1.usr", saved.customer, saved.job, saved.messages), 0);
  test::PtyProgram program(folder.path());
  ASSERT_TRUE(program.WaitFor("Push Any Key"));
  program.Type(" ");
  ASSERT_TRUE(program.WaitFor("PANELWISE"));
  program.Type("pfr");       // File, Retreive
  program.Type("job1\r");
  ASSERT_TRUE(program.WaitFor("Replace Current Data"));
  program.Type("Y");
  program.Settle();
  program.Type("\x1b\x1b\x1b");
  program.Settle();
  ChangeTheCustomer(program, "New Name");
  program.HangUp();
  const int status = program.Wait();
  ASSERT_NE(status, -1) << "the program did not end when its terminal went away";
  EXPECT_EQ(CustomerName("JOB1.SAV.usr"), "New Name");
  EXPECT_EQ(CustomerName("JOB1.usr"), "Old Name") << "the job file itself is left alone";
}

// Ended in the middle of a layout run: the placement file stays that of the
// run before, and nothing half-written is left.
TEST_F(HangupTest, TerminationDuringARunKeepsThePlacementsOfTheRunBefore) {
  ASSERT_EQ(WriteJobFile(folder.path() + "/MANY.usr", CustomerInfo{}, test::ManySmallPiecesJob(), MessageSet{}), 0);
  const std::string strong = "search = strong\nstrong_seconds = 60\n";
  test::WriteBytes(folder.path() + "/Panelwise.cfg", std::vector<std::uint8_t>(strong.begin(), strong.end()));
  const std::vector<std::uint8_t> last_run = test::RandomBytes(2 * PlacementRecord::kSize, 5);
  test::WriteBytes(folder.path() + "/BF.lbl", last_run);

  test::PtyProgram program(folder.path());
  ASSERT_TRUE(program.WaitFor("Push Any Key"));
  program.Type(" ");
  ASSERT_TRUE(program.WaitFor("PANELWISE"));
  program.Type("pfr");
  program.Type("many\r");
  ASSERT_TRUE(program.WaitFor("Replace Current Data"));
  program.Type("Y");
  program.Settle();
  program.Type("\x1b\x1b\x1b");
  program.Settle();
  program.Type("pss");  // Sheet Layout, Screen Output
  ASSERT_TRUE(program.WaitFor("Strong search"));
  program.Signal(SIGTERM);
  const int status = program.Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(test::ReadBytes(folder.path() + "/BF.lbl"), last_run);
  for (const std::string& name : test::ListFolder(folder.path())) EXPECT_FALSE(name.starts_with(".pwsave-")) << name;
  EXPECT_TRUE(program.TerminalRestored());
}

TEST_F(HangupTest, NothingIsWrittenWithoutUnsavedChanges) {
  test::PtyProgram program(folder.path());
  ASSERT_TRUE(program.WaitFor("Push Any Key"));
  program.Type(" ");
  ASSERT_TRUE(program.WaitFor("PANELWISE"));
  program.Signal(SIGTERM);
  const int status = program.Wait();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_FALSE(Exists(std::string(kEmergencyFileName)));
  EXPECT_TRUE(program.TerminalRestored());
}

}  // namespace
}  // namespace pw
