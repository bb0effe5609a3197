/*
 * Runs RunMenu on scripted keys and clicks and checks the selection, the closing command and the
 * screens seen while it waited. Input is queued before the call, because RunMenu reads until
 * something ends the menu. The request carries data both ways: selection, first_shown and the box
 * position are read back from it, and reusing one request starts the next run where the last
 * ended. Screens at a wait are numbered from 0 and keep counting across runs within a test.
 */
#include <random>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/list_menu.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

constexpr KeyPress kUp{0, 72}, kDown{0, 80}, kLeft{0, 75}, kRight{0, 77}, kPgDn{0, 81},
    kPgUp{0, 73}, kEnter{13, 0}, kEsc{27, 0};

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back("Item " + std::to_string(i));
  return items;
}

class ListMenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ClearScreen(0x1F);
  }
  MenuRequest Menu(const std::vector<std::string>& items) {
    // The request is filled from this member and not from the parameter, which is often a
    // temporary, as in Menu(Numbered(7)). A later call replaces the items.
    items_ = items;
    MenuRequest m;
    m.items = items_;
    m.item_count = static_cast<int>(items_.size());
    m.centre = true;
    // Highlight, hot letter and skip colours differ from one another and from the frame, so an
    // attribute tells which of them was painted.
    m.look.frame_colour = 0x70;
    m.look.item_colour = 0x70;
    m.look.highlight_colour = 0x4F;
    m.look.hot_letter_colour = 0x7E;
    m.look.skip_colour = 0x78;
    return m;
  }
  void Keys(std::initializer_list<KeyPress> keys) {
    for (KeyPress k : keys) term.PushKey(k);
  }
  std::vector<std::string> items_;
};

struct MoveCase {
  int start;
  KeyPress key;
  int expected;
};

class GridMoveTest : public ListMenuTest, public ::testing::WithParamInterface<MoveCase> {};

