/*
 * Checks that saving or copying a file either succeeds completely or leaves the folder as it was.
 * The tests put known bytes in a temporary folder, run the save with real or injected failures,
 * and then compare the contents, the listing and the returned code. The listing matters as much as
 * the bytes, since it shows a leftover working file or a second file whose name differs in letter
 * case. Injected calls stay in force for the life of a ScopedFileCalls, so each one sits in a
 * block that ends before the results are read back.
 */
#include "platform/safe_write.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_system.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;
using test::WriteBytes;

class SafeWriteTest : public ::testing::Test {
 protected:
  // Old and new contents differ in length as well as in seed, so a mixed or cut-off file matches
  // neither. Some tests below rely on the sizes: 2603 fits under a limit of 4096 bytes and 5000
  // does not.
  const std::vector<std::uint8_t> old_bytes_ = test::RandomBytes(2603, 1);
  const std::vector<std::uint8_t> new_bytes_ = test::RandomBytes(5000, 2);
  test::TempFolder folder_;
};

TEST_F(SafeWriteTest, WritesTheBytesAndLeavesNothingElse) {
  ASSERT_EQ(SafeWriteFile("JOB1.usr", new_bytes_), 0);
  EXPECT_EQ(ReadBytes("JOB1.usr"), new_bytes_);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.usr"});
}

TEST_F(SafeWriteTest, ReplacesTheFileSpelledInAnotherCaseAndKeepsItsMode) {
  WriteBytes("job1.usr", old_bytes_);
  ::chmod("job1.usr", 0640);
  ASSERT_EQ(SafeWriteFile("JOB1.USR", new_bytes_), 0);
  // The existing spelling wins: the save asks for JOB1.USR, yet the folder must still hold the
  // single name job1.usr.
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"job1.usr"});
  EXPECT_EQ(ReadBytes("job1.usr"), new_bytes_);
  struct stat st {};
  ASSERT_EQ(::stat("job1.usr", &st), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also carries. A
  // replacement that did not take over the old file's mode would fail here.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// One failure to inject: the label for messages, the file calls that produce it and the code the
// save must return.
struct InjectedFault {
  const char* what;
  FileCalls calls;
  int code;
};

TEST_F(SafeWriteTest, AnyFailingStepLeavesTheOldFileAndReportsTheCode) {
  // The code depends on the step as well as on the errno. EIO gives 101 from a write or a flush,
  // EACCES from the rename gives 5, and a failing open gives 150 or 4 according to its errno.
  const InjectedFault faults[] = {
      {"disk full at once", test::WithFailingWrite(ENOSPC), 101},
      {"disk full midway", test::WithFailingWrite(ENOSPC, 1000), 101},
      {"device error", test::WithFailingWrite(EIO, 10), 101},
      {"flush fails", test::WithFailingFsync(EIO), 101},
      {"rename refused", test::WithFailingRename(EACCES), 5},
      {"read-only disk", test::WithFailingOpen(EROFS), 150},
      {"no handles left", test::WithFailingOpen(EMFILE), 4},
  };
  for (const auto& fault : faults) {
    WriteBytes("JOB1.usr", old_bytes_);
    {
      ScopedFileCalls injected(fault.calls);
      EXPECT_EQ(SafeWriteFile("job1.USR", new_bytes_), fault.code) << fault.what;
    }
    EXPECT_EQ(ReadBytes("JOB1.usr"), old_bytes_) << fault.what;
    EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.usr"}) << fault.what;
  }
}

TEST_F(SafeWriteTest, FullDiskLeavesTheOldFile) {
  WriteBytes("JOB1.usr", old_bytes_);
  // The limit lies between the two sizes, so the write of 5000 bytes starts and then breaks off at
  // 4096. This meets a real refusal by the system instead of an injected one.
  const int code = test::RunWithFileSizeLimit(4096, [&] { return SafeWriteFile("JOB1.usr", new_bytes_); });
  EXPECT_EQ(code, 101);
  EXPECT_EQ(ReadBytes("JOB1.usr"), old_bytes_);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.usr"});
}

TEST_F(SafeWriteTest, FolderRemovedUnderTheWriterIsPathNotFound) {
  std::filesystem::create_directory("Jobs");
  WriteBytes("Jobs/JOB1.usr", old_bytes_);
  FileCalls calls = FileCalls::System();
  // The flush is used as a hook: the folder vanishes while the save is under way, and the real
  // fsync still succeeds on the open descriptor. The missing folder is therefore met in a later
  // step, which must report 3.
  calls.fsync = [](int fd) {
    std::filesystem::remove_all("Jobs");
    return ::fsync(fd);
  };
  {
    ScopedFileCalls injected(calls);
    EXPECT_EQ(SafeWriteFile("Jobs/JOB1.usr", new_bytes_), 3);
  }
  EXPECT_TRUE(ListFolder(".").empty());
}

TEST_F(SafeWriteTest, RefusedTargets) {
  std::filesystem::create_directory("Folder.usr");
  WriteBytes("Locked.usr", old_bytes_);
  ::chmod("Locked.usr", 0444);
  EXPECT_EQ(SafeWriteFile("Nowhere/JOB1.usr", new_bytes_), 3);
  EXPECT_EQ(SafeWriteFile("FOLDER.usr", new_bytes_), 5);
  // On POSIX a rename over a file needs write permission on the folder, not on the file. The
  // read-only mode therefore has to be respected by the save itself, or the locked file would be
  // replaced.
  EXPECT_EQ(SafeWriteFile("locked.usr", new_bytes_), 5);
  EXPECT_EQ(ReadBytes("Locked.usr"), old_bytes_);
  EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"Folder.usr", "Locked.usr"}));
}

