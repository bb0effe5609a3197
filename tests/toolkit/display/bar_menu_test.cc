/*
 * Runs RunBarMenu on a headless terminal and checks the selection, the command and the screens it
 * leaves behind. Keys are queued first, because the call reads them until the menu ends. The items
 * are one flat list numbered from 1, in which bar titles and their list entries share the
 * numbering.
 */
#include <string>
#include <vector>

#include "display_fixture.h"
#include "toolkit/display/bar_menu.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

constexpr KeyPress kRight{0, 77}, kEnter{13, 0}, kEsc{27, 0};

// The level is a leading byte that may be zero, so the string is built by count; a C string would
// end there.
std::string Item(int level, const std::string& caption) {
  return std::string(1, static_cast<char>(level)) + caption;
}

class BarMenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ClearScreen(0x1F);
    // Alpha is 1 with entries 2 and 3, Beta 4 with 5, Gamma 6 with none, Delta 7 with 8.
    items_ = {Item(0, "Alpha"), Item(1, "Apple"), Item(1, "Apricot"), Item(0, "Beta"),
              Item(1, "Banana"), Item(0, "Gamma"), Item(0, "Delta"), Item(1, "Date")};
  }
  BarMenuRequest Menu(int selection) {
    BarMenuRequest r;
    r.items = items_;
    r.selection = selection;
    return r;
  }
  std::vector<std::string> items_;
};

TEST_F(BarMenuTest, SidewaysPassesOverSkippedBarItemsAndChildlessOnesShowOnlyTheBar) {
  BarMenuRequest r = Menu(2);
  r.skip_set.set(4);  // Beta
  term.PushKey(kRight);  // Alpha's list -> Gamma, which has no list
  term.PushKey(kRight);  // -> Delta, whose list opens
  term.PushKey(kEnter);
  RunBarMenu(r);
  EXPECT_EQ(r.selection, 8);
  EXPECT_EQ(term.LineAtWait(1, 4).find("Banana"), std::string::npos);
  EXPECT_EQ(term.LineAtWait(1, 4).find("Apple"), std::string::npos) << "Gamma has no list";
  EXPECT_NE(term.LineAtWait(2, 4).find("Date"), std::string::npos);
}

TEST_F(BarMenuTest, ShowPathOnlyOpensTheListsAndReturnsWithoutInput) {
  BarMenuRequest r = Menu(3);
  r.show_path_only = true;
  // Leaves the opened lists on the screen, so they can be read after the return.
  r.restore_screen = false;
  RunBarMenu(r);
  EXPECT_EQ(term.InputWaits(), 0u);
  EXPECT_NE(term.Line(5).find("Apricot"), std::string::npos);
  EXPECT_EQ(r.selection, 3);
}

TEST_F(BarMenuTest, EscOnTheBarReturnsTheHighlightedTitle) {
  BarMenuRequest r = Menu(6);
  term.PushKey(kEsc);
  RunBarMenu(r);
  EXPECT_EQ(r.selection, 6);
  EXPECT_EQ(Tk().current_command, cmd::kExit);
}

TEST_F(BarMenuTest, ParentTitlesNameEachList) {
  BarMenuRequest r = Menu(5);
  r.parent_titles = true;
  term.PushKey(kEnter);
  RunBarMenu(r);
  EXPECT_EQ(r.selection, 5);
  EXPECT_NE(term.LineAtWait(0, 3).find(" Beta "), std::string::npos) << term.LineAtWait(0, 3);
}

}  // namespace
}  // namespace pw::testing
