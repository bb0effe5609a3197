// The files a batch run writes replace the old ones only once they are
// whole: a write, a flush or a close that fails leaves the files of the run
// before, says so and ends the run with status 2.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "platform/file_calls.h"
#include "records/records.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

class BatchOutputsTest : public ::testing::Test {
 protected:
  // Puts made-up results in place of an earlier run's, so that any change to them shows.
  void SetUp() override {
    WriteSampleJobAndLabelFormat();
    test::WriteBytes("BF.lbl", last_placements);
    test::WriteBytes("report.txt", last_report);
  }

  void ExpectTheRunBefore() const {
    EXPECT_EQ(test::ReadBytes("BF.lbl"), last_placements);
    EXPECT_EQ(test::ReadBytes("report.txt"), last_report);
    // The exact listing also catches a half-written temporary file left in the folder.
    EXPECT_EQ(test::ListFolder("."),
              (std::vector<std::string>{"BF.lbl", "CABINET.usr", "Labl.set", "report.txt"}));
  }

  test::TempFolder folder;
  // Not const, because the labels test replaces these random bytes with real placements.
  std::vector<std::uint8_t> last_placements = test::RandomBytes(2 * PlacementRecord::kSize, 1);
  const std::vector<std::uint8_t> last_report{'l', 'a', 's', 't'};
};

struct Fault {
  const char* what;
  FileCalls calls;
};

std::vector<Fault> Faults() {
  return {{"disk full at once", test::WithFailingWrite(ENOSPC)},
          {"disk full midway", test::WithFailingWrite(ENOSPC, 1000)},
          {"flush fails", test::WithFailingFsync(EIO)},
          {"close fails", test::WithFailingClose(EIO)}};
}

TEST_F(BatchOutputsTest, AFailedLayoutLeavesThePlacementsAndReportOfTheRunBefore) {
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.what);
    // The faulty calls last for one pass of the loop and are undone at its end.
    ScopedFileCalls failing(fault.calls);
    EXPECT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--report", "report.txt"}),
              kExitUnusable);
    ExpectTheRunBefore();
  }
}

TEST_F(BatchOutputsTest, FailedLabelsLeaveTheReportBefore) {
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--placements", "BF.lbl"}),
            kExitDone);
  // Labels need placements that belong to the job, so a real layout runs first and its result
  // becomes the expected content that ExpectTheRunBefore compares with.
  test::WriteBytes("BF.lbl", last_placements = test::ReadBytes("BF.lbl"));
  for (const Fault& fault : Faults()) {
    SCOPED_TRACE(fault.what);
    ScopedFileCalls failing(fault.calls);
    EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--report", "report.txt"}), kExitUnusable);
    ExpectTheRunBefore();
  }
  // With the faults gone the same command succeeds, which shows that they caused the failures.
  // More than 1000 bytes cannot be the four of "last".
  EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--report", "report.txt"}), kExitDone);
  EXPECT_GT(test::ReadBytes("report.txt").size(), 1000u);
}

}  // namespace
}  // namespace pw::batch
