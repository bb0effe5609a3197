// Whose placements the placement file holds, through the menu with the keys
// a user types: labels, View Layouts and a save take them as the job's only
// when they were laid out (or retrieved) for the part sizes as they stand.

#include "program/job_placements.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "program/emergency_save.h"
#include "program/main_menu.h"
#include "program/menu_actions.h"
#include "platform/file_calls.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "support/door_sheets_job.h"
#include "support/fake_program_services.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/entry/field_context.h"

namespace pw::testing {
namespace {

using test::ReadBytes;

// Sheets of an earlier job: one 40 x 40 door each.
void WriteEarlierPlacements(const std::string& name, int sheets) {
  PlacementFileWriter writer;
  ASSERT_EQ(writer.Create(name), 0);
  PlacementRecord record;
  record.SetPieceNo(1, 1);
  record.SetRightX(1, 40);
  record.SetTopY(1, 40);
  for (int n = 0; n < sheets; ++n) ASSERT_EQ(writer.Append(record), 0);
  ASSERT_EQ(writer.Close(), 0);
}

// The door job, saved as another session left it.
void SaveDoorJob(const std::string& name) {
  Session s;
  s.customer.SetJobName("Doors");
  test::FourDoorSheetsJob(s);
  ASSERT_EQ(WriteJobFile(name, s.customer, s.job, s.messages), 0);
}

class JobPlacementsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    Session settings;
    test::FourDoorSheetsJob(settings);  // its label and run settings, no job
    session.operation = settings.operation;
    session.label_setup = settings.label_setup;
    WriteEarlierPlacements(std::string(kPlacementFileName), 4);
    test::WriteBytes("kitchen.csv", Bytes("Kind,Length,Width,Quantity,Description,Value\n"
                                          "sheet,96,48,4,,\n"
                                          ",30,20,2,Drawer front,\n"
                                          ",20,10,3,Rail,\n"));
  }

  static std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
  }

  // Runs the menu item `caption` of the pull-down `parent` as the menu
  // does, with `keys` typed and `answers` given to its questions.
  void Do(std::string_view parent, std::string_view caption, std::string_view keys = "",
          std::deque<char> answers = {}) {
    messages.answers = std::move(answers);
    term.PushKeys(keys);
    BuildMenuDispatch(services)[MainMenuItemNumber(parent, caption)](session);
    EXPECT_EQ(term.PendingEvents(), 0u) << caption << ": every key was read";
  }
  void Import() { Do("File", "Import Cut List", "kitchen\r"); }
  void Save() { Do("File", "Save", std::filesystem::exists("JOB1.usr") ? "job1\rY" : "job1\r"); }
  void LayOut() { Do("Sheet Layout", "Screen Output", "\x1b"); }  // Esc leaves the sheets
  void AllLabels() { Do("Label Printing", "All Labels", "", {'Y'}); }

  int Refusals() const {
    int n = 0;
    for (const auto& m : messages.shown) n += m.text == kJobNotLaidOutNotice;
    return n;
  }
  int LabelsPrinted() const {
    int n = 0;
    std::size_t at = 0;
    while ((at = printer.received.find("Sheet Number", at)) != std::string::npos) {
      ++n;
      ++at;
    }
    return n;
  }

  test::TempFolder folder;
  Session session;
  test::FakeProgramServices fakes;
  ProgramServices& services = fakes.services;
  FakePrinter& printer = fakes.printer;
  test::RecordingMessages& messages = fakes.messages;
};

// The kitchen job imported where BF.lbl holds an earlier job's doors: no
// label, no sheet and no saved label file comes from those; once laid out,
// its own do.
TEST_F(JobPlacementsTest, AnImportedJobTakesNothingOfAnEarlierJobsLayout) {
  const std::vector<std::uint8_t> earlier = ReadBytes(std::string(kPlacementFileName));
  test::WriteBytes("JOB1.LbL", earlier);  // an earlier save of a job of that name
  Import();
  AllLabels();
  Do("Partial Label List", "Print Labels for One Sheet");
  Do("Sheet Layout", "View Layouts");
  Save();
  EXPECT_EQ(Refusals(), 3);
  EXPECT_TRUE(printer.received.empty());
  EXPECT_TRUE(std::filesystem::exists("JOB1.usr"));
  EXPECT_FALSE(std::filesystem::exists("JOB1.LbL")) << "the old label file went with the old job";
  EXPECT_EQ(ReadBytes(std::string(kPlacementFileName)), earlier);

  LayOut();  // the placements are the kitchen's now
  AllLabels();
  EXPECT_EQ(LabelsPrinted(), 5);
  EXPECT_NE(printer.received.find("Drawer front"), std::string::npos);
  Save();
  EXPECT_EQ(ReadBytes("JOB1.LbL"), ReadBytes(std::string(kPlacementFileName)));
  EXPECT_EQ(Refusals(), 3);
  EXPECT_EQ(term.PendingEvents(), 0u);
}

