/*
 * Checks the file that holds one fixed-size placement record per sheet of a run. The writer goes
 * through Create, one Append per sheet and Close, and the file of the run before must stay as it
 * was until Close has succeeded. Readers count the records or fetch one by its number, starting at
 * 1. Results are codes: 0 for success, 2 for a missing file, 100 for a record number the file does
 * not hold.
 */
#include "records/placement_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_calls.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;
using test::WriteBytes;

PlacementRecord RandomRecord(unsigned seed) {
  PlacementRecord r;
  const auto bytes = test::RandomBytes(PlacementRecord::kSize, seed);
  std::copy(bytes.begin(), bytes.end(), r.Bytes().begin());
  return r;
}

class PlacementFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

TEST_F(PlacementFileTest, RecordsComeBackInSheetOrder) {
  // The old file is longer and spelled differently. Three records under the old spelling
  // afterwards show that the run replaced its content instead of adding to it, and made no second
  // file.
  WriteBytes("bf.LBL", test::RandomBytes(4 * PlacementRecord::kSize, 1));  // an earlier run
  const PlacementRecord sheets[] = {RandomRecord(2), RandomRecord(3), RandomRecord(3)};
  PlacementFileWriter writer;
  ASSERT_EQ(writer.Create(), 0);
  for (const auto& r : sheets) ASSERT_EQ(writer.Append(r), 0);
  ASSERT_EQ(writer.Close(), 0);

  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"bf.LBL"});
  EXPECT_EQ(ReadBytes("bf.LBL").size(), 3 * PlacementRecord::kSize);
  ASSERT_EQ(CountPlacementRecords(), 3);
  for (int n = 1; n <= 3; ++n) {
    PlacementRecord r;
    ASSERT_EQ(ReadPlacementRecord("BF.lbl", n, r), 0);
    EXPECT_EQ(r, sheets[n - 1]) << n;
  }
}

TEST_F(PlacementFileTest, RunWithoutSheetsLeavesAnEmptyFile) {
  PlacementFileWriter writer;
  ASSERT_EQ(writer.Create(), 0);
  ASSERT_EQ(writer.Close(), 0);
  // Starting from -1 shows that the count itself sets the code to 0. That code tells an empty file
  // from a missing one, since both count 0 records.
  int error = -1;
  EXPECT_EQ(CountPlacementRecords("BF.lbl", &error), 0);
  EXPECT_EQ(error, 0);
}

TEST_F(PlacementFileTest, TrailingPartialRecordIsNotARecord) {
  auto bytes = test::RandomBytes(2 * PlacementRecord::kSize + 100, 4);
  WriteBytes("BF.lbl", bytes);
  EXPECT_EQ(CountPlacementRecords(), 2);
  const PlacementRecord before = RandomRecord(5);
  // With two whole records and 100 bytes more, 3 is the partial record and 4 lies past the end. A
  // refused read must not touch the caller's record.
  for (int n : {0, -1, 3, 4}) {
    PlacementRecord r = before;
    EXPECT_EQ(ReadPlacementRecord("BF.lbl", n, r), 100) << n;
    EXPECT_EQ(r, before) << n;
  }
}

// Label printing and the sheet view read the last run's placements until a
// new run has ended; a run that never ends leaves them as they were.
TEST_F(PlacementFileTest, ARunThatDoesNotEndLeavesTheLastRunsFile) {
  const auto last_run = test::RandomBytes(3 * PlacementRecord::kSize, 6);
  WriteBytes("BF.lbl", last_run);
  {
    // The writer goes out of scope without Close, which must discard its unfinished output,
    // leaving no extra file in the folder.
    PlacementFileWriter writer;
    ASSERT_EQ(writer.Create(), 0);
    ASSERT_EQ(writer.Append(RandomRecord(7)), 0);
    EXPECT_EQ(ReadBytes("BF.lbl"), last_run) << "the run has not ended yet";
  }
  EXPECT_EQ(ReadBytes("BF.lbl"), last_run);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"BF.lbl"});
}

TEST_F(PlacementFileTest, AFailingStepKeepsTheLastRunsFileAndReportsItsCode) {
  struct Fault {
    const char* what;
    FileCalls calls;
    int code;
  };
  const Fault faults[] = {
      {"disk full at the first record", test::WithFailingWrite(ENOSPC), 101},
      {"disk full in the second record", test::WithFailingWrite(ENOSPC, 7000), 101},
      {"flush fails", test::WithFailingFsync(EIO), 101},
      {"close fails", test::WithFailingClose(EIO), 101},
      {"rename refused", test::WithFailingRename(EACCES), 5},
  };
  const auto last_run = test::RandomBytes(2 * PlacementRecord::kSize, 8);
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    WriteBytes("BF.lbl", last_run);
    // A write error may surface at an Append or not until Close, so the first nonzero code of the
    // whole run is kept. The calls after a failure still go ahead and must not replace the old
    // file.
    int first_code = 0;
    {
      // Declared before the writer, so it is destroyed after it: the writer's cleanup also runs
      // under the failing calls. The checks after the block use the normal ones again.
      ScopedFileCalls failing(fault.calls);
      PlacementFileWriter writer;
      ASSERT_EQ(writer.Create(), 0);
      for (unsigned seed : {9u, 10u, 11u}) {
        const int code = writer.Append(RandomRecord(seed));
        if (first_code == 0) first_code = code;
      }
      const int code = writer.Close();
      if (first_code == 0) first_code = code;
    }
    EXPECT_EQ(first_code, fault.code);
    EXPECT_EQ(ReadBytes("BF.lbl"), last_run);
    EXPECT_EQ(ListFolder("."), std::vector<std::string>{"BF.lbl"});
  }
}

TEST_F(PlacementFileTest, MissingFileHoldsNoRecords) {
  int error = 0;
  EXPECT_EQ(CountPlacementRecords("BF.lbl", &error), 0);
  EXPECT_EQ(error, 2);
  PlacementRecord r;
  EXPECT_EQ(ReadPlacementRecord("BF.lbl", 1, r), 2);
}

}  // namespace
}  // namespace pw
