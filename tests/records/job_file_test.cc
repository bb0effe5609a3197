/*
 * Loads and saves job files in a temporary folder and compares records and files byte for byte. A
 * good load followed by a save must reproduce the file. A failed load must leave the records in
 * memory as they were, and a failed save must leave the old file and nothing beside it. The
 * failures come from unsuitable files, a file size limit and replaced file calls.
 */
#include "records/job_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;
using test::WriteBytes;

struct Job {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;

  // Cuts the image into customer, job and messages, in file order, without using ReadJobFile, so
  // the tests have an independent result to compare with. The image must hold at least the three
  // sizes together, as copy_n checks no bounds.
  static Job FromImage(const std::vector<std::uint8_t>& image) {
    Job j;
    auto at = image.begin();
    std::copy_n(at, CustomerInfo::kSize, j.customer.Bytes().begin());
    std::copy_n(at + CustomerInfo::kSize, JobData::kSize, j.job.Bytes().begin());
    std::copy_n(at + CustomerInfo::kSize + JobData::kSize, MessageSet::kSize, j.messages.Bytes().begin());
    return j;
  }
  int Read(std::string_view name) { return ReadJobFile(name, customer, job, messages); }
  int Write(std::string_view name) const { return WriteJobFile(name, customer, job, messages); }
  friend bool operator==(const Job&, const Job&) = default;
};

class JobFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

TEST_F(JobFileTest, RandomImagesSurviveLoadThenSaveByteForByte) {
  for (unsigned seed = 1; seed <= 25; ++seed) {
    const auto image = test::RandomBytes(kJobFileRecordSize, seed);
    WriteBytes("JOB1.usr", image);
    Job loaded;
    ASSERT_EQ(loaded.Read("job1.USR"), 0) << seed;
    EXPECT_EQ(loaded, Job::FromImage(image)) << seed;
    ASSERT_EQ(loaded.Write("JOB1.USR"), 0) << seed;
    EXPECT_EQ(ReadBytes("JOB1.usr"), image) << seed;
    // The names passed differ in case from the file's own. The save must still find that file and
    // keep its spelling, not add a second one.
    EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.usr"});
  }
}

TEST_F(JobFileTest, FailedReadsLeaveTheRecords) {
  // Random contents make a cleared or partly filled record show up as a difference.
  const Job before = Job::FromImage(test::RandomBytes(kJobFileRecordSize, 8));
  std::filesystem::create_directory("Folder.usr");
  WriteBytes("Short.usr", test::RandomBytes(kJobFileRecordSize - 1, 9));
  WriteBytes("Empty.usr", {});
  // A job file is exactly one record: a longer file is something else, such
  // as the placements of a job (5200-byte records).
  WriteBytes("Long.usr", test::RandomBytes(kJobFileRecordSize + 1, 10));
  WriteBytes("JOB3.LbL", test::RandomBytes(5200, 11));
  // One byte too few or too many gives 100, just as an empty file does. A missing file gives 2, a
  // missing folder 3, and a folder in place of the file 5.
  const std::pair<const char*, int> cases[] = {
      {"SHORT.usr", 100}, {"empty.usr", 100}, {"long.usr", 100}, {"job3.lbl", 100}, {"Missing.usr", 2},
      {"Gone/JOB1.usr", 3}, {"folder.usr", 5},
  };
  for (const auto& [name, code] : cases) {
    Job job = before;
    EXPECT_EQ(job.Read(name), code) << name;
    EXPECT_EQ(job, before) << name;
  }
}

class SaveOverOldJobTest : public JobFileTest {
 protected:
  void SetUp() override { WriteBytes("JOB1.usr", old_image_); }
  void ExpectOldFileKept() {
    EXPECT_EQ(ReadBytes("JOB1.usr"), old_image_);
    // The listing also catches a partly written file left under another name.
    EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.usr"});
  }
  const std::vector<std::uint8_t> old_image_ = test::RandomBytes(kJobFileRecordSize, 10);
  const Job new_job_ = Job::FromImage(test::RandomBytes(kJobFileRecordSize, 11));
};

TEST_F(SaveOverOldJobTest, DiskFullByFileSizeLimit) {
  // The limit is smaller than a job record, so the save cannot complete.
  EXPECT_EQ(test::RunWithFileSizeLimit(1024, [&] { return new_job_.Write("job1.usr"); }), 101);
  ExpectOldFileKept();
}

TEST_F(SaveOverOldJobTest, InjectedWriteFault) {
  {
    ScopedFileCalls injected(test::WithFailingWrite(ENOSPC, 2000));
    EXPECT_EQ(new_job_.Write("job1.usr"), 101);
  }
  ExpectOldFileKept();
}

TEST_F(SaveOverOldJobTest, FolderRemovedUnderTheWriter) {
  std::filesystem::create_directory("Jobs");
  WriteBytes("Jobs/JOB1.usr", old_image_);
  FileCalls calls = FileCalls::System();
  // The folder disappears during the first write, when the file is already open. On Linux that
  // write can still succeed, so the save has to notice the loss in a later step and answer 3.
  calls.write = [](int fd, const void* buffer, size_t size) {
    std::filesystem::remove_all("Jobs");
    return ::write(fd, buffer, size);
  };
  {
    ScopedFileCalls injected(calls);
    EXPECT_EQ(new_job_.Write("JOBS/job1.usr"), 3);
  }
  // This checks the copy in the outer folder, which a save into the vanished folder must not
  // touch.
  ExpectOldFileKept();
}

}  // namespace
}  // namespace pw
