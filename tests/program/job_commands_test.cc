/*
 * Runs saving, retrieving and erasing of jobs as a user would, with typed keys queued on a
 * snapshot terminal, and then compares the files on disk, the session and the text shown. A test
 * queues its keys before the call, in the order the prompts read them: the file name, then Y or N,
 * then a key that closes a notice. The job goes to a .usr file, with placements in an .LbL
 * companion and piece details in a .dtl file beside it. BF.lbl is the working placement file that
 * saving copies from and retrieving copies to.
 */
#include "program/job_commands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "records/details_file.h"
#include "records/job_file.h"
#include "support/file_faults.h"
#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {
namespace {

using test::ReadBytes;
using test::WriteBytes;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A job that uses the far ends of its tables, as retrieving must bring back.
Session SampleJob() {
  Session s;
  s.customer.SetName1("Alder Kitchens");
  s.customer.SetJobName("Base units");
  s.job.SetSheetLength(1, 96);
  s.job.SetSheetHeight(6, 48.5);
  s.job.SetSheetQuantity(1, 3);  // stock left after a layout run
  s.job.SetSheetQuantity(6, 7);
  s.job.SetSawKerf(0.125);
  s.job.SetPieceDescription(9, "Shelf");
  // Piece 49 has sizes but no description and piece 9 the reverse, so a slot read back at the
  // wrong index shows up as a byte difference.
  s.job.SetPieceLength(49, 23.75);
  s.job.SetPieceQuantity(49, 12);
  s.messages.SetMessageText(10, "Edge band the fronts");
  return s;
}

// Compares the raw bytes of the three records only. Piece details, placements and change flags are
// outside it, so tests that care about those check them separately.
void ExpectSameJob(const Session& a, const Session& b) {
  EXPECT_EQ(a.customer.Bytes(), b.customer.Bytes());
  EXPECT_EQ(a.job.Bytes(), b.job.Bytes());
  EXPECT_EQ(a.messages.Bytes(), b.messages.Bytes());
}

// Placement records as a layout run leaves them: sheet n filled with byte n.
std::vector<std::uint8_t> PlacementBytes(int sheets) {
  std::vector<std::uint8_t> bytes;
  // PlacementBytes(2) is kSize bytes of 1 followed by kSize bytes of 2. Different sheet counts
  // give different lengths, so one comparison tells which file the content came from.
  for (int n = 1; n <= sheets; ++n) bytes.insert(bytes.end(), PlacementRecord::kSize, static_cast<std::uint8_t>(n));
  return bytes;
}

class JobCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToolkit(&terminal); }

  // The tests type bare names such as job1 and look for the results here, so they depend on the
  // commands working in this folder.
  std::string At(const std::string& name) const { return folder.path() + "/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(At(name)); }
  std::vector<std::string> Files() const { return test::ListFolder(folder.path()); }

  // A saved job on disk as another session wrote it.
  void SaveOnDisk(const std::string& name, const Session& s) {
    // ASSERT_EQ needs a void function and, on failure, leaves only this helper; the calling test
    // carries on. No piece details are written.
    ASSERT_EQ(WriteJobFile(At(name), s.customer, s.job, s.messages), 0);
  }

  test::TempFolder folder;
  test::SnapshotTerminal terminal;
  Session session = SampleJob();
};

TEST_F(JobCommandsTest, SaveWritesTheJobAndThePlacementsBesideIt) {
  WriteBytes(At("BF.lbl"), PlacementBytes(3));
  // The copy of the job marks BF.lbl as laid out for exactly these part sizes, which is what lets
  // the save take it as the companion.
  session.PlacementsLaidOutFor = session.job;  // as a run leaves them
  session.PartSizesChanged = session.CustomerChanged = session.MessagesChanged = true;
  terminal.PushKeys("job1\r");
  EXPECT_TRUE(SaveJob(session));

  // The typed name is put in capitals, while the extension the program adds keeps its own
  // spelling. Comparing the whole listing also catches any leftover file.
  EXPECT_EQ(Files(), (std::vector<std::string>{"BF.lbl", "JOB1.LbL", "JOB1.usr"}));
  const std::vector<std::uint8_t> saved = ReadBytes(At("JOB1.usr"));
  // Must stop the test on a short file: the std::equal below takes no end for its second range and
  // would read past it.
  ASSERT_EQ(saved.size(), 2603u);
  EXPECT_TRUE(std::equal(session.customer.Bytes().begin(), session.customer.Bytes().end(), saved.begin()));
  EXPECT_EQ(ReadBytes(At("JOB1.LbL")), PlacementBytes(3));
  EXPECT_FALSE(session.PartSizesChanged || session.CustomerChanged || session.MessagesChanged);
}

TEST_F(JobCommandsTest, SaveWithoutALayoutRunWritesNoCompanion) {
  terminal.PushKeys("job1\r");
  EXPECT_TRUE(SaveJob(session));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB1.usr"}));
}

