/*
 * Checks the save that keeps unsaved work in a file of its own, beside the job file and without
 * touching it. The file's name is derived from the last job file; the job, its piece details and
 * its label placements are then written under that name and read back. Each file test works in a
 * temporary folder with a new session, and it must mark something as changed before the save
 * writes anything.
 */
#include "program/emergency_save.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/dos_error.h"
#include "records/details_file.h"
#include "records/job_file.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace pw {
namespace {

TEST(EmergencySaveTest, TheFileLiesBesideTheLastJobFile) {
  struct Case {
    const char* last_job_file;
    const char* emergency_file;
  };
  // An existing extension stays at the end in its own case, and .usr is added where there is none.
  // The dot in v1.2 belongs to a folder and is not taken for an extension. A path without a file
  // name gives the default name, without the folder.
  const Case cases[] = {
      {"", "PANELWISE.SAV.usr"},
      {"JOB1.usr", "JOB1.SAV.usr"},
      {"jobs/Kitchen.USR", "jobs/Kitchen.SAV.USR"},
      {"/home/ann/v1.2/JOB", "/home/ann/v1.2/JOB.SAV.usr"},
      {"jobs/", "PANELWISE.SAV.usr"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmergencyFileName(c.last_job_file), c.emergency_file) << c.last_job_file;
  }
}

class EmergencySaveFileTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  Session session;
};

TEST_F(EmergencySaveFileTest, OnlyUnsavedChangesAreWrittenAndTheJobFileIsLeftAlone) {
  session.JobFileName = "JOB1.usr";
  test::WriteBytes("JOB1.usr", {1, 2, 3});
  std::string written;
  EXPECT_EQ(SaveEmergencyJob(session, &written), 0);
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(test::ListFolder(folder.path()), std::vector<std::string>{"JOB1.usr"});

  // Sets one flag at a time and clears it again, to show that each of the four is enough by itself
  // to cause a save.
  for (bool* flag : {&session.CustomerChanged, &session.PartSizesChanged, &session.MessagesChanged,
                     &session.PartSizesChangedElsewhere}) {
    *flag = true;
    session.customer.SetName1("Changed");
    EXPECT_EQ(SaveEmergencyJob(session, &written), 0);
    EXPECT_EQ(written, "JOB1.SAV.usr");
    Session back;
    ASSERT_EQ(ReadJobFile("JOB1.SAV.usr", back.customer, back.job, back.messages), 0);
    EXPECT_EQ(back.customer.Name1(), "Changed");
    *flag = false;
  }
  EXPECT_EQ(test::ReadBytes("JOB1.usr"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(EmergencySaveFileTest, PieceDetailsAreSavedBesideTheEmergencyFile) {
  session.JobFileName = "JOB1.usr";
  session.PartSizesChanged = true;
  session.details.SetKeepsDirection(2, true);
  session.details.SetPartCode(2, "DOOR");
  ASSERT_EQ(SaveEmergencyJob(session), 0);
  // The details file takes the emergency file's name with its own extension, so LoadJobDetails
  // finds it from that name.
  EXPECT_EQ(test::ListFolder(folder.path()), (std::vector<std::string>{"JOB1.SAV.dtl", "JOB1.SAV.usr"}));
  PieceDetails back;
  EXPECT_EQ(LoadJobDetails("JOB1.SAV.usr", back).outcome, DetailsOutcome::kRead);
  EXPECT_EQ(back, session.details);
}

// The hang-up save keeps the job's labels as a save does: a copy of the
// placements when they are this job's, else none (an earlier one goes).
TEST_F(EmergencySaveFileTest, TheJobsLabelsAreSavedBesideIt) {
  session.JobFileName = "JOB1.usr";
  session.job.SetPieceLength(1, 30);
  session.PartSizesChanged = true;
  const std::vector<std::uint8_t> placements = test::RandomBytes(2 * PlacementRecord::kSize, 1);
  test::WriteBytes("BF.lbl", placements);
  // Keeps the job as it was when the placements were made. The save compares it with the current
  // job to decide whether BF.lbl belongs to it.
  session.PlacementsLaidOutFor = session.job;
  ASSERT_EQ(SaveEmergencyJob(session), 0);
  EXPECT_EQ(test::ReadBytes("JOB1.SAV.LbL"), placements);

  session.job.SetPieceQuantity(1, 3);  // the placements are of other part sizes now
  ASSERT_EQ(SaveEmergencyJob(session), 0);
  // The label copy of the first save is gone, while BF.lbl itself stays. No details file appears,
  // since this session has no details.
  EXPECT_EQ(test::ListFolder(folder.path()), (std::vector<std::string>{"BF.lbl", "JOB1.SAV.usr"}));
}

TEST_F(EmergencySaveFileTest, AFailedWriteKeepsTheEarlierEmergencyFile) {
  session.MessagesChanged = true;
  test::WriteBytes(std::string(kEmergencyFileName), {7, 7});
  // Installed after the earlier file has been written, as that write would fail too. No job file
  // is named, so the save goes to the default name, where the two old bytes must survive.
  ScopedFileCalls full_disk(test::WithFailingWrite(ENOSPC, 100));
  EXPECT_EQ(SaveEmergencyJob(session), kDosWriteError);
  EXPECT_EQ(test::ReadBytes(std::string(kEmergencyFileName)), (std::vector<std::uint8_t>{7, 7}));
}

}  // namespace
}  // namespace pw