TEST_F(SafeWriteTest, CopyReplacesTheTargetWithWholeRecords) {
  WriteBytes("BF.lbl", new_bytes_);  // 5000 bytes: two records of 2000 and a part
  WriteBytes("job1.lbl", old_bytes_);
  // With a record size of 2000, the 5000 bytes give 5000 / 2000 = 2 whole records, so 4000 bytes
  // are copied and the last 1000 are dropped. Both names are given in another letter case than on
  // the disk.
  ASSERT_EQ(SafeCopyFile("bf.LBL", "JOB1.LbL", 2000), 0);
  EXPECT_EQ(ReadBytes("job1.lbl"), std::vector<std::uint8_t>(new_bytes_.begin(), new_bytes_.begin() + 4000));
  // Without a record size nothing is cut off, and all 5000 bytes arrive.
  ASSERT_EQ(SafeCopyFile("BF.lbl", "Whole.lbl"), 0);
  EXPECT_EQ(ReadBytes("Whole.lbl"), new_bytes_);
}

TEST_F(SafeWriteTest, FailedCopyLeavesTheTarget) {
  WriteBytes("job1.lbl", old_bytes_);
  // The source does not exist yet, which gives code 2. It is written just below, so that the
  // second copy gets as far as the failing write.
  EXPECT_EQ(SafeCopyFile("BF.lbl", "JOB1.LbL"), 2);
  WriteBytes("BF.lbl", new_bytes_);
  {
    ScopedFileCalls injected(test::WithFailingWrite(ENOSPC, 100));
    EXPECT_EQ(SafeCopyFile("BF.lbl", "JOB1.LbL"), 101);
  }
  EXPECT_EQ(ReadBytes("job1.lbl"), old_bytes_);
  EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"BF.lbl", "job1.lbl"}));
}

TEST_F(SafeWriteTest, AFileAndItsCompanionAreSavedTogether) {
  WriteBytes("BF.lbl", new_bytes_);
  WriteBytes("job1.lbl", old_bytes_);
  ASSERT_EQ(SafeWriteWithCompanion("JOB1.usr", old_bytes_, "JOB1.LbL", "BF.lbl", 2000), 0);
  EXPECT_EQ(ReadBytes("JOB1.usr"), old_bytes_);
  EXPECT_EQ(ReadBytes("job1.lbl"),
            std::vector<std::uint8_t>(new_bytes_.begin(), new_bytes_.begin() + 4000));
  // Without a source the companion goes: it belonged to the file replaced.
  ASSERT_EQ(SafeWriteWithCompanion("JOB1.usr", new_bytes_, "JOB1.LbL", ""), 0);
  EXPECT_EQ(ReadBytes("JOB1.usr"), new_bytes_);
  EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"BF.lbl", "JOB1.usr"}));
  // Removing a companion that never existed is no error: JOB2 has none, and the save still returns
  // 0.
  ASSERT_EQ(SafeWriteWithCompanion("JOB2.usr", new_bytes_, "JOB2.LbL", ""), 0);
  EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"BF.lbl", "JOB1.usr", "JOB2.usr"}));
}