// Seven items in three columns: rows 1 2 3 / 4 5 6 / 7.
TEST_P(GridMoveTest, MovesAsTheGridSays) {
  MenuRequest m = Menu(Numbered(7));
  m.columns = 3;
  m.selection = GetParam().start;
  Keys({GetParam().key, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, GetParam().expected);
  EXPECT_EQ(Tk().current_command, cmd::kSelect);
}

// Moves wrap within a row or column and pass over the empty cells of the last row. Down from 5
// finds no item below and wraps to 2; Up from 3 wraps to 6 for the same reason. Left from 4 wraps
// to 6, and 7 stays put sideways because it is alone in its row.
INSTANTIATE_TEST_SUITE_P(ThreeColumnsSevenItems, GridMoveTest,
                         ::testing::Values(MoveCase{5, kDown, 2}, MoveCase{7, kDown, 1},
                                           MoveCase{4, kLeft, 6}, MoveCase{7, kRight, 7},
                                           MoveCase{3, kRight, 1}, MoveCase{2, kRight, 3},
                                           MoveCase{1, kUp, 7}, MoveCase{3, kUp, 6},
                                           MoveCase{6, kUp, 3}, MoveCase{7, kLeft, 7}));

TEST_F(ListMenuTest, SelectionOutOfRangeStartsOnTheFirstItem) {
  // The values just outside the valid range 1 to 7.
  for (int start : {0, 8}) {
    MenuRequest m = Menu(Numbered(7));
    m.selection = start;
    Keys({kEnter});
    RunMenu(m);
    EXPECT_EQ(m.selection, 1) << "start " << start;
  }
}

TEST_F(ListMenuTest, CentredBoxIsAsTallAsItsItemsAndHighlightsTheSelection) {
  MenuRequest m = Menu({"One", "Two", "Three"});
  m.selection = 2;
  Keys({kEsc});
  RunMenu(m);
  // Three items and two frame rows make 5, so the box starts at row (24 - 5) / 2 + 1 = 10. "Three"
  // plus 4 is 9 wide, which gives column (80 - 9) / 2 + 1 = 36. The items are then on rows 11 to
  // 13.
  EXPECT_EQ(m.row, 10);
  EXPECT_EQ(m.column, 36);
  EXPECT_EQ(Tk().current_command, cmd::kExit);
  EXPECT_EQ(term.LineAtWait(0, 10).substr(35, 9), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(term.LineAtWait(0, 12).substr(35, 9), "\xB3 Two   \xB3");
  EXPECT_EQ(term.LineAtWait(0, 14).substr(35, 9), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  // The highlight covers the margins too, columns 37 to 43, and not just the text.
  EXPECT_EQ(term.AttrAtWait(0, 12, 37), 0x4F);
  EXPECT_EQ(term.AttrAtWait(0, 12, 43), 0x4F);
  EXPECT_EQ(term.AttrAtWait(0, 12, 44), 0x70) << "the frame keeps its colour";
  EXPECT_EQ(term.AttrAtWait(0, 11, 38), 0x70);
  EXPECT_EQ(term.LineAtWait(0, 15).substr(35, 9), std::string(9, ' ')) << "nothing below";
  // Line reads the terminal as it is now, after the return, while LineAtWait reads a kept screen.
  EXPECT_EQ(term.Line(12).substr(35, 9), std::string(9, ' ')) << "the screen is put back";
}

TEST_F(ListMenuTest, SpaceMovesDown) {
  MenuRequest m = Menu(Numbered(3));
  term.PushKeys(" ");
  Keys({kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, 2);
}

TEST_F(ListMenuTest, HotLetterChoosesTheFirstItemWithThatCapital) {
  MenuRequest m = Menu({"Open", "eXit", "Save", "Sort"});
  m.look.hot_key_mode = HotKeyMode::kFirstCapital;
  term.PushKeys("s");
  RunMenu(m);
  // Save and Sort share the S, and the earlier one wins.
  EXPECT_EQ(m.selection, 3);
  EXPECT_EQ(Tk().current_command, cmd::kSelect);
  term.PushKeys("qx");
  RunMenu(m);
  EXPECT_EQ(m.selection, 2) << "q is no hot letter and is ignored";
  // Wait 1 is the first of the second run. The highlight is then still on item 3, so eXit on row
  // 12 shows its normal colours.
  EXPECT_EQ(term.AttrAtWait(1, 12, 40), 0x7E) << "the X of eXit in the hot letter colour";
}

TEST_F(ListMenuTest, LabelsAreHotKeys) {
  MenuRequest m = Menu({"alpha", "beta", "gamma"});
  m.look.hot_key_mode = HotKeyMode::kLetterLabels;
  term.PushKeys("c");
  RunMenu(m);
  EXPECT_EQ(m.selection, 3);
  EXPECT_NE(term.LineAtWait(0, 13).find("C: gamma"), std::string::npos);
}

// From apple, b goes to banana, the second b to blueberry and c to cherry. Up then returns to
// blueberry, item 3, which shows that the menu was still open.
TEST_F(ListMenuTest, LetterSearchMovesWithoutEnding) {
  MenuRequest m = Menu({"apple", "banana", "blueberry", "cherry"});
  m.look.hot_key_mode = HotKeyMode::kLetterSearch;
  term.PushKeys("bbc");
  Keys({kUp, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, 3);
}

TEST_F(ListMenuTest, SkippedItemsArePassedOverAndShownInTheSkipColour) {
  MenuRequest m = Menu(Numbered(4));
  m.skip_set.set(2);
  m.skip_set.set(1);
  Keys({kDown, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, 4) << "starts on 3, the first item not skipped";
  EXPECT_EQ(term.AttrAtWait(0, 11, 38), 0x78);
}

TEST_F(ListMenuTest, AllItemsSkippedIsReported) {
  MenuRequest m = Menu(Numbered(2));
  m.skip_set.set(1).set(2);
  Keys({kEsc});
  RunMenu(m);
  // The message is already up at the first wait for input.
  EXPECT_NE(term.LineAtWait(0, 3).find("Error! All menu entries are marked for skipping."),
            std::string::npos);
}

// All three items fit on one page, so there is nothing to page to and the frame carries no
// indicator.
TEST_F(ListMenuTest, ShortMenuWithPageIndicatorShowsNothingOnItsFrame) {
  MenuRequest m = Menu(Numbered(3));
  m.bottom_title = kPageIndicatorTitle;
  Keys({kEsc});
  RunMenu(m);
  EXPECT_EQ(term.LineAtWait(0, 14).find("Pg"), std::string::npos);
}

class PagingTest : public ListMenuTest {
 protected:
  // Thirty items at 10 rows make three pages, starting at items 1, 11 and 21. The reference at row
  // 1 puts the box's top frame on row 2.
  MenuRequest Long() {
    MenuRequest m = Menu(Numbered(30));
    m.rows = 10;
    m.bottom_title = kPageIndicatorTitle;
    m.centre = false;
    m.reference_row = 1;
    m.reference_column = 1;
    return m;
  }
  // Top frame on row 2, ten item rows, then the bottom frame on row 13, where the indicator sits.
  int BottomRow() const { return 2 + 10 + 1; }  // box from row 2
};

TEST_F(PagingTest, PageIndicatorFollowsThePage) {
  MenuRequest m = Long();
  Keys({kPgDn, kPgDn, kEsc});
  RunMenu(m);
  EXPECT_NE(term.LineAtWait(0, BottomRow()).find(" PgDn "), std::string::npos);
  EXPECT_NE(term.LineAtWait(1, BottomRow()).find(" PgUp/PgDn "), std::string::npos);
  EXPECT_NE(term.LineAtWait(2, BottomRow()).find(" PgUp "), std::string::npos);
  EXPECT_EQ(m.first_shown, 21);
  EXPECT_EQ(m.selection, 21);
}

TEST_F(PagingTest, DownOnTheLastRowScrollsByOneRow) {
  MenuRequest m = Long();
  m.selection = 10;
  Keys({kDown, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.first_shown, 2);
  EXPECT_EQ(m.selection, 11);
  // Row 3 is the first item row, and the window now runs from 2 to 11. The blank after the 2 keeps
  // items 20 to 29 from matching.
  EXPECT_NE(term.LineAtWait(1, 3).find("Item 2 "), std::string::npos);
}

TEST_F(PagingTest, UpOnTheFirstRowScrollsBack) {
  MenuRequest m = Long();
  m.selection = 12;
  // Opens the menu on the page of items 11 to 20, with the selection on its second row.
  m.first_shown = 11;
  Keys({kUp, kUp, kEnter});  // to item 11 on the first row, then one row back
  RunMenu(m);
  EXPECT_EQ(m.first_shown, 10);
  EXPECT_EQ(m.selection, 10);
}

// There is no page before the first, so neither a wrap nor a jump to item 1 may happen.
TEST_F(PagingTest, PageUpOnTheFirstPageStays) {
  MenuRequest m = Long();
  m.selection = 3;
  Keys({kPgUp, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, 3);
}

TEST_F(ListMenuTest, ClickOnAnItemChoosesIt) {
  MenuRequest m = Menu({"One", "Two", "Three"});  // box at rows 10..14, columns 36..44
  term.PushClick(MouseButton::kLeft, 36, 13);      // on the frame: inside, not an item
  term.PushClick(MouseButton::kLeft, 40, 13);
  RunMenu(m);
  // The click on the frame must neither choose an item nor end the menu, or the second click would
  // not be reached.
  EXPECT_EQ(m.selection, 3);
  EXPECT_EQ(Tk().current_command, cmd::kSelect);
}

// A left click outside the box hands kMouseClick to the caller, while the right button counts as
// Esc even over an item.
TEST_F(ListMenuTest, ClickOutsideAndRightButtonEndTheMenu) {
  MenuRequest m = Menu({"One", "Two", "Three"});
  term.PushClick(MouseButton::kLeft, 5, 5);
  RunMenu(m);
  EXPECT_EQ(Tk().current_command, cmd::kMouseClick);
  term.PushClick(MouseButton::kRight, 40, 12);
  RunMenu(m);
  EXPECT_EQ(Tk().current_command, cmd::kExit);
}

TEST_F(ListMenuTest, ExitCommandsEndTheMenu) {
  MenuRequest m = Menu(Numbered(3));
  // F2 (scan 60) ends the menu because its command is in this set, and the highlight moved by Down
  // is still reported.
  m.exit_commands.set(cmd::kBotmLn);
  Keys({kDown, {0, 60}});
  RunMenu(m);
  EXPECT_EQ(Tk().current_command, cmd::kBotmLn);
  EXPECT_EQ(m.selection, 2);
}

TEST_F(ListMenuTest, KeyLegendOnTheLineBelowTheBox) {
  MenuRequest m = Menu(Numbered(3));
  m.look.help_line_mode = HelpLineMode::kKeyLegend;
  m.look.help_line_place = HelpLinePlace::kBelow;
  Tk().form_window.status_highlight_colour = 0x0F;
  Keys({kEsc});
  RunMenu(m);
  std::string legend = " \x11-\x18\x19-\x10-Move bar  \x11\xD9-Select  Esc-Exit";
  // The box is 5 rows tall from row 10, so the line below it is 15.
  int row = 10 + 5;  // box rows 10..14
  std::string line = term.LineAtWait(0, row);
  std::size_t at = line.find(legend);
  ASSERT_NE(at, std::string::npos) << line;
  // The legend is 37 characters long and centred on 80 columns, so it starts at index (80 - 37) /
  // 2 = 21.
  EXPECT_EQ(at, (80 - legend.size()) / 2);
  // The index counts from 0 and the text opens with a blank, so the first key symbol is at column
  // at + 2.
  EXPECT_EQ(term.AttrAtWait(0, row, static_cast<int>(at) + 2), 0x0F) << "keys highlighted";
}

TEST_F(ListMenuTest, HelpLineFollowsTheHighlight) {
  MenuRequest m = Menu(Numbered(2));
  std::vector<std::string> help = {"first help", "second help"};
  m.look.help_lines = help;
  m.look.help_line_mode = HelpLineMode::kPerItem;
  Keys({kDown, kEsc});
  RunMenu(m);
  EXPECT_NE(term.LineAtWait(0, 25).find("first help"), std::string::npos);
  EXPECT_NE(term.LineAtWait(1, 25).find("second help"), std::string::npos);
}

// A bar menu asking for a page of 10 rows with only 3 items shows the message, waits, and then
// stops with ToolkitHalt.
TEST_F(ListMenuTest, OversizedBarPageStopsTheProgram) {
  MenuRequest m = Menu(Numbered(3));
  m.bar_mode = true;
  m.rows = 10;
  Keys({kEsc});
  EXPECT_THROW(RunMenu(m), ToolkitHalt);
  EXPECT_NE(term.LineAtWait(0, 3).find("Menu buffer overflow."), std::string::npos);
}

TEST_F(ListMenuTest, ArrowContextAndCursorShapeArePutBack) {
  MenuRequest m = Menu(Numbered(3));
  SetCursorShape(CursorShape::kUnderline);
  // In the form's arrow context this key would give kPrvFld, so wrapping from item 1 to 3 shows
  // that the menu switches the context while it runs.
  Keys({kUp, kEnter});
  RunMenu(m);
  EXPECT_EQ(m.selection, 3) << "Up in a menu is a menu move, not the previous field";
  EXPECT_EQ(Tk().arrow_context, 2);
  EXPECT_EQ(term.Cursor(), CursorShape::kUnderline);
}

// Throws random keys and clicks at menus of random shape and checks after each return that the
// selection is a real item. The seed in a failure message names the script that caused it.
TEST_F(ListMenuTest, RandomInputOnPagedGridsEndsOnAnItem) {
  const KeyPress keys[] = {kUp, kDown, kLeft, kRight, kPgUp, kPgDn, kEnter, kEsc,
                           {' ', 0}, {'i', 0}, {'7', 0}, {0, 71}};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::mt19937 random(seed);
    for (int i = 0; i < 200; ++i) {
      if (random() % 5 == 0) {
        term.PushClick(MouseButton::kLeft, static_cast<int>(random() % 80) + 1,
                       static_cast<int>(random() % 25) + 1);
      } else {
        term.PushKey(keys[random() % std::size(keys)]);
      }
    }
    int count = static_cast<int>(random() % 60) + 1;
    MenuRequest m = Menu(Numbered(count));
    m.columns = static_cast<int>(random() % 4) + 1;
    // Zero is among the values, so menus without a set page height are covered as well.
    m.rows = static_cast<int>(random() % 6);
    m.bottom_title = kPageIndicatorTitle;
    m.look.hot_key_mode = static_cast<HotKeyMode>(random() % 6);
    // Marks about a quarter of the items; a very short list may end up with all of them skipped.
    for (int n = 1; n <= count; ++n) {
      if (random() % 4 == 0) m.skip_set.set(n);
    }
    try {
      // Reuses the request until the script runs dry. The ScriptExhausted thrown then is the
      // expected end of a seed, and by that time the event queue is empty for the next one.
      for (;;) {
        RunMenu(m);
        ASSERT_GE(m.selection, 1) << "seed " << seed;
        ASSERT_LE(m.selection, count) << "seed " << seed;
        ASSERT_GE(m.first_shown, 1) << "seed " << seed;
      }
    } catch (const ScriptExhausted&) {
    }
  }
}

}  // namespace
}  // namespace pw::testing
