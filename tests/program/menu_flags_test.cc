// The change flags of the job screens as the menu keeps them, through the
// real screens on a headless terminal, and the warning they give at Exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pc_keys.h"
#include "program/menu_actions.h"
#include "support/fake_program_services.h"
#include "support/hanging_up_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/entry/field_context.h"

namespace pw::testing {
namespace {

constexpr KeyPress kEsc{27, 0}, kShiftF5{0, pc_key::kShiftF1 + 4};

class MenuFlagsTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    const char* build = std::getenv("PANELWISE_BUILD_DIR");
    SetImageDirectory(build ? std::string(build)
                            : std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string());
  }
  void TearDown() override { SetImageDirectory(""); }

  // Opens the item by its hot letters, types `keys` on its screen, leaves
  // with Esc and answers what leaving asks; then goes home to the bar.
  void Visit(std::string_view letters, std::string_view keys, std::string_view answers = "") {
    term.PushKeys(letters);
    term.PushKeys(keys);
    term.PushKey(kEsc);
    term.PushKeys(answers);
    for (int i = 0; i < 3; ++i) term.PushKey(kEsc);
  }
  void RunUntilExit(char answer_to_warning = 0) {
    term.PushKeys("ee");
    if (answer_to_warning) term.PushKeys(std::string(1, answer_to_warning));
    RunMainMenuLoop(session, BuildMenuDispatch(services));
  }
  bool WarningShown() const {
    for (std::size_t n = 0; n < term.InputWaits(); ++n) {
      for (int row = 1; row <= 25; ++row) {
        if (term.LineAtWait(n, row).find("Warning - Data and/or Label Changes are NOT Saved.") !=
            std::string::npos) {
          return true;
        }
      }
    }
    return false;
  }

  test::TempFolder folder;
  Session session;
  test::FakeProgramServices fakes;
  ProgramServices& services = fakes.services;
};

TEST_F(MenuFlagsTest, EachJobScreenSetsItsOwnFlag) {
  struct Case {
    const char* letters;
    bool Session::*flag;
  };
  for (const Case& c :
       {Case{"ppe", &Session::PartSizesChanged}, Case{"ppa", &Session::PartSizesChanged},
        Case{"pps", &Session::PartSizesChanged}, Case{"pc", &Session::CustomerChanged},
        Case{"pm", &Session::MessagesChanged}}) {
    SCOPED_TRACE(c.letters);
    session = Session{};
    Visit(c.letters, "7");
    RunUntilExit('N');
    EXPECT_TRUE(session.*c.flag);
    EXPECT_EQ(session.PartSizesChanged + session.CustomerChanged + session.MessagesChanged, 1);
    EXPECT_EQ(term.PendingEvents(), 0u);
  }
}

TEST_F(MenuFlagsTest, AVisitWithoutChangesClearsTheFlagSoExitAsksNothing) {
  Visit("ppe", "7");
  Visit("pc", "7");
  Visit("ppe", "");
  Visit("pc", "");
  RunUntilExit();
  EXPECT_FALSE(session.PartSizesChanged);
  EXPECT_FALSE(session.CustomerChanged);
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(term.PendingEvents(), 0u);
}

// A visit without changes clears what an earlier visit to the same screen
// changed, never what it did not see made: a change on another part sizes
// screen, or an import, stays unsaved until a save.
TEST_F(MenuFlagsTest, AVisitClearsOnlyWhatItsOwnScreenChanged) {
  const std::string csv = "Length,Width\n720,560\n";
  test::WriteBytes("parts.csv", {csv.begin(), csv.end()});
  const struct {
    const char* name;
    const char* change_letters;
    const char* change_keys;
    const char* visit;
    bool warned;
  } cases[] = {
      {"the same screen", "ppa", "5", "ppa", false},
      {"Enter Part Sizes after All Part Sizes", "ppa", "5", "ppe", true},
      {"Stock Sheets after All Part Sizes", "ppa", "5", "pps", true},
      {"All Part Sizes after an import", "pfi", "parts\r", "ppa", true},
      {"Enter Part Sizes after an import", "pfi", "parts\r", "ppe", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session = Session{};
    session.job.SetSheetLength(1, 2800);  // a list without sheets then asks nothing
    session.job.SetSheetHeight(1, 2070);
    term = test::SnapshotTerminal{};
    DisplayTest::SetUp();
    Visit(c.change_letters, c.change_keys);
    Visit(c.visit, "");
    Visit(c.visit, "");
    RunUntilExit('N');
    EXPECT_EQ(WarningShown(), c.warned);
    EXPECT_EQ(term.PendingEvents(), c.warned ? 0u : 1u)
        << "the answer is left when nothing is asked";
  }
}

TEST_F(MenuFlagsTest, SettingsScreensLeaveTheJobFlagsAlone) {
  Visit("cc", "x", "n");  // do not save Co.set
  RunUntilExit();
  EXPECT_FALSE(WarningShown());
  EXPECT_FALSE(std::filesystem::exists("CO.set"));
  EXPECT_EQ(term.PendingEvents(), 0u);
}

TEST_F(MenuFlagsTest, WarningYesReopensOnSaveAndASaveClearsTheFlags) {
  Visit("pc", "Alder");
  term.PushKeys("ee");
  term.PushKeys("Y");
  term.PushKeys("\r");       // the menu is open on Save: Enter chooses it
  term.PushKeys("JOB1\r");   // the file name
  for (int i = 0; i < 3; ++i) term.PushKey(kEsc);
  RunUntilExit();
  EXPECT_TRUE(WarningShown());
  EXPECT_FALSE(session.CustomerChanged);
  EXPECT_EQ(std::filesystem::file_size("JOB1.usr"), 2603u);
  EXPECT_EQ(term.PendingEvents(), 0u) << "the second Exit asked nothing";
}

// A hang-up with Grain and Edges open, or All Part Sizes again after it:
// the details changed there, the one being typed as Enter would take it,
// are an unsaved change, which the save at a hang-up writes.
TEST_F(MenuFlagsTest, AHangUpOnGrainAndEdgesKeepsTheDetailsAsUnsaved) {
  const struct {
    const char* name;
    const char* keys;  // after Shift-F5 on All Part Sizes' first row
    bool keeps_direction;
    const char* band;
  } cases[] = {
      {"a band being typed", "\rabs2", false, "ABS2"},
      {"a band entered", "\rabs2\r", false, "ABS2"},
      {"the grain shown, not yet taken", " ", true, ""},
      {"back on All Part Sizes", "\rabs2\r\x1b", false, "ABS2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session = Session{};
    test::HangingUpTerminal hanging;
    ResetToolkit(&hanging);
    MouseStartup();
    Entry().Automatic_Menus = false;  // a choice is shown in its field, not in a list
    hanging.PushKeys("ppa");
    hanging.PushKey(kShiftF5);
    hanging.PushKeys(c.keys);
    EXPECT_THROW(RunMainMenuLoop(session, BuildMenuDispatch(services)), ScriptExhausted);
    EXPECT_TRUE(session.HasUnsavedChanges());
    EXPECT_EQ(session.details.KeepsDirection(1), c.keeps_direction);
    EXPECT_EQ(session.details.Band(1, PieceEdge::kLength1), c.band);
  }
  ResetToolkit(&term);
}

}  // namespace
}  // namespace pw::testing
