/*
 * Drives AtomicOutputFile against real files, a device, a FIFO and child processes, and checks
 * what the folder holds at each stage. Output goes through Create, Write, Complete and Commit, and
 * the target keeps its old bytes until the commit. Each test works in a TempFolder of its own, so
 * a plain folder listing shows whether a temporary file was left behind.
 */
#include "platform/atomic_output_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/safe_write.h"
#include "platform/termination_signals.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;

const std::vector<std::uint8_t> kOld{'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew{'n', 'e', 'w', '!'};

TEST(AtomicOutputFileTest, TheTargetChangesOnlyAtTheCommit) {
  test::TempFolder folder;
  test::WriteBytes("out.txt", kOld);
  AtomicOutputFile file;
  // The name differs from the one on disk only in case; the commit must replace out.txt and not
  // add a second file, which the listing below checks.
  ASSERT_EQ(file.Create("OUT.TXT"), 0);
  ASSERT_EQ(file.Write(kNew), 0);
  ASSERT_EQ(file.Complete(), 0);
  EXPECT_EQ(ReadBytes("out.txt"), kOld);
  ASSERT_EQ(file.Commit(), 0);
  EXPECT_EQ(ReadBytes("out.txt"), kNew);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(file.Write(kNew), kDosFileNotOpen) << "a committed output takes no more";
}

TEST(AtomicOutputFileTest, ADeviceOrAPipeIsWrittenThroughOrRefused) {
  test::TempFolder folder;
  AtomicOutputFile through;
  ASSERT_EQ(through.Create("/dev/null", NonFileTarget::kWrittenThrough), 0);
  ASSERT_EQ(through.Write(kNew), 0);
  EXPECT_EQ(through.Commit(), 0);
  EXPECT_EQ(SafeWriteFile("/dev/null", kNew), kDosAccessDenied) << "a save never replaces a device";
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  AtomicOutputFile no_reader;
  EXPECT_EQ(no_reader.Create("pipe", NonFileTarget::kWrittenThrough), kDosDriveNotReady)
      << "no wait for a reader";
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"pipe"});
}

// The ways a program ends without reaching the commit or the destructor.
TEST(AtomicOutputFileTest, AProgramEndedMeanwhileLeavesNoTemporaryFile) {
  test::TempFolder folder;
  test::WriteBytes("out.txt", kOld);
  for (const bool by_signal : {true, false}) {
    SCOPED_TRACE(by_signal ? "SIGTERM" : "exit()");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      if (!RemoveUnfinishedOutputsOnTermination(&error)) _exit(90);
      static AtomicOutputFile* file = new AtomicOutputFile;  // never destroyed
      if (file->Create("out.txt") != 0 || file->Write(kNew) != 0) _exit(91);
      // The two entries are out.txt and the temporary file. Without this check the test would pass
      // even if there had never been a temporary file to remove.
      if (ListFolder(".").size() != 2) _exit(92);
      if (by_signal) raise(SIGTERM);
      // exit() runs the exit handlers but destroys no heap object held by a pointer, so the
      // removal cannot come from the destructor of file.
      std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (by_signal) {
      ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
      EXPECT_EQ(WTERMSIG(status), SIGTERM);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(ListFolder("."), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(ReadBytes("out.txt"), kOld);
  }
}

}  // namespace
}  // namespace pw
