// The operation parameters screen driven by keys.
#include "screens/operation_screen.h"

#include <filesystem>

#include "screen_fixture.h"
#include "platform/file_calls.h"
#include "records/layout_search_settings.h"
#include "records/settings_files.h"
#include "support/file_faults.h"

namespace pw::screens_test {
namespace {

// Drives the operation parameters screen with scripted keys and checks what it shows, keeps in
// memory and writes to disk. SetUp fills the record, then a test queues its whole script with Type
// before it calls EditOperationParameters. A script that changes something must also answer the
// save question: y writes Op.set and then the settings file, n goes back to what was stored, if
// anything was. The call returns true after a change, even one that is then declined.
class OperationScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    op.SetSizeVariation(2);
    op.SetIterations(3);
    op.SetSquareAdjust(100);
    op.SetEfficiencyTarget(90);
  }
  OperationParameters op;
  LayoutSearchChoice search;
  ProgramSettings settings;
};

TEST_F(OperationScreenTest, NumbersOutsideTheirBoundsAreRefused) {
  struct Case {
    std::int16_t field;
    const char* refused;
    const char* notice;
    const char* accepted;
  };
  // Refused numbers lie one step outside a bound and accepted ones on it. That fixes the ranges at
  // 1 to 3 for field 11, 80 to 98 for field 13 and 1 to 60 for field 15; for field 8 only the top,
  // 150, is tried.
  const Case cases[] = {
      {11, "4", "Too Large -->", "3"},    {11, "0", "Too Small -->", "1"},
      {13, "99", "Too Large -->", "98"},  {13, "79", "Too Small -->", "80"},
      {8, "151", "Too Large -->", "150"}, {15, "61", "Too Large -->", "60"},
      {15, "0", "Too Small -->", "1"},
  };
  for (const Case& c : cases) {
    // A notice left from an earlier case would otherwise count for this one.
    terminal.screens.clear();
    std::int16_t field = c.field;
    // A refused number leaves the field open, so the accepted one goes into the same field. With
    // no Op.set to read back, n leaves it in memory for the next case; field 13 goes to 98, then
    // to 80, a change each time.
    Type({std::string(c.refused) + "\r", std::string(c.accepted) + "\r", "\x1b", "n"});
    EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
    EXPECT_TRUE(terminal.Showed(c.notice)) << c.field << " " << c.refused;
  }
}