// After a run, changing where pieces go (a size, a quantity, their order,
// the stock) leaves the placements another job's; what a layout does not
// use (a description, the stock count) does not.
TEST_F(JobPlacementsTest, AChangeOfThePiecesAfterARunNeedsANewRun) {
  const struct {
    const char* name;
    void (*change)(JobData&);
    bool refused;
  } cases[] = {
      {"a quantity", [](JobData& j) { j.SetPieceQuantity(2, 4); }, true},
      {"a length", [](JobData& j) { j.SetPieceLength(1, 31); }, true},
      {"the order", [](JobData& j) { j.SwapPieces(1, 2); }, true},
      {"the sheet", [](JobData& j) { j.SetSheetLength(1, 97); }, true},
      {"the kerf", [](JobData& j) { j.SetSawKerf(0.25); }, true},
      {"a description", [](JobData& j) { j.SetPieceDescription(1, "Door"); }, false},
      {"the sheets in stock", [](JobData& j) { j.SetSheetQuantity(1, 9); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session.ClearJob();
    session.ClearChangeFlags();
    session.PlacementsLaidOutFor.reset();
    messages.shown.clear();
    printer.received.clear();
    Import();
    LayOut();
    c.change(session.job);
    AllLabels();
    EXPECT_EQ(Refusals(), c.refused ? 1 : 0);
    EXPECT_EQ(LabelsPrinted(), c.refused ? 0 : 5);
  }
}

// A run whose placements cannot take the file's place leaves the file as it
// was, and so whose placements it holds: those of the run before, made for
// the quantities before.
TEST_F(JobPlacementsTest, ARunThatCannotWriteItsPlacementsLeavesThemWhoseTheyWere) {
  Import();
  LayOut();
  session.job.SetPieceQuantity(1, 1);
  {
    ScopedFileCalls refused(test::WithFailingRename(EACCES));
    Do("Sheet Layout", "Screen Output", "\x1b\x1b");  // the sheets, the notice
  }
  AllLabels();
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(LabelsPrinted(), 0);
  session.job.SetPieceQuantity(1, 2);  // back to the quantities laid out
  AllLabels();
  EXPECT_EQ(LabelsPrinted(), 5);
}

// A retrieved job with its label file prints its labels; one without prints
// none of the placements another job left.
TEST_F(JobPlacementsTest, ARetrievedJobHasTheLabelsSavedWithIt) {
  SaveDoorJob("NOLBL.usr");
  SaveDoorJob("WITHLBL.usr");
  WriteEarlierPlacements("WITHLBL.LbL", 2);
  Do("File", "Retreive", "nolbl\rY");
  AllLabels();
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(LabelsPrinted(), 0);

  Do("File", "Retreive", "withlbl\rY");
  AllLabels();
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(LabelsPrinted(), 2);
  EXPECT_EQ(term.PendingEvents(), 0u);
}

// A retrieve that cannot put the job's labels in the placement file (a full
// disk) says so and leaves them in the job's label file: they are still the
// job's. A save of the job as it lays out (the one at a hang-up too) keeps
// that file under the same name, copies it under another, and gives a job
// whose pieces changed none.
TEST_F(JobPlacementsTest, ARetrieveThatCannotRestoreTheLayoutsLeavesThemInTheLabelFile) {
  SaveDoorJob("KITB.usr");
  WriteEarlierPlacements("KITB.LbL", 2);
  const std::vector<std::uint8_t> labels = ReadBytes("KITB.LbL");
  {
    ScopedFileCalls full_disk(test::WithFailingRenameOnto(std::string(kPlacementFileName), ENOSPC));
    Do("File", "Retreive", "kitb\rY\x1b");  // the name, the question, the notice
  }
  EXPECT_TRUE(term.Showed("Sheet layouts of the job not restored: Disk write error."));
  EXPECT_EQ(ReadBytes(std::string(kPlacementFileName)).size(), 4 * PlacementRecord::kSize);
  AllLabels();
  Do("Sheet Layout", "View Layouts");
  EXPECT_EQ(LabelsPrinted(), 0);
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto& m : messages.shown) EXPECT_EQ(m.text, kJobLayoutsNotRestoredNotice);

  session.job.SetSheetQuantity(1, 9);  // the stock takes no part in the layout
  session.PartSizesChanged = true;
  std::string emergency;
  ASSERT_EQ(SaveEmergencyJob(session, &emergency), 0);
  EXPECT_EQ(ReadBytes(emergency.substr(0, emergency.size() - 3) + "LbL"), labels) << "at a hang-up";
  Do("File", "Save", "kitb\rY");
  EXPECT_EQ(ReadBytes("KITB.LbL"), labels);
  Do("File", "Save", "kitc\r");
  EXPECT_EQ(ReadBytes("KITC.LbL"), labels);
  session.job.SetPieceQuantity(1, 1);
  Do("File", "Save", "kitd\r");
  EXPECT_FALSE(std::filesystem::exists("KITD.LbL"));
  EXPECT_EQ(ReadBytes("KITB.LbL"), labels);
}

// Before there is any job, the placements on file are the last job's, as
// an earlier run of the program left them: labels and the sheets as before.
TEST_F(JobPlacementsTest, BeforeAnyJobThePlacementsAreTheLastJobs) {
  AllLabels();
  EXPECT_EQ(Refusals(), 0);
  EXPECT_EQ(LabelsPrinted(), 4);
  EXPECT_EQ(term.PendingEvents(), 0u);
}

}  // namespace
}  // namespace pw::testing