TEST_F(JobCommandsTest, SaveOverAnExistingFileAsksFirst) {
  // The file on disk is in small letters and the typed name in capitals, so the question appears
  // only if names are matched without regard to case.
  WriteBytes(At("job1.usr"), Bytes("old job"));
  session.PartSizesChanged = true;
  terminal.PushKeys("JOB1\rN");
  EXPECT_FALSE(SaveJob(session));
  EXPECT_TRUE(terminal.Showed("File Exists.  Over write existing file? (Y/N)?"));
  EXPECT_EQ(ReadBytes(At("job1.usr")), Bytes("old job"));
  EXPECT_TRUE(session.PartSizesChanged);

  terminal.PushKeys("JOB1\rY");
  EXPECT_TRUE(SaveJob(session));
  // The file the user sees is the one replaced, whatever its spelling.
  EXPECT_EQ(Files(), (std::vector<std::string>{"job1.usr"}));
  EXPECT_EQ(ReadBytes(At("job1.usr")).size(), 2603u);
}

TEST_F(JobCommandsTest, SaveTakesATypedUsrAndRefusesOtherExtensions) {
  terminal.PushKeys("job2.Usr\r");
  // A typed extension is put in capitals with the rest of the name, giving JOB2.USR rather than
  // the JOB2.usr that a bare job2 would give.
  EXPECT_TRUE(SaveJob(session));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB2.USR"}));

  terminal.screens.clear();
  terminal.PushKeys("job3.txt\r");
  terminal.PushKeys("\x1b");  // the notice
  terminal.PushKeys("\x1b");  // the prompt asked again
  EXPECT_FALSE(SaveJob(session));
  EXPECT_TRUE(terminal.Showed("Illegal filename!"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB2.USR"}));
}

TEST_F(JobCommandsTest, AFailedSaveSaysWhyAndKeepsEverything) {
  WriteBytes(At("JOB1.usr"), Bytes("old job"));
  session.CustomerChanged = true;
  const Session before = session;
  terminal.PushKeys("job1\rY");
  terminal.PushKeys("\x1b");  // the notice
  {
    // The block limits the failing writes to the save, so the checks below read the folder with
    // normal file calls.
    ScopedFileCalls full_disk(test::WithFailingWrite(ENOSPC, 100));
    EXPECT_FALSE(SaveJob(session));
  }
  EXPECT_TRUE(terminal.Showed(DosErrorText(kDosWriteError)));
  // A save that fails partway must neither cut short the old file nor leave a partial one beside
  // it.
  EXPECT_EQ(ReadBytes(At("JOB1.usr")), Bytes("old job"));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB1.usr"}));
  ExpectSameJob(session, before);
  EXPECT_TRUE(session.CustomerChanged);
}

TEST_F(JobCommandsTest, RetrieveRestoresEveryFieldAndThePlacements) {
  SaveOnDisk("JOB1.usr", session);
  WriteBytes(At("JOB1.LbL"), PlacementBytes(2));
  WriteBytes(At("BF.lbl"), PlacementBytes(5));
  const Session saved = session;
  // Blanking the session after taking the copy means every matching byte below must have come from
  // disk.
  session = Session{};
  terminal.PushKeys("job1\rY");
  RetrieveJob(session);

  EXPECT_TRUE(terminal.Showed("Replace Current Data"));
  ExpectSameJob(session, saved);
  EXPECT_EQ(session.job.SheetQuantity(6), 7);
  // Two sheets, not five or seven: the companion replaces the working file instead of being added
  // to it.
  EXPECT_EQ(ReadBytes(At("BF.lbl")), PlacementBytes(2));
}

TEST_F(JobCommandsTest, RetrieveWithoutCompanionLeavesThePlacementsAlone) {
  SaveOnDisk("JOB1.usr", session);
  WriteBytes(At("BF.lbl"), PlacementBytes(4));
  session = Session{};
  terminal.PushKeys("\r");   // "*.usr": the list
  terminal.PushKeys("J\r");  // JOB1.USR
  terminal.PushKeys("Y");
  RetrieveJob(session);
  ExpectSameJob(session, SampleJob());
  EXPECT_EQ(ReadBytes(At("BF.lbl")), PlacementBytes(4));
}

TEST_F(JobCommandsTest, RetrieveThatDoesNotHappenChangesNothing) {
  SaveOnDisk("JOB1.usr", SampleJob());
  // One byte less than the 2603 of a whole job file, the closest a short file can come.
  WriteBytes(At("SHORT.usr"), std::vector<std::uint8_t>(2602, 1));
  WriteBytes(At("JOB3.LbL"), PlacementBytes(1));
  WriteBytes(At("BF.lbl"), PlacementBytes(2));
  session = Session{};
  session.customer.SetName1("In memory");
  const Session before = session;
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    const char* shown;
  };
  // A missing file is reported straight after the name, so its keys hold no Y. The short and wrong
  // files are refused only after the user has agreed to replace the data, and even then the
  // session must stay whole.
  const Case cases[] = {
      {"Esc in the prompt", {"\x1b"}, nullptr},
      {"answer N", {"job1\r", "N"}, "Replace Current Data"},
      {"missing file", {"nothing\r", "\x1b"}, "File not Found"},
      {"short file", {"short\r", "Y", "\x1b"}, "Error Reading the Data File"},
      {"placements, not a job", {"job3.lbl\r", "Y", "\x1b"}, "Error Reading the Data File"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.screens.clear();
    for (const char* keys : c.keys) terminal.PushKeys(keys);
    RetrieveJob(session);
    if (c.shown != nullptr) {
      EXPECT_TRUE(terminal.Showed(c.shown));
    }
    // A key left over would be read by the next case and shift all its answers.
    EXPECT_EQ(terminal.PendingEvents(), 0u);
    ExpectSameJob(session, before);
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"BF.lbl", "JOB1.usr", "JOB3.LbL", "SHORT.usr"}));
  EXPECT_EQ(ReadBytes(At("BF.lbl")), PlacementBytes(2));
}