// Whichever step fails, the file and its companion are both as they were
// (the old companion, or none), and nothing else is left in the folder.
TEST_F(SafeWriteTest, AnyFailingStepLeavesTheFileAndItsCompanionAsTheyWere) {
  // Made anew for each save: a refusal once made is spent.
  const auto faults = [] {
    // The second entry counts across both files: the 2603 bytes of the new file pass, then 1000 of
    // the companion's, and the failure falls inside the companion. The rename refused once leaves
    // a later rename onto the same name free to succeed, as putting the old companion back may
    // need.
    return std::vector<InjectedFault>{
        {"disk full in the file", test::WithFailingWrite(ENOSPC, 100), 101},
        {"disk full in the companion", test::WithFailingWrite(ENOSPC, 2603 + 1000), 101},
        {"flush fails", test::WithFailingFsync(EIO), 101},
        {"every rename refused", test::WithFailingRename(EACCES), 5},
        {"the companion's rename refused", test::WithFailingRenameOnto(".LbL", EACCES, test::Failing::kOnce), 5},
        {"the file's rename refused, after the companion's", test::WithFailingRenameOnto(".usr", EACCES), 5},
        {"read-only disk", test::WithFailingOpen(EROFS), 150},
    };
  };
  // Three whole records of 2000 bytes, so the copy drops nothing, and 6000 bytes are enough for
  // the fault after 2603 + 1000 to be reached.
  const std::vector<std::uint8_t> placements = test::RandomBytes(3 * 2000, 3);
  for (const bool had_companion : {true, false}) {
    for (const bool with_source : {true, false}) {
      for (const auto& fault : faults()) {
        SCOPED_TRACE(std::string(fault.what) +
                     (had_companion ? ", old companion" : ", none before") +
                     (with_source ? ", copied" : ", removed"));
        // A companion from the round before would falsify the cases that start without one.
        std::filesystem::remove("JOB1.LbL");
        WriteBytes("JOB1.usr", old_bytes_);
        WriteBytes("BF.lbl", placements);
        if (had_companion) WriteBytes("JOB1.LbL", new_bytes_);
        const std::vector<std::string> before = ListFolder(".");
        {
          ScopedFileCalls injected(fault.calls);
          // The new content has the length of the old, 2603 bytes, on which the companion's
          // disk-full entry depends. Its seed is different, so the comparison below can still tell
          // whether the file was replaced.
          const int code = SafeWriteWithCompanion("JOB1.usr", test::RandomBytes(2603, 4),
                                                  "JOB1.LbL", with_source ? "BF.lbl" : "", 2000);
          // Without a copy there is no companion to write or rename.
          if (with_source || std::string(fault.what).find("companion") == std::string::npos) {
            EXPECT_EQ(code, fault.code);
          }
        }
        // A changed file means the save went through. That is acceptable just for a save without a
        // source, where the step meant to fail may not occur; the companion must then be gone, and
        // the checks for an untouched folder are skipped.
        if (ReadBytes("JOB1.usr") != old_bytes_) {
          // Only a fault the save never met may let it through.
          EXPECT_FALSE(with_source) << "a new file without its companion";
          EXPECT_EQ(ListFolder("."), (std::vector<std::string>{"BF.lbl", "JOB1.usr"}));
          continue;
        }
        // Comparing with the listing taken before the save covers both starts: an old companion
        // must still be there, and none may have appeared where there was none.
        EXPECT_EQ(ListFolder("."), before);
        if (had_companion) {
          EXPECT_EQ(ReadBytes("JOB1.LbL"), new_bytes_);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pw
