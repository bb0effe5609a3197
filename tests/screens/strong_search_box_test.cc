/*
 * Checks the box that reports on a running search, first its text alone and then the box on a
 * snapshot terminal. The box is hooked to a StrongLimits by Watch; from then on each call of
 * Progress redraws it and reads the waiting keys, and Finished takes it down. Cancelling travels
 * back the same way, through the limits object that the search asks.
 */
#include "screens/strong_search_box.h"

#include <gtest/gtest.h>

#include "support/snapshot_terminal.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

TEST(StrongSearchBoxTest, LinesSayTheTimeTheBestAndWhatIsLeft) {
  struct Case {
    StrongProgress progress;
    std::vector<std::string> lines;
  };
  // The time is rounded to one decimal, so 3.24 shows as 3.2 and 59.96 as 60.0. No sheets yet
  // reads "none yet", and a count of one takes the singular.
  const std::vector<Case> cases = {
      {{3.24, 10, 12, 0},
       {"Time used    3.2 of 10 s", "Best so far  12 sheets", "To place     0 pieces", "", kStrongSearchEscLine}},
      {{0, 1, 0, 1},
       {"Time used    0.0 of 1 s", "Best so far  none yet", "To place     1 piece", "", kStrongSearchEscLine}},
      {{59.96, 60, 1, 250},
       {"Time used    60.0 of 60 s", "Best so far  1 sheet", "To place     250 pieces", "", kStrongSearchEscLine}},
  };
  for (const Case& c : cases) EXPECT_EQ(StrongSearchLines(c.progress), c.lines);
}

class StrongSearchBoxScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetToolkit(&term); }
  test::SnapshotTerminal term;
};

TEST_F(StrongSearchBoxScreenTest, ShowsFramedInTheMiddleAndPutsTheScreenBack) {
  // Fills every row with a letter of its own, so a row put back in the wrong place is noticed; row
  // 10 gets 'A' + 10, which is 'K'.
  for (int row = 1; row <= 25; ++row) WritePlainText(row, 1, std::string(80, static_cast<char>('A' + row % 26)));
  const ScreenBytes before = SaveScreen();
  {
    StrongSearchBox box;
    StrongLimits limits;
    box.Watch(limits);
    limits.Progress(StrongProgress{1.5, 10, 4, 7});
    limits.Progress(StrongProgress{1.75, 10, 3, 0});  // redrawn in place
    const std::string text = term.Text();
    EXPECT_NE(text.find(kStrongSearchTitle), std::string::npos);
    EXPECT_NE(text.find("Best so far  3 sheets"), std::string::npos);
    EXPECT_EQ(text.find("Best so far  4 sheets"), std::string::npos);
    EXPECT_NE(text.find(kStrongSearchEscLine), std::string::npos);
    EXPECT_EQ(term.Line(10).substr(0, 5), std::string(5, 'K')) << "the screen beside the box stays";
    limits.Finished();
    EXPECT_EQ(SaveScreen(), before);
    // A report after Finished opens the box again, so the end of the block has a box to take down.
    limits.Progress(StrongProgress{2, 10, 3, 0});
  }
  EXPECT_EQ(SaveScreen(), before) << "a box still open when it goes puts the screen back";
}

TEST_F(StrongSearchBoxScreenTest, EscAmongTheWaitingKeysCancelsOtherKeysDoNot) {
  struct Case {
    const char* what;
    std::vector<KeyPress> keys;
    bool cancelled;
  };
  const std::vector<Case> cases = {
      {"no key", {}, false},
      {"other keys", {{'a', 0}, {13, 0}, {0, 72}}, false},
      {"Esc after another key", {{'a', 0}, {27, 0}}, true},
  };
  for (const Case& c : cases) {
    for (const KeyPress& k : c.keys) term.PushKey(k);
    StrongSearchBox box;
    StrongLimits limits;
    box.Watch(limits);
    // The keys are already waiting, but only a report reads them.
    EXPECT_FALSE(limits.Cancelled()) << c.what << ": keys are looked at with the reports";
    limits.Progress(StrongProgress{0.2, 5, 0, 10});
    EXPECT_EQ(limits.Cancelled(), c.cancelled) << c.what;
    EXPECT_EQ(term.PendingEvents(), 0u) << c.what << ": the keys were read without waiting";
    // No key is left for this second report, so the answer must come from what the first one
    // found.
    limits.Progress(StrongProgress{0.4, 5, 0, 10});
    EXPECT_EQ(limits.Cancelled(), c.cancelled) << c.what << ": it stays so";
  }
}

}  // namespace
}  // namespace pw