TEST_F(JobCommandsTest, EraseRemovesTheJobAndItsCompanion) {
  SaveOnDisk("JOB1.usr", session);
  WriteBytes(At("JOB1.LbL"), PlacementBytes(1));
  SaveOnDisk("JOB2.usr", session);
  WriteBytes(At("BF.lbl"), PlacementBytes(1));

  terminal.PushKeys("job1\rN");
  EraseJob(session);
  EXPECT_TRUE(terminal.Showed("Erase the Data File"));
  EXPECT_EQ(Files().size(), 4u);

  terminal.PushKeys("job1\rY");
  EraseJob(session);
  // BF.lbl belongs to no saved name, so erasing a job leaves it.
  EXPECT_EQ(Files(), (std::vector<std::string>{"BF.lbl", "JOB2.usr"}));

  terminal.PushKeys("job2\rY");  // no companion: only the data file goes
  EraseJob(session);
  EXPECT_EQ(Files(), (std::vector<std::string>{"BF.lbl"}));

  terminal.screens.clear();
  terminal.PushKeys("job2\r\x1b");
  EraseJob(session);
  EXPECT_TRUE(terminal.Showed("File not Found"));
  // Erasing works on files only; the job in memory stays, even when it is the one erased.
  ExpectSameJob(session, SampleJob());
}

TEST_F(JobCommandsTest, PieceDetailsGoWithTheJobAndADamagedFileIsRefused) {
  session.details.SetKeepsDirection(1, true);
  session.details.SetBand(1, PieceEdge::kWidth1, "PVC2");
  session.details.SetPartCode(9, "SHELF-9");
  const Session saved = session;
  terminal.PushKeys("job1\r");
  EXPECT_TRUE(SaveJob(session));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB1.dtl", "JOB1.usr"}));
  EXPECT_EQ(ReadBytes(At("JOB1.usr")).size(), 2603u);

  session = Session{};
  terminal.PushKeys("job1\rY");
  RetrieveJob(session);
  ExpectSameJob(session, saved);
  EXPECT_EQ(session.details, saved.details);

  // Bytes changed on disk: the job still comes, without its details.
  std::vector<std::uint8_t> damaged = ReadBytes(At("JOB1.dtl"));
  // Flipping one bit changes the byte whatever its value and keeps the file length, so only a
  // check of the content can refuse it.
  damaged[100] ^= 1;
  WriteBytes(At("JOB1.dtl"), damaged);
  terminal.screens.clear();
  terminal.PushKeys("job1\rY");
  terminal.PushKeys("\x1b");  // the notice
  RetrieveJob(session);
  EXPECT_TRUE(terminal.Showed(kDamagedDetailsNotice));
  ExpectSameJob(session, saved);
  // The session still held good details from the retrieve before, so this also shows that a
  // refused file clears them.
  EXPECT_FALSE(session.details.HasAny());
  EXPECT_EQ(terminal.PendingEvents(), 0u);

  // Saved again without details, the damaged file goes; erasing takes the rest.
  terminal.PushKeys("job1\rY");
  EXPECT_TRUE(SaveJob(session));
  EXPECT_EQ(Files(), (std::vector<std::string>{"JOB1.usr"}));
  session.details = saved.details;
  terminal.PushKeys("job1\rY");
  EXPECT_TRUE(SaveJob(session));
  terminal.PushKeys("job1\rY");
  EraseJob(session);
  EXPECT_TRUE(Files().empty());
}

TEST(CompanionLabelName, ReplacesTheExtension) {
  EXPECT_EQ(CompanionLabelName("JOB1.USR"), "JOB1.lbl");
  // Only a dot after the last slash starts an extension. With no extension in the name, cutting at
  // the last dot of the path would give /HOME/A.lbl.
  EXPECT_EQ(CompanionLabelName("/HOME/A.B/JOB1.USR"), "/HOME/A.B/JOB1.lbl");
  EXPECT_EQ(CompanionLabelName("/HOME/A.B/JOB1"), "/HOME/A.B/JOB1.lbl");
}

}  // namespace
}  // namespace pw
