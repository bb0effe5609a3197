// What a layout run and label printing show on the screen.

#include "program/screen_ports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/display/display_fixture.h"

namespace pw::testing {
namespace {

using Tone = HeadlessTerminal::ToneRequest;

// Keys typed while the sheet was being laid out arrive before the pause.
class TypedAheadTerminal : public test::SnapshotTerminal {
 public:
  // Reports a key as waiting only while typed_ahead is above zero. Code that empties the keyboard
  // therefore stops after that many keys, and the rest of the script looks as if nobody had typed
  // it yet, although NextEvent would still deliver it.
  bool EventWaiting() override { return typed_ahead > 0 && SnapshotTerminal::EventWaiting(); }
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    // The count falls with each call, before the read, so it must equal the number of keys meant
    // to be dropped.
    if (typed_ahead > 0) --typed_ahead;
    return SnapshotTerminal::NextEvent(timeout_ms);
  }
  int typed_ahead = 0;
};

class ScreenPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&term);
    MouseStartup();
  }
  TypedAheadTerminal term;
};

TEST_F(ScreenPortsTest, PauseAfterASheetBeepsThreeTimesAndTakesAKeyPressedAfterwards) {
  term.PushKeys("ab");
  // Covers a and b; c is pushed afterwards and stays hidden from EventWaiting until the pause
  // itself reads it.
  term.typed_ahead = 2;
  term.PushKeys("c");
  ScreenLayoutInteraction().WaitAfterSheet();
  EXPECT_EQ(term.PendingEvents(), 0u) << "the typed-ahead keys were dropped, c ended the pause";
  EXPECT_EQ(term.Tones(), (std::vector<Tone>{{100, 20}, {200, 20}, {300, 20}}));
  EXPECT_EQ(term.Waits(), (std::vector<int>{20, 20, 20}));
}

TEST_F(ScreenPortsTest, NoticeWaitsForEsc) {
  term.PushKeys("x");
  term.PushKeys("\x1b");
  ScreenLayoutInteraction().Notice("Insufficient sheets available or they are not large enough.");
  EXPECT_EQ(term.PendingEvents(), 0u) << "x did not close it";
  bool shown = false;
  for (int row = 1; row <= 25; ++row) {
    // Wait 0 is the screen before x was read, so the notice must already be up then.
    shown |= term.LineAtWait(0, row).find("Insufficient sheets available") != std::string::npos;
  }
  EXPECT_TRUE(shown);
}

TEST_F(ScreenPortsTest, LabelProgressLinesRunDownThenScroll) {
  ScreenLabelProgress progress;
  progress.ClearScreen();
  for (int s = 1; s <= 27; ++s) progress.WriteLine("Printing Labels for Sheet Layout # " + std::to_string(s));
  EXPECT_EQ(term.Line(1).substr(0, 37), "Printing Labels for Sheet Layout # 3 ");
  EXPECT_EQ(term.Line(25).substr(0, 38), "Printing Labels for Sheet Layout # 27 ");
  progress.ClearScreen();
  progress.WriteLine("again");
  // Clearing also sends the next line back to row 1; otherwise it would land at the bottom.
  EXPECT_EQ(term.Line(1).substr(0, 6), "again ");
  EXPECT_EQ(term.Line(2), std::string(80, ' '));
}

}  // namespace
}  // namespace pw::testing