TEST_F(OperationScreenTest, SpaceStepsAYesNoFieldAndLettersChoose) {
  std::int16_t field = 1;
  // Space turns field 1 from No to Yes and Enter goes on to field 2, where the letter y chooses
  // Yes directly.
  Type({" ", "\r", "y", "\x1b", "n"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_EQ(Shown(4, 60, 3), "Yes");
  EXPECT_EQ(Shown(5, 60, 3), "Yes");
}

TEST_F(OperationScreenTest, AChoiceFromTheAutomaticList) {
  Entry().Automatic_Menus = true;
  std::int16_t field = 5;
  // The list opens at once; in field 6 Esc closes its list, a second Esc the field.
  Type({kDown, "\r", "\x1b", "\x1b", "y"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_TRUE(terminal.Showed("Fractional"));
  // Choices count from 0. Decimal is 0, so one step down the list gives 1.
  EXPECT_EQ(op.NumberFormat(), 1);
  EXPECT_EQ(Shown(8, 51, 12), "Fractional  ");
}

TEST_F(OperationScreenTest, YesSavesToOpSet) {
  std::int16_t field = 12;
  Type({"5\r", "\x1b", "y"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  OperationParameters saved;
  // Loading into a fresh record shows that the 5 came from the file.
  LoadOperationParameters(saved);
  EXPECT_EQ(saved.Iterations(), 5);
  EXPECT_EQ(saved, op);
}

TEST_F(OperationScreenTest, AFailedSaveSaysSoAndKeepsTheChanges) {
  // A folder with the file's name stands in its place, so the save fails.
  std::filesystem::create_directory(folder.path() + "/Op.set");
  std::int16_t field = 12;
  Type({"5\r", "\x1b", "y", "\x1b", "\x1b"});  // Esc closes the two error notices
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_TRUE(terminal.Showed("OP.set was not saved. The changes stay in memory."));
  EXPECT_EQ(op.Iterations(), 5);
}

TEST_F(OperationScreenTest, NoReadsOpSetBack) {
  // Puts 3 iterations on disk, which n then reads back over the typed 5.
  ASSERT_EQ(SaveOperationParameters(op), 0);
  std::int16_t field = 12;
  Type({"5\r", "\x1b", "n"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_EQ(op.Iterations(), 3);
}

TEST_F(OperationScreenTest, NoWithoutOpSetKeepsTheValueInMemory) {
  std::int16_t field = 12;
  Type({"5\r", "\x1b", "n"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_EQ(op.Iterations(), 5);
}

TEST_F(OperationScreenTest, LeavingWithoutChangesAsksNothing) {
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditOperationParameters(op, search, settings, field));
  EXPECT_FALSE(terminal.Showed("Save data changes to disk?"));
}

TEST_F(OperationScreenTest, AZeroRecordShowsNoAndZerosAndTheFirstChoices) {
  // A new record instead of the one SetUp filled. Its zeros are shown as they are, and leaving
  // with Esc does not count as a change.
  OperationParameters zero;
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditOperationParameters(zero, search, settings, field));
  EXPECT_EQ(Shown(4, 60, 3), "No ");
  EXPECT_EQ(Shown(7, 51, 12), "Default     ");
  EXPECT_EQ(Shown(8, 51, 12), "Decimal     ");
  EXPECT_EQ(Shown(14, 60, 3), "  0");
  EXPECT_EQ(Shown(21, 62, 1), "0");
  EXPECT_EQ(Shown(22, 61, 2), " 0");
}

// The search choice sits in the program's settings file beside Op.set, which
// keeps the 27 bytes older copies of the program read; the file's other
// lines stay as they were.
TEST_F(OperationScreenTest, StrongIsSavedBesideOpSetAndReadsBack) {
  test::WriteBytes(folder.path() + "/Panelwise.cfg", {'k', ' ', '=', ' ', 'v', '\n'});
  // Loaded before the edit so that the settings object holds the unrelated line k = v; the save
  // writes it back with the search lines after it.
  ASSERT_EQ(LoadProgramSettings(settings), 0);
  std::int16_t field = 14;
  // Space steps field 14 from Standard to Strong, and Enter goes on to the seconds in field 15.
  Type({" ", "\r", "30\r", "\x1b", "y"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_EQ(Shown(23, 42, 8), "Strong  ");
  EXPECT_EQ(Shown(23, 65, 2), "30");
  EXPECT_EQ(test::ReadBytes(folder.path() + "/OP.set").size(), OperationParameters::kSize);
  const auto text = test::ReadBytes(folder.path() + "/Panelwise.cfg");
  EXPECT_EQ(std::string(text.begin(), text.end()), "k = v\nsearch = strong\nstrong_seconds = 30\n");
  ProgramSettings read;
  ASSERT_EQ(LoadProgramSettings(read), 0);
  const auto saved = SavedLayoutSearch(read);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Search(), LayoutSearch::kStrong);
  EXPECT_EQ(saved->StrongSecondsToUse(), 30);
  OperationParameters saved_op;
  LoadOperationParameters(saved_op);
  EXPECT_EQ(saved_op, op);
}

TEST_F(OperationScreenTest, AnOldOpSetAloneShowsTheStandardSearch) {
  ASSERT_EQ(SaveOperationParameters(op), 0);
  // The empty settings hold no search choice, so value_or supplies the default one: Standard, with
  // 10 seconds.
  LayoutSearchChoice loaded = SavedLayoutSearch(settings).value_or(LayoutSearchChoice());
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditOperationParameters(op, loaded, settings, field));
  EXPECT_EQ(Shown(23, 42, 8), "Standard");
  EXPECT_EQ(Shown(23, 65, 2), "10");
  EXPECT_EQ(loaded.Search(), LayoutSearch::kStandard);
}

TEST_F(OperationScreenTest, NoReadsTheSearchChoiceBackToo) {
  // The choice is stored in the settings object and not on disk. The n takes it back from there,
  // and the last check shows that declining wrote no file.
  StoreLayoutSearch(settings, search);
  std::int16_t field = 14;
  Type({" ", "\r", "\x1b", "n"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_EQ(search.Search(), LayoutSearch::kStandard);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/Panelwise.cfg"));
}

// Op.set is written first: when the settings file then fails, the notice
// names the settings file, not Op.set.
TEST_F(OperationScreenTest, AFailedSettingsFileIsTheOneTheNoticeNames) {
  ASSERT_EQ(SaveOperationParameters(op), 0);
  // The replaced file calls last as long as this object, so it must be a named local that outlives
  // the edit.
  const ScopedFileCalls failing(test::WithFailingRenameOnto("Panelwise.cfg", EACCES));
  std::int16_t field = 14;
  Type({" ", "\r", "\x1b", "y", "\x1b", "\x1b"});
  EXPECT_TRUE(EditOperationParameters(op, search, settings, field));
  EXPECT_TRUE(terminal.Showed("Panelwise.cfg was not saved."));
  EXPECT_FALSE(terminal.Showed("OP.set was not saved."));
  EXPECT_FALSE(settings.Has(kLayoutSearchKey)) << "the settings in memory are what the file holds";
}

}  // namespace
}  // namespace pw::screens_test
