// The batch tool as a script runs it, ended from outside or held to a
// file-size limit: the placement file and the report are those of the last
// run that ended, whole, never a torn or empty one; a limit is a write
// error with its message; a report to standard output stays a stream.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "records/job_file.h"
#include "records/records.h"
#include "support/many_pieces_job.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ReadBytes;

std::string BatchPath() { return std::string(PANELWISE_BUILD_DIR) + "/panelwise-batch"; }

struct Launch {
  std::vector<std::string> args;
  rlim_t file_size_limit = RLIM_INFINITY;
  std::string out = "out.txt";  // standard output, appended to
  int kill_signal = 0;
  useconds_t kill_after_us = 0;
};

// Runs the batch tool in the current folder; its wait status. Standard
// error goes to err.txt.
int RunBatch(const Launch& launch) {
  const std::string program = BatchPath();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(launch.out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(96);
    dup2(out, 1);
    dup2(err, 2);
    const rlimit limit{launch.file_size_limit, launch.file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(97);
    execv(program.c_str(), argv.data());
    _exit(98);
  }
  if (launch.kill_signal != 0) {
    usleep(launch.kill_after_us);
    kill(child, launch.kill_signal);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

std::string Text(const std::string& name) {
  const auto bytes = ReadBytes(name);
  return std::string(bytes.begin(), bytes.end());
}

bool TemporaryLeft() {
  for (const std::string& name : test::ListFolder(".")) {
    if (name.starts_with(".pwsave-")) return true;
  }
  return false;
}

class BatchFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(BatchPath())) GTEST_SKIP() << "no batch tool built";
    ASSERT_EQ(WriteJobFile("MANY.usr", CustomerInfo{}, test::ManySmallPiecesJob(), MessageSet{}),
              0);
    test::WriteBytes("BF.lbl", last_placements);
    test::WriteBytes("report.txt", last_report);
    LabelSetup labels;  // two across
    labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
    test::WriteBytes("Labl.set",
                     std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
  }

  test::TempFolder folder;
  const std::vector<std::uint8_t> last_placements =
      test::RandomBytes(3 * PlacementRecord::kSize, 1);
  const std::vector<std::uint8_t> last_report{'l', 'a', 's', 't'};
};

TEST_F(BatchFaultsTest, ASignalDuringAStrongSearchLeavesTheFilesOfTheRunBefore) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal_number));
    const int status = RunBatch({.args = {"layout", "MANY.usr", "--optimizer", "strong",
                                          "--time-limit", "5", "--report", "report.txt"},
                                 .kill_signal = signal_number,
                                 .kill_after_us = 200000});
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_TRUE(ReadBytes("BF.lbl") == last_placements) << ReadBytes("BF.lbl").size() << " bytes";
    EXPECT_EQ(Text("report.txt"), "last");
    // Only a kill that cannot be caught may leave its temporary file.
    if (signal_number != SIGKILL) {
      EXPECT_FALSE(TemporaryLeft());
    }
  }
}

// Killed at random moments of a run that writes a megabyte of placements:
// the file is the old one or the new one, byte for byte.
TEST_F(BatchFaultsTest, AKillAtAnyMomentLeavesTheOldPlacementsOrTheNew) {
  const Launch run{.args = {"layout", "MANY.usr", "--optimizer", "standard", "--seed", "1",
                            "--placements", "new.lbl"}};
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(RunBatch(run), 0) << Text("err.txt");
  // Kill moments span the whole run however fast this machine is now.
  const auto run_us = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const auto latest_kill = static_cast<useconds_t>(run_us.count() * 3 / 2);
  const std::vector<std::uint8_t> new_placements = ReadBytes("new.lbl");
  ASSERT_GT(new_placements.size(), 100 * PlacementRecord::kSize);

  std::mt19937 random(2026);
  int saw_old = 0, saw_new = 0;
  for (int kill_number = 0; kill_number < 40; ++kill_number) {
    test::WriteBytes("BF.lbl", last_placements);
    Launch killed = run;
    killed.args.back() = "BF.lbl";
    killed.kill_signal = SIGKILL;
    killed.kill_after_us = std::uniform_int_distribution<useconds_t>(0, latest_kill)(random);
    RunBatch(killed);
    const std::vector<std::uint8_t> placements = ReadBytes("BF.lbl");
    ASSERT_TRUE(placements == last_placements || placements == new_placements)
        << "torn placement file after kill " << kill_number << ": " << placements.size()
        << " bytes";
    (placements == last_placements ? saw_old : saw_new)++;
  }
  EXPECT_GT(saw_old, 0);
  EXPECT_GT(saw_new, 0) << "no run got to its end: kills too early to see a torn file";
}

TEST_F(BatchFaultsTest, AFileSizeLimitIsAWriteErrorThatKeepsTheOldFiles) {
  const rlim_t limit = 50000;  // the run's placements are a megabyte
  int status = RunBatch({.args = {"layout", "MANY.usr", "--seed", "1", "--report", "report.txt"},
                         .file_size_limit = limit});
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(Text("err.txt").find("cannot write placements BF.lbl: Disk write error."),
            std::string::npos)
      << Text("err.txt");
  EXPECT_TRUE(ReadBytes("BF.lbl") == last_placements) << ReadBytes("BF.lbl").size() << " bytes";
  EXPECT_FALSE(TemporaryLeft());

  // Labels whose report outgrows the limit.
  ASSERT_EQ(RunBatch({.args = {"layout", "MANY.usr", "--seed", "1"}}), 0) << Text("err.txt");
  status = RunBatch(
      {.args = {"labels", "MANY.usr", "--report", "report.txt"}, .file_size_limit = limit});
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(Text("err.txt").find("Disk write error."), std::string::npos) << Text("err.txt");
  EXPECT_EQ(Text("report.txt"), "last");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(BatchFaultsTest, AReportToStandardOutputIsAStream) {
  ASSERT_EQ(RunBatch({.args = {"layout", "MANY.usr", "--seed", "1", "--report", "report.txt"}}), 0);
  ASSERT_EQ(RunBatch({.args = {"labels", "MANY.usr", "--report", "labels.txt"}}), 0);
  const std::string layout_report = Text("report.txt"), labels_report = Text("labels.txt");

  test::WriteBytes("out.txt", {'b', 'e', 'f', 'o', 'r', 'e', '\n'});
  ASSERT_EQ(RunBatch({.args = {"layout", "MANY.usr", "--seed", "1", "--report", "-"}}), 0)
      << Text("err.txt");
  ASSERT_EQ(RunBatch({.args = {"labels", "MANY.usr", "--report", "-"}}), 0) << Text("err.txt");
  const std::string out = Text("out.txt");
  EXPECT_TRUE(out == "before\n" + layout_report + labels_report)
      << out.size() << " bytes, starting " << out.substr(0, 20);
  EXPECT_FALSE(TemporaryLeft());
}

}  // namespace
}  // namespace pw
