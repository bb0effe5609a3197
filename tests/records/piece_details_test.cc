/*
 * Exercises the details kept per piece of a job: setting and reading them, moving them along when
 * the sizes are sorted, and storing them in a .dtl file beside the job file. The Kitchen record is
 * the shared sample. It is checked field by field first, then the file tests save it, alter its
 * bytes or save something else over it and compare the results. File names are bare, so these
 * tests depend on the fixture's temporary folder being the working folder. A load that does not
 * end in kRead is expected to empty the caller's record.
 */
#include "records/details_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/file_calls.h"
#include "records/piece_order.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

using test::ListFolder;
using test::ReadBytes;
using test::WriteBytes;

PieceDetails Kitchen() {
  PieceDetails d;
  d.SetKeepsDirection(1, true);
  d.SetBand(1, PieceEdge::kLength1, "pvc2");
  // Eight places hold " abs 1mm" or "abs 1mm " depending on whether the front blank goes before or
  // after the cut. Both end as ABS 1MM, so this value does not pin down that order.
  d.SetBand(1, PieceEdge::kWidth2, " abs 1mm longer ");
  d.SetPartCode(1, "  DOOR-01  ");
  // Piece 48 is the last row. The code has 17 characters and keeps its first 12, CARCASS-SIDE.
  d.SetPartCode(48, "CARCASS-SIDE-LEFT");
  return d;
}

TEST(PieceDetailsTest, FieldsReadBackAsAJobKeepsThem) {
  const PieceDetails d = Kitchen();
  EXPECT_TRUE(d.KeepsDirection(1));
  EXPECT_FALSE(d.KeepsDirection(2));
  EXPECT_EQ(d.Band(1, PieceEdge::kLength1), "PVC2");
  EXPECT_EQ(d.Band(1, PieceEdge::kWidth2), "ABS 1MM");  // cut to 8, end blanks dropped
  EXPECT_EQ(d.Band(1, PieceEdge::kLength2), "");
  EXPECT_EQ(d.PartCode(1), "DOOR-01");
  EXPECT_EQ(d.PartCode(48), "CARCASS-SIDE");
  EXPECT_TRUE(d.HasDetails(1) && d.HasDetails(48) && !d.HasDetails(2));
  EXPECT_TRUE(d.HasAny() && d.HasBands());

  // Clearing a detail leaves the record as if it had never been set.
  PieceDetails cleared = d;
  cleared.SetKeepsDirection(1, false);
  // Kitchen sets nothing outside pieces 1 and 48, so once these are cleared the record must equal
  // a new one.
  for (PieceEdge e : kPieceEdges) cleared.SetBand(1, e, "");
  cleared.SetPartCode(1, "");
  cleared.SetPartCode(48, "");
  EXPECT_FALSE(cleared.HasAny());
  EXPECT_EQ(cleared, PieceDetails{});
}

TEST(PieceDetailsTest, DetailsFollowTheirSizeWhenTheSizesAreOrderedByArea) {
  JobData job;
  PieceDetails details;
  // The areas are 100, 600, 25 and 1600, so largest first means pieces 4, 2, 1, 3.
  const double sides[][2] = {{10, 10}, {30, 20}, {5, 5}, {40, 40}};
  for (int i = 1; i <= 4; ++i) {
    job.SetPieceLength(i, sides[i - 1][0]);
    job.SetPieceHeight(i, sides[i - 1][1]);
    job.SetPieceQuantity(i, 1);
    details.SetPartCode(i, "P" + std::to_string(i));
    details.SetKeepsDirection(i, i % 2 == 0);
  }
  OrderPiecesByArea(job, &details);
  const char* codes[] = {"P4", "P2", "P1", "P3"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(details.PartCode(i), codes[i - 1]) << i;
    // The flag was set on pieces 2 and 4, which now hold the first two places.
    EXPECT_EQ(details.KeepsDirection(i), i <= 2) << i;
  }
  EXPECT_EQ(job.PieceLength(1), 40);
}

class DetailsFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
};

TEST_F(DetailsFileTest, SavedDetailsReadBackBesideTheirJob) {
  ASSERT_EQ(SaveJobDetails("JOB1.usr", Kitchen()), 0);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.dtl"});
  EXPECT_EQ(ReadBytes("JOB1.dtl").size(), kDetailsFileSize);
  PieceDetails back;
  // A load must replace the whole record. If this code survived, the comparison with Kitchen would
  // fail.
  back.SetPartCode(5, "stale");
  const DetailsLoad load = LoadJobDetails("job1.USR", back);
  EXPECT_EQ(load.outcome, DetailsOutcome::kRead);
  EXPECT_EQ(back, Kitchen());
}

TEST_F(DetailsFileTest, AJobWithoutDetailsHasNoFileAndRemovesAStaleOne) {
  PieceDetails back = Kitchen();
  EXPECT_EQ(LoadJobDetails("JOB1.usr", back).outcome, DetailsOutcome::kNoFile);
  EXPECT_FALSE(back.HasAny());

  ASSERT_EQ(SaveJobDetails("JOB1.usr", Kitchen()), 0);
  // Saving a record without details deletes the earlier file, and erasing again below, with no
  // file left, still gives 0.
  ASSERT_EQ(SaveJobDetails("JOB1.usr", PieceDetails{}), 0);
  EXPECT_TRUE(ListFolder(".").empty());
  EXPECT_EQ(EraseJobDetails("JOB1.usr"), 0);
}

TEST_F(DetailsFileTest, ADamagedFileIsRefusedAndTheJobHasNoDetails) {
  const std::vector<std::uint8_t> good = DetailsFileBytes(Kitchen());
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  auto flipped = good;
  flipped[500] ^= 0x10;
  cases.push_back({"a byte changed", flipped});
  cases.push_back({"cut short", {good.begin(), good.end() - 1}});
  auto longer = good;
  longer.push_back(0);
  cases.push_back({"a byte too many", longer});
  auto version = good;
  version[6] = 2;
  cases.push_back({"another version", version});
  cases.push_back({"no details file", std::vector<std::uint8_t>(kDetailsFileSize, 0)});
  // An empty file counts as damaged, unlike a missing one, which gives kNoFile.
  cases.push_back({"empty", {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("JOB1.dtl", c.bytes);
    PieceDetails back = Kitchen();
    EXPECT_EQ(LoadJobDetails("JOB1.usr", back).outcome, DetailsOutcome::kDamaged);
    EXPECT_FALSE(back.HasAny());
  }
}

TEST_F(DetailsFileTest, AFailedSaveKeepsTheEarlierFile) {
  ASSERT_EQ(SaveJobDetails("JOB1.usr", Kitchen()), 0);
  const auto before = ReadBytes("JOB1.dtl");
  PieceDetails other;
  other.SetKeepsDirection(3, true);
  ScopedFileCalls full_disk(test::WithFailingWrite(ENOSPC, 100));
  EXPECT_NE(SaveJobDetails("JOB1.usr", other), 0);
  EXPECT_EQ(ReadBytes("JOB1.dtl"), before);
  EXPECT_EQ(ListFolder("."), std::vector<std::string>{"JOB1.dtl"});
}

TEST(DetailsFileName, ReplacesTheExtension) {
  EXPECT_EQ(DetailsFileName("JOB1.USR"), "JOB1.dtl");
  EXPECT_EQ(DetailsFileName("JOB1.SAV.usr"), "JOB1.SAV.dtl");
  // The dot in the folder name A.B starts no extension, so .dtl is added at the end.
  EXPECT_EQ(DetailsFileName("/HOME/A.B/JOB1"), "/HOME/A.B/JOB1.dtl");
}

}  // namespace
}  // namespace pw
