// The real program on a pseudo-terminal, ended from outside while the job
// has unsaved changes: the job goes to the emergency file before the
// program ends, and the terminal gets its modes back, whichever way it ends.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "faults/pty_program.h"
#include "program/emergency_save.h"
#include "records/job_file.h"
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

  test::TempFolder folder;
};

TEST_F(HangupTest, TerminationSavesANewJobInTheCurrentFolder) {
  for (int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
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
    EXPECT_EQ(CustomerName(std::string(kEmergencyFileName)), "Acme Cabinets");
    EXPECT_TRUE(program.TerminalRestored());
  }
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
