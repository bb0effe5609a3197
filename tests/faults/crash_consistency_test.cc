// A child saving a job over and over is killed at random moments: the job
// file and its companion label file are always one whole version or the
// other, byte for byte, never a torn mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/safe_write.h"
#include "records/job_file.h"
#include "records/program_state.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ReadBytes;

constexpr int kKills = 300;

Session RandomJob(unsigned seed) {
  Session s;
  const std::vector<std::uint8_t> bytes = test::RandomBytes(kJobFileRecordSize, seed);
  std::copy_n(bytes.begin(), CustomerInfo::kSize, s.customer.Bytes().begin());
  std::copy_n(bytes.begin() + CustomerInfo::kSize, JobData::kSize, s.job.Bytes().begin());
  std::copy_n(bytes.begin() + CustomerInfo::kSize + JobData::kSize, MessageSet::kSize,
              s.messages.Bytes().begin());
  return s;
}

struct Version {
  const Session* job;
  const char* labels;
};

void Save(const Version& v) {
  if (WriteJobFile("JOB.usr", v.job->customer, v.job->job, v.job->messages) != 0) _exit(2);
  if (SafeCopyFile(v.labels, "JOB.LbL", PlacementRecord::kSize) != 0) _exit(3);
}

// Saves the two versions in turn, as fast as it can, until killed; `next`
// is the one not on disk, so every save that completes changes the files.
[[noreturn]] void SaveForever(const Version& next, const Version& after) {
  for (;;) {
    Save(next);
    Save(after);
  }
}

TEST(CrashConsistencyTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
  test::TempFolder folder;
  const Session a = RandomJob(1);
  const Session b = RandomJob(2);
  test::WriteBytes("A.lbl", test::RandomBytes(3 * PlacementRecord::kSize, 3));
  test::WriteBytes("B.lbl", test::RandomBytes(7 * PlacementRecord::kSize, 4));
  ASSERT_EQ(WriteJobFile("JOB.usr", a.customer, a.job, a.messages), 0);
  ASSERT_EQ(SafeCopyFile("A.lbl", "JOB.LbL"), 0);
  const std::vector<std::uint8_t> job_a = ReadBytes("JOB.usr");
  ASSERT_EQ(WriteJobFile("B.usr", b.customer, b.job, b.messages), 0);
  const std::vector<std::uint8_t> job_b = ReadBytes("B.usr");
  const std::vector<std::uint8_t> label_a = ReadBytes("A.lbl");
  const std::vector<std::uint8_t> label_b = ReadBytes("B.lbl");

  const Version version_a{&a, "A.lbl"}, version_b{&b, "B.lbl"};

  // Kill moments span a few saves however slow this machine's disk is now.
  const auto start = std::chrono::steady_clock::now();
  constexpr int kTimedSaves = 4;
  for (int i = 0; i < kTimedSaves; ++i) Save(i % 2 ? version_a : version_b);
  const auto per_save = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start) / kTimedSaves;
  const auto longest_wait = static_cast<useconds_t>(std::max<long long>(4000, 3 * per_save.count()));

  std::mt19937 random(2026);
  int saw_a = 0, saw_b = 0;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    const bool a_on_disk = ReadBytes("JOB.usr") == job_a;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (a_on_disk) SaveForever(version_b, version_a);
      SaveForever(version_a, version_b);
    }
    usleep(std::uniform_int_distribution<useconds_t>(0, longest_wait)(random));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child failed on its own: " << WEXITSTATUS(status);

    const std::vector<std::uint8_t> job = ReadBytes("JOB.usr");
    ASSERT_TRUE(job == job_a || job == job_b) << "torn job file after kill " << kill_number;
    (job == job_a ? saw_a : saw_b)++;
    const std::vector<std::uint8_t> label = ReadBytes("JOB.LbL");
    ASSERT_TRUE(label == label_a || label == label_b) << "torn label file after kill " << kill_number;
  }
  // Both versions were found, so the kills did land in the middle of saves.
  EXPECT_GT(saw_a, 0);
  EXPECT_GT(saw_b, 0);
}

}  // namespace
}  // namespace pw
