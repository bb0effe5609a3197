// The program settings screen driven by keys.
#include "screens/program_settings_screen.h"

#include <filesystem>
#include <string>

#include "screen_fixture.h"

namespace pw::screens_test {
namespace {

// Drives the program settings screen with scripted keys and checks the settings object and the
// text of Panelwise.cfg. After a change, Esc brings the save question: y writes the file, n
// restores the settings. Leaving without a change writes nothing. FileText returns the file's
// bytes as they are, so a comparison covers line order, spacing and the kept comment.
std::string FileText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

class ProgramSettingsScreenTest : public ScreenTest {
 protected:
  std::string SettingsText() const { return FileText(folder.path() + "/Panelwise.cfg"); }
  ProgramSettings settings;
};

// A missing file shows every setting at its default; the edits are written
// as words and numbers a person can read, after the lines already there.
TEST_F(ProgramSettingsScreenTest, EveryKindOfFieldIsSavedAsText) {
  settings = ProgramSettings::FromText("# the shop's\nfuture = kept\n");
  std::int16_t field = 1;
  // One entry for each of fields 1 to 7, ended by Enter: typed text or a number, or a space that
  // steps a choice once, such as LPT1 to queue or A4 to letter.
  Type({"3.5\r", " ", "\r", " ", "\r", "Shop queue\r", "a4-3x8\r", " ", "\r", "4\r", "\x1b", "y"});
  EXPECT_TRUE(EditProgramSettings(settings, field));
  EXPECT_EQ(SettingsText(),
            "# the shop's\nfuture = kept\nedge_trim = 3.5\nprint_cut_sequence = yes\n"
            "printer = queue\nprint_queue = Shop queue\nlabel_sheet = a4-3x8\npaper = letter\n"
            "search_threads = 4\n");
  ProgramSettings read;
  ASSERT_EQ(LoadProgramSettings(read), 0);
  EXPECT_EQ(read, settings);
}

TEST_F(ProgramSettingsScreenTest, DefaultsAndValuesNoScreenAllowsShowTheDefault) {
  // Four values the screen cannot take, with label_sheet and paper left out. Showing defaults for
  // them is not a change, so the call returns false.
  settings = ProgramSettings::FromText(
      "edge_trim = -2\nprint_cut_sequence = perhaps\nprinter = fax\nsearch_threads = 4000\n");
  std::int16_t field = 1;
  Type({"\x1b"});
  EXPECT_FALSE(EditProgramSettings(settings, field));
  EXPECT_EQ(Shown(4, 54, 8), "   0.000");
  EXPECT_EQ(Shown(5, 60, 3), "No ");
  EXPECT_EQ(Shown(10, 51, 12), "LPT1        ");
  EXPECT_EQ(Shown(12, 37, 31), "a4-3x7                         ");
  EXPECT_EQ(Shown(13, 51, 12), "A4          ");
  EXPECT_EQ(Shown(17, 60, 3), "  0");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/Panelwise.cfg"));
}

TEST_F(ProgramSettingsScreenTest, NoUndoesTheChangesAndBoundsHold) {
  settings.SetNumber("edge_trim", 0.5);
  const ProgramSettings before = settings;
  std::int16_t field = 1;
  // 1000 is refused and 8 is taken. No file exists, so the 0.5 must come back from memory after n.
  Type({"1000\r", "8\r", "\x1b", "n"});
  EXPECT_TRUE(EditProgramSettings(settings, field));
  EXPECT_TRUE(terminal.Showed("Too Large -->"));
  EXPECT_EQ(settings, before);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/Panelwise.cfg"));
}

TEST_F(ProgramSettingsScreenTest, AFailedSaveSaysSoAndKeepsTheChanges) {
  // A folder of that name makes the write fail.
  std::filesystem::create_directory(folder.path() + "/Panelwise.cfg");
  std::int16_t field = 7;
  Type({"8\r", "\x1b", "y", "\x1b", "\x1b"});
  EXPECT_TRUE(EditProgramSettings(settings, field));
  EXPECT_TRUE(terminal.Showed("Panelwise.cfg was not saved. The changes stay in memory."));
  EXPECT_EQ(settings.Integer("search_threads", 0, 0, 999), 8);
}

}  // namespace
}  // namespace pw::screens_test
