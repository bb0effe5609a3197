#include <random>

#include "program/main_menu.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

// Random keys and clicks against the main menu: every run ends with an item
// of the table, the screen comes back as it was, nothing crashes or hangs.
TEST_F(DisplayTest, RandomInputAlwaysEndsOnAnItem) {
  const KeyPress keys[] = {{0, 72}, {0, 80}, {0, 75}, {0, 77}, {0, 73}, {0, 81}, {13, 0},
                           {27, 0}, {' ', 0}, {'p', 0}, {'C', 0}, {'e', 0}, {'h', 0}, {0, 59},
                           {0, 50}, {9, 0},  {0, 71}, {'s', 0}, {'x', 0}, {0, 200}};
  for (unsigned seed = 1; seed <= 25; ++seed) {
    std::mt19937 random(seed);
    ResetToolkit(&term);
    MouseStartup();
    ClearScreen(0x1F);
    ScreenBytes background = SaveScreen();
    for (int i = 0; i < 300; ++i) {
      if (random() % 4 == 0) {
        term.PushClick(random() % 5 == 0 ? MouseButton::kRight : MouseButton::kLeft,
                       static_cast<int>(random() % 80) + 1, static_cast<int>(random() % 25) + 1);
      } else {
        term.PushKey(keys[random() % std::size(keys)]);
      }
    }
    int selection = 1;
    try {
      for (;;) {
        BarMenuRequest menu = MainMenuRequest(&background, selection);
        RunBarMenu(menu);
        ASSERT_GE(menu.selection, 1) << "seed " << seed;
        ASSERT_LE(menu.selection, kMainMenuItems) << "seed " << seed;
        ASSERT_EQ(term.Screen(), background) << "seed " << seed;
        selection = menu.selection;
      }
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(term.PendingEvents(), 0u);
  }
}

}  // namespace
}  // namespace pw::testing
