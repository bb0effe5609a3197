/*
 * Checks the whole-file helpers and OutputFile against a real folder, with results given as DOS
 * error codes and 0 for success. File names are matched without regard to case throughout.
 * Failures that a healthy disk does not produce are brought about by swapping in a table of file
 * calls for a short scope. Reads that fail must leave the caller's buffer as it was.
 */
#include "platform/file_system.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class FileSystemTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the temp folder is already in place when these relative
  // names are created.
  void SetUp() override {
    WriteBytes("Data.bin", bytes_);
    std::filesystem::create_directory("Sub");
  }
  const std::vector<std::uint8_t> bytes_ = test::RandomBytes(100000, 3);
  test::TempFolder folder_;
};

TEST_F(FileSystemTest, ReadsAnyCaseUpToALimit) {
  std::vector<std::uint8_t> out;
  ASSERT_EQ(ReadFileBytes("DATA.BIN", out), 0);
  EXPECT_EQ(out, bytes_);
  // A file longer than the limit is cut, not refused: the first 70000 of 100000 bytes arrive and
  // the result is still 0.
  ASSERT_EQ(ReadFileBytes("data.bin", out, 70000), 0);
  EXPECT_EQ(out, std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + 70000));
}

TEST_F(FileSystemTest, FailedReadsLeaveTheBufferAlone) {
  const std::vector<std::uint8_t> before{9, 9};
  std::vector<std::uint8_t> out = before;
  EXPECT_EQ(ReadFileBytes("Missing.bin", out), 2);
  // A missing folder gives 3, a missing file in an existing folder gives 2.
  EXPECT_EQ(ReadFileBytes("Gone/Data.bin", out), 3);
  EXPECT_EQ(ReadFileBytes("SUB", out), 5);
  // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
  // the test here.
  ASSERT_EQ(::mkfifo("Pipe.set", 0666), 0);
  EXPECT_EQ(ReadFileBytes("PIPE.SET", out), 5);  // refused, not waited on
  std::uint64_t size = 0;
  EXPECT_EQ(FileSizeOf("pipe.set", size), 5);
  {
    // Only read is replaced, so the file still opens and the error comes from the transfer itself:
    // EIO on a read is code 100.
    FileCalls calls = FileCalls::System();
    calls.read = [](int, void*, size_t) -> ssize_t {
      errno = EIO;
      return -1;
    };
    ScopedFileCalls injected(calls);
    EXPECT_EQ(ReadFileBytes("Data.bin", out), 100);
  }
  EXPECT_EQ(out, before);
}

TEST_F(FileSystemTest, ReadsARangeOrNothing) {
  std::vector<std::uint8_t> part(10, 0);
  // 99990 plus 10 is exactly the file's size, the last range that fits.
  ASSERT_EQ(ReadFileRange("data.BIN", 99990, part), 0);
  EXPECT_EQ(part, std::vector<std::uint8_t>(bytes_.end() - 10, bytes_.end()));
  std::vector<std::uint8_t> past(10, 7);
  // 99995 plus 10 passes the end by five bytes. The five that exist are not handed over either,
  // and the buffer keeps its sevens.
  EXPECT_EQ(ReadFileRange("data.BIN", 99995, past), 100);
  EXPECT_EQ(past, std::vector<std::uint8_t>(10, 7));
}

TEST_F(FileSystemTest, ExistsSizeAndRemoveIgnoreCase) {
  EXPECT_TRUE(FileExists("data.bin"));
  EXPECT_FALSE(FileExists("sub"));
  EXPECT_FALSE(FileExists("other.bin"));
  std::uint64_t size = 0;
  ASSERT_EQ(FileSizeOf("DATA.bin", size), 0);
  EXPECT_EQ(size, bytes_.size());
  EXPECT_EQ(RemoveFile("DATA.BIN"), 0);
  EXPECT_FALSE(FileExists("Data.bin"));
  EXPECT_EQ(RemoveFile("DATA.BIN"), 2);
  EXPECT_EQ(RemoveFile("Sub"), 5);
}

TEST_F(FileSystemTest, OutputFileCreatesAnewAndAppends) {
  OutputFile out;
  EXPECT_EQ(out.Write(bytes_), 103);
  // Create empties the existing Data.bin and keeps its spelling on disk; the writes that follow
  // append to one another.
  ASSERT_EQ(out.Create("DATA.BIN"), 0);
  ASSERT_EQ(out.Write(std::vector<std::uint8_t>{1, 2}), 0);
  ASSERT_EQ(out.Write(std::vector<std::uint8_t>{3}), 0);
  ASSERT_EQ(out.Close(), 0);
  EXPECT_EQ(ReadBytes("Data.bin"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(out.Create("Gone/X.bin"), 3);
  {
    ScopedFileCalls injected(test::WithFailingWrite(ENOSPC));
    // Only writing fails, so Create still succeeds and the full disk shows up as 101 from Write.
    ASSERT_EQ(out.Create("Data.bin"), 0);
    EXPECT_EQ(out.Write(bytes_), 101);
  }
}

}  // namespace
}  // namespace pw
