// The whole program on a headless terminal: start-up from the settings
// files to the introduction, then the menu.

#include "program/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program/main_menu.h"
#include "records/settings_files.h"
#include "support/fake_printer.h"
#include "support/temp_folder.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/palette.h"
#include "toolkit/display/screen_image_directory.h"

namespace pw::testing {
namespace {

constexpr KeyPress kEsc{27, 0};

// A terminal on which the first `typed_ahead` scripted keys were typed
// before the program asked, and the rest arrive as it waits.
class TypedAheadTerminal : public test::SnapshotTerminal {
 public:
  using SnapshotTerminal::SnapshotTerminal;
  bool EventWaiting() override { return typed_ahead > 0 && SnapshotTerminal::EventWaiting(); }
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    if (typed_ahead > 0) --typed_ahead;
    return SnapshotTerminal::NextEvent(timeout_ms);
  }
  int typed_ahead = 0;
};

class ProgramStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pictures lie in the build folder, above this test's own folder.
    const char* build = std::getenv("PANELWISE_BUILD_DIR");
    SetImageDirectory(build ? std::string(build)
                            : std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string());
  }
  void TearDown() override { SetImageDirectory(""); }

  void Run(TypedAheadTerminal& terminal) { RunProgram(terminal, printer, clock, session); }

  // The wait at which the introduction asks for its key.
  static std::size_t IntroductionWait(const TypedAheadTerminal& t) {
    for (std::size_t n = 0; n < t.InputWaits(); ++n) {
      if (t.LineAtWait(n, 25).find("Push Any Key to Continue") != std::string::npos) return n;
    }
    return t.InputWaits();
  }

  test::TempFolder folder;
  FakePrinter printer;
  FixedClock clock{DateTime{}};
  Session session;
};

TEST_F(ProgramStartupTest, ReadsTheSettingsClearsTheJobAndShowsTheIntroduction) {
  CompanyInfo company;
  company.SetName1("Birch & Sons");
  ASSERT_EQ(SaveCompanyInfo(company, "CO.SET"), 0);
  OperationParameters operation;
  operation.SetNumberFormat(1);
  ASSERT_EQ(SaveOperationParameters(operation, "op.set"), 0);
  LabelSetup labels;
  labels.SetLabelsAcross(3);
  ASSERT_EQ(SaveLabelSetup(labels, "Labl.set"), 0);
  session.job.SetPieceQuantity(1, 4);  // left over from before: cleared
  session.CustomerChanged = true;
  session.LabelLastSheet = 7;

  TypedAheadTerminal terminal(true, /*has_colour=*/false);
  terminal.PushKeys(" ee");
  Run(terminal);

  EXPECT_EQ(session.company.Name1(), "Birch & Sons");
  EXPECT_EQ(session.operation.NumberFormat(), 1);
  EXPECT_EQ(session.label_setup.LabelsAcross(), 3);
  EXPECT_TRUE(session.FractionalFormat) << "follows the number format on the menu";
  EXPECT_EQ(session.job.PieceQuantity(1), 0);
  EXPECT_FALSE(session.CustomerChanged) << "so Exit ended without a question";
  EXPECT_EQ(session.LabelLastSheet, 1);
  EXPECT_EQ(session.MenuChoice, kMainMenuExitItem);

  const std::size_t intro = IntroductionWait(terminal);
  ASSERT_LT(intro, terminal.InputWaits());
  EXPECT_EQ(terminal.LineAtWait(intro, 3).substr(52, 4), "1.03");
  EXPECT_EQ(terminal.AttrAtWait(intro, 3, 53), 0x1E) << "yellow on blue";
  EXPECT_EQ(terminal.LineAtWait(intro, 25).substr(28, 24), "Push Any Key to Continue");
  EXPECT_EQ(terminal.LineAtWait(intro, 1)[6], '\xC9') << "the picture's frame";
  EXPECT_NE(terminal.LineAtWait(intro + 1, 2).find("PANELWISE"), std::string::npos)
      << "the menu follows";
}

TEST_F(ProgramStartupTest, ProgramColoursAreTheColourOnesWhateverTheTerminal) {
  TypedAheadTerminal terminal(true, /*has_colour=*/false);
  terminal.PushKeys(" ee");
  Run(terminal);
  const Palette& colour = BuiltInPalette(PaletteVariant::kColour);
  const Palette& plain = BuiltInPalette(PaletteVariant::kBlackAndWhite);
  for (int i = 1; i <= 79; ++i) EXPECT_EQ(Tk().palette[i], colour[i]) << i;
  for (int i = 80; i <= 128; ++i) EXPECT_EQ(Tk().palette[i], plain[i]) << i;
}

TEST_F(ProgramStartupTest, KeysTypedBeforeTheIntroductionAreDropped) {
  TypedAheadTerminal terminal;
  terminal.PushKeys("xee");  // would choose Exit at once if they were kept
  terminal.typed_ahead = 3;
  terminal.PushKeys(" pss");  // Screen Output on the empty job
  terminal.PushKey(kEsc);     // its notice: no sheets
  for (int i = 0; i < 3; ++i) terminal.PushKey(kEsc);
  terminal.PushKeys("ee");
  Run(terminal);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
  EXPECT_EQ(session.MenuChoice, kMainMenuExitItem);
  bool notice_shown = false;
  for (std::size_t n = 0; n < terminal.InputWaits(); ++n) {
    for (int row = 1; row <= 25; ++row) {
      if (terminal.LineAtWait(n, row).find("No sheets are available") != std::string::npos) {
        notice_shown = true;
      }
    }
  }
  EXPECT_TRUE(notice_shown);
}

TEST_F(ProgramStartupTest, StartsWithoutAnySettingsFileOrPicture) {
  SetImageDirectory("nopics");  // no such folder
  TypedAheadTerminal terminal;
  terminal.PushKey(kEsc);  // the loader's notices about the picture
  terminal.PushKey(kEsc);
  terminal.PushKeys(" ee");
  Run(terminal);
  EXPECT_EQ(session.operation.Bytes(), OperationParameters().Bytes());
  EXPECT_EQ(session.company.Bytes(), CompanyInfo().Bytes());
  EXPECT_EQ(session.label_setup.Bytes(), LabelSetup().Bytes());
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

}  // namespace
}  // namespace pw::testing
