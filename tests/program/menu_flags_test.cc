// The change flags of the job screens as the menu keeps them, through the
// real screens on a headless terminal, and the warning they give at Exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program/menu_actions.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/entry/field_context.h"

namespace pw::testing {
namespace {

constexpr KeyPress kEsc{27, 0};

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
  FakePrinter printer;
  test::RecordingMessages messages;
  RecordingInteraction interaction;
  test::NullLabelScreen progress;
  FixedClock clock{DateTime{}};
  ProgramServices services{printer, messages, interaction, progress, clock};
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
  session.PartSizesChanged = true;
  session.CustomerChanged = true;
  Visit("ppe", "");
  Visit("pc", "");
  RunUntilExit();
  EXPECT_FALSE(session.PartSizesChanged);
  EXPECT_FALSE(session.CustomerChanged);
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(term.PendingEvents(), 0u);
}

// Each part sizes screen keeps the job's one flag: a visit to any of them
// without changes clears what another visit set.
TEST_F(MenuFlagsTest, ThePartSizesScreensShareOneFlag) {
  for (const char* letters : {"ppe", "ppa", "pps"}) {
    SCOPED_TRACE(letters);
    session = Session{};
    Visit("ppa", "5");
    Visit(letters, "");
    RunUntilExit();
    EXPECT_FALSE(session.PartSizesChanged);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(term.PendingEvents(), 0u);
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

}  // namespace
}  // namespace pw::testing
