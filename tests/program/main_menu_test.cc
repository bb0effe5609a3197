/*
 * Checks the main menu's table of 39 items and the way keys and clicks move through the nested
 * lists built from it. The table tests read captions and help lines directly, MainMenuTest runs
 * one menu at a time, and MainLoopTest runs the whole loop with actions supplied by the test.
 * Input is queued first, and the screen is then examined as it stood at each wait. Waits count
 * from 0, so wait n shows the screen after n keys or clicks, while rows, columns and item numbers
 * count from 1.
 */
#include <string>
#include <vector>

#include "program/main_menu.h"
#include "program/menu_loop.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/display_fixture.h"
#include "toolkit/display/screen_text.h"

namespace pw::testing {
namespace {

// The first number is the character and the second the scan code; arrow keys have no character, so
// theirs is 0.
constexpr KeyPress kUp{0, 72}, kDown{0, 80}, kLeft{0, 75}, kRight{0, 77}, kEnter{13, 0},
    kEsc{27, 0};

TEST(MainMenuTableTest, HasItsItemsWithLevelsCaptionsAndHelp) {
  const auto& captions = MainMenuCaptions();
  const auto& help = MainMenuHelpLines();
  // Both sizes must hold before going on, since the lines below index as far as 38.
  ASSERT_EQ(captions.size(), 39u);
  ASSERT_EQ(help.size(), 39u);
  // Each caption starts with a byte for its level. For a bar title that byte is zero, which would
  // end a plain C string at once, so the length is given: 1 for the level and 9 for the letters.
  EXPECT_EQ(captions[0], std::string("\0PANELWISE", 10));
  EXPECT_EQ(captions[18], "\x02View Layouts");
  EXPECT_EQ(captions[19], "\x02Help") << "the layout help stays last in its pull-down";
  EXPECT_EQ(help[19], "Help on Screen Layouts and their reports");
  EXPECT_EQ(captions[24], "\x03Labels from Sheet \"X\" to End");
  EXPECT_EQ(captions[25], std::string("\0    Configuration", 18));
  EXPECT_EQ(captions[29], "\x01Program Settings") << "the program's own settings after the label format";
  // The literal is split because E is a hex digit and would otherwise be taken into the \x01
  // escape.
  EXPECT_EQ(captions[38], "\x01" "Exit");
  EXPECT_EQ(help[0], "Enter all job information and perfrom the sheet layouts from this menu item");
  EXPECT_EQ(help[35], "Itimizes the registration/incentive program");
  // The cut list items join the File list before its Help; Erase keeps the
  // letter E, since the first item with a hot letter takes it.
  const std::vector<std::string> file_list(captions.begin() + 2, captions.begin() + 8);
  // Indexes 2 to 7 are items 3 to 8, as an item's number is its index plus one.
  EXPECT_EQ(file_list, (std::vector<std::string>{"\x02Retreive", "\x02Save", "\x02" "Erase",
                                                  "\x02Import Cut List", "\x02" "Export Cut List",
                                                  "\x02Help"}));
  EXPECT_EQ(help[5], "Read part sizes from a Cut List (.csv) - Push enter to see a menu");
  EXPECT_EQ(help[6], "Write part sizes to a Cut List (.csv) - Push Enter to enter a file name");
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // The level byte counts towards the 29, leaving 28 characters for the visible caption.
    EXPECT_LE(captions[i].size(), 29u) << "string[29], item " << i + 1;
    EXPECT_LE(help[i].size(), 75u) << "string[75], item " << i + 1;
  }
}

// The table screens sit in the part sizes pull-down after "Enter Part
// Sizes", each with its own first capital, so no letter changes its item.
TEST(MainMenuTableTest, PartSizesPullDownHoldsTheTableScreens) {
  const auto& captions = MainMenuCaptions();
  const auto& help = MainMenuHelpLines();
  const std::vector<std::string> pull_down(captions.begin() + 9, captions.begin() + 13);
  EXPECT_EQ(pull_down, (std::vector<std::string>{"\x02" "Enter Part Sizes", "\x02" "All Part Sizes",
                                                 "\x02" "Stock Sheets", "\x02" "Help"}));
  EXPECT_EQ(help[9], "Enter raw material sheet size and part size information in this menu item");
  EXPECT_EQ(help[12], "Help on entering Part Size information");
  EXPECT_NE(help[10].find("48 part sizes"), std::string::npos) << help[10];
  EXPECT_NE(help[11].find("sheet sizes"), std::string::npos) << help[11];
}

TEST(MainMenuTableTest, ItemsAreFoundByTheirListAndCaption) {
  struct Case {
    const char* parent;
    const char* caption;
    int item;
  };
  // Several lists have a Help item (8, 13, 20), so a caption is looked up together with its
  // parent. The result is 0 when the parent is unknown or the caption is not directly in its list.
  const Case cases[] = {
      {"File", "Save", 4},
      {"File", "Import Cut List", 6},
      {"File", "Export Cut List", 7},
      {"File", "Help", 8},
      {"Part Sizes", "Enter Part Sizes", 10},
      {"Part Sizes", "All Part Sizes", 11},
      {"Part Sizes", "Stock Sheets", 12},
      {"Part Sizes", "Help", 13},
      {"PANELWISE", "Customer Info", 14},
      {"Sheet Layout", "View Layouts", 19},
      {"Sheet Layout", "Help", 20},
      {"Partial Label List", "Labels from Sheet \"X\" to End", 25},
      {"Configuration", "Labels", 29},  // a bar title's leading blanks do not count
      {"Configuration", "Program Settings", 30},
      {"Help", "General Help", 32},
      {"Exit", "Exit", 39},
      {"PANELWISE", "Save", 0},  // not in that list, only deeper
      {"File", "Stock Sheets", 0},
      {"Nowhere", "Help", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainMenuItemNumber(c.parent, c.caption), c.item) << c.parent << " / " << c.caption;
  }
}

class MainMenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    ClearScreen(0x1F);
    // Taken before any menu is drawn. The menu request gets a pointer to this member, and tests
    // compare the final screen with it.
    background_ = SaveScreen();
  }
  // Opens the menu on the given item and returns the one it ended on. Input left in the queue
  // stays there for the next Run.
  int Run(int selection) {
    BarMenuRequest menu = MainMenuRequest(&background_, selection);
    RunBarMenu(menu);
    return menu.selection;
  }
  void Keys(std::initializer_list<KeyPress> keys) {
    for (KeyPress k : keys) term.PushKey(k);
  }
  // Whether `text` stands at (row, column) at the n-th wait for input.
  bool At(std::size_t wait, int row, int column, const std::string& text) const {
    return term.LineAtWait(wait, row).substr(column - 1, text.size()) == text;
  }
  ScreenBytes background_;
};

TEST_F(MainMenuTest, BarShowsTheTitlesAtTheirPlaces) {
  Keys({kEsc});
  // Esc on the bar returns the highlighted title, the same number as choosing it would, so the
  // command is checked as well to tell the two apart.
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(Tk().current_command, cmd::kExit);
  EXPECT_TRUE(At(0, 2, 3, "PANELWISE"));
  EXPECT_TRUE(At(0, 2, 14, "    Configuration"));
  EXPECT_TRUE(At(0, 2, 33, "      Help"));
  EXPECT_TRUE(At(0, 2, 45, "     Program Support"));
  EXPECT_TRUE(At(0, 2, 67, "     Exit"));
  EXPECT_TRUE(At(0, 1, 1, "\xD5\xCD\xCD"));
  EXPECT_TRUE(At(0, 1, 77, "\xB8"));
  EXPECT_TRUE(At(0, 3, 1, "\xD4\xCD"));
  // PANELWISE fills columns 3 to 11, so the highlight runs from 2 to 12.
  EXPECT_EQ(term.AttrAtWait(0, 2, 2), 0x4F) << "the highlight takes the blank before";
  EXPECT_EQ(term.AttrAtWait(0, 2, 12), 0x4F) << "and the blank after";
  // The title starts at column 14 with four blanks, which puts the C at 18.
  EXPECT_EQ(term.AttrAtWait(0, 2, 18), 0x7F) << "hot letter C";
  EXPECT_EQ(term.AttrAtWait(0, 2, 19), 0x74);
  EXPECT_EQ(term.AttrAtWait(0, 1, 5), 0x70);
  std::string help = "Enter all job information and perfrom the sheet layouts from this menu item";
  // Help lines are centred: 75 characters leave 5 of the 80 columns, so the text starts at column
  // 3.
  EXPECT_TRUE(At(0, 25, 3, help)) << term.LineAtWait(0, 25);
  EXPECT_EQ(term.Screen(), background_) << "the screen is put back";
}

TEST_F(MainMenuTest, ReopensThePathToANestedItem) {
  Keys({kEnter});
  EXPECT_EQ(Run(4), 4);
  // A single wait proves that both lists were opened from the starting item alone, before any key
  // was read.
  ASSERT_EQ(term.InputWaits(), 1u);
  EXPECT_TRUE(At(0, 3, 2, "\xDA\xC4"));
  EXPECT_TRUE(At(0, 4, 2, "\xB3 File "));
  EXPECT_EQ(term.AttrAtWait(0, 4, 3), 0x4F) << "File leads to Save";
  EXPECT_TRUE(At(0, 7, 8, "\xB3 Save "));
  EXPECT_EQ(term.AttrAtWait(0, 7, 9), 0x4F);
  // Row 6 is Retreive, the item above Save, in the colour of an item without the highlight.
  EXPECT_EQ(term.AttrAtWait(0, 6, 9), 0x74);
  EXPECT_EQ(term.AttrAtWait(0, 2, 2), 0x4F) << "the bar item that leads there";
  // Centred again: 48 characters leave 32 columns, 16 on each side, so the text starts at 17.
  EXPECT_TRUE(At(0, 25, 17, "Save Data File - Push Enter to enter a file name"))
      << term.LineAtWait(0, 25);
}

TEST_F(MainMenuTest, TheOpenedPathAppearsInOneMove) {
  // SetUp may already have presented screens, so the count taken here is the index of the first
  // one the menu presents.
  std::size_t before = term.Presented().size();
  Keys({kEnter});
  Run(4);
  ASSERT_GT(term.Presented().size(), before);
  const ScreenBytes& first = term.Presented()[before];
  // A cell takes two bytes, the character first, in rows of 80. Row 4, column 4 is cell 243, so
  // its character is at byte 486.
  auto char_at = [&](int row, int column) { return first[((row - 1) * 80 + column - 1) * 2]; };
  EXPECT_EQ(char_at(2, 3), 'P') << "the bar";
  EXPECT_EQ(char_at(4, 4), 'F') << "the pull-down";
  EXPECT_EQ(char_at(7, 10), 'S') << "the level 2 list";
}

TEST_F(MainMenuTest, EscClosesOneListAtATime) {
  Keys({kEsc, kEsc, kEsc});
  // The third Esc, on the bar, ends the menu with title 1 and not with Save, where it began.
  EXPECT_EQ(Run(4), 1);
  ASSERT_EQ(term.InputWaits(), 3u);
  EXPECT_TRUE(At(1, 4, 2, "\xB3 File "));
  EXPECT_FALSE(At(1, 7, 8, "\xB3 Save ")) << "the level 2 list is closed";
  EXPECT_EQ(term.AttrAtWait(1, 4, 3), 0x4F);
  EXPECT_FALSE(At(2, 4, 2, "\xB3 File ")) << "then the pull-down";
  EXPECT_EQ(term.AttrAtWait(2, 2, 2), 0x4F);
}

TEST_F(MainMenuTest, EnterOpensThePullDownAndCascade) {
  // Enter opens the pull-down on File and four Downs reach Sheet Layout. The next Enter opens its
  // list on Screen Output, and one more Down gives the item chosen.
  Keys({kEnter, kDown, kDown, kDown, kDown, kEnter, kDown, kEnter});
  EXPECT_EQ(Run(1), MainMenuItemNumber("Sheet Layout", "Printer & Screen Output"));
  EXPECT_TRUE(At(1, 4, 4, "File"));
  EXPECT_TRUE(At(6, 25, 1, std::string(3, ' ') + "Display the Sheet Layouts"))
      << term.LineAtWait(6, 25);
}

TEST_F(MainMenuTest, SidewaysFromAPullDownOpensTheNextOne) {
  Keys({kRight, kEnter});
  EXPECT_EQ(Run(2), MainMenuItemNumber("Configuration", "Operation"));
  EXPECT_TRUE(At(1, 4, 17, "\xB3 Operation "));
  EXPECT_EQ(term.AttrAtWait(1, 4, 18), 0x4F);
  EXPECT_EQ(term.AttrAtWait(1, 2, 17), 0x4F) << "Configuration highlighted on the bar";
  EXPECT_FALSE(At(1, 4, 2, "\xB3 File")) << "the first pull-down is gone";
}

TEST_F(MainMenuTest, SidewaysWrapsAroundTheBar) {
  Keys({kLeft, kEnter});
  // Left from the first pull-down goes to the last title and opens its list, so a single Enter is
  // enough to choose Exit.
  EXPECT_EQ(Run(2), kMainMenuExitItem);
}

TEST_F(MainMenuTest, HotLettersWalkTheTree) {
  // Each letter acts at once, without Enter: c opens Configuration from the bar and o chooses
  // Operation in its list.
  term.PushKeys("co");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Configuration", "Operation"));
  term.PushKeys("pla");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Label Printing", "All Labels"));
  term.PushKeys("ppa");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Part Sizes", "All Part Sizes"));
  term.PushKeys("pps");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Part Sizes", "Stock Sheets"));
  // Both runs share this one string: the first stops after e, and the h waits in the queue for the
  // second.
  term.PushKeys("ppeh");  // Enter Part Sizes first, then Help from the menu it reopens on
  EXPECT_EQ(Run(1), MainMenuItemNumber("Part Sizes", "Enter Part Sizes"));
  EXPECT_EQ(Run(MainMenuItemNumber("Part Sizes", "Enter Part Sizes")),
            MainMenuItemNumber("Part Sizes", "Help"));
  term.PushKeys("psv");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Sheet Layout", "View Layouts"));
  term.PushKeys("psh");
  EXPECT_EQ(Run(1), MainMenuItemNumber("Sheet Layout", "Help"));
  term.PushKeys("pfe");
  EXPECT_EQ(Run(1), MainMenuItemNumber("File", "Erase")) << "Erase keeps E before Export Cut List";
  term.PushKeys("pfi");
  EXPECT_EQ(Run(1), MainMenuItemNumber("File", "Import Cut List"));
}

TEST_F(MainMenuTest, ClickOnAnotherBarItemSwitchesPullDowns) {
  // The Help title starts at column 33 with six blanks, so its letters fill 39 to 42 and column 40
  // lies within them.
  term.PushClick(MouseButton::kLeft, 40, 2);
  Keys({kEnter});
  EXPECT_EQ(Run(2), MainMenuItemNumber("Help", "General Help"));
  EXPECT_TRUE(At(1, 4, 38, "\xB3 General Help "));
}

TEST_F(MainMenuTest, ClickOnAPullDownItemChoosesIt) {
  Keys({kEnter});
  // Items start at row 4 under the bar: File, Part Sizes, then Customer Info at row 6. The click
  // chooses it with no Enter after it.
  term.PushClick(MouseButton::kLeft, 6, 6);  // "Customer Info"
  EXPECT_EQ(Run(1), MainMenuItemNumber("PANELWISE", "Customer Info"));
}

TEST_F(MainMenuTest, UpOnAPullDownWrapsToItsLastItem) {
  Keys({kUp, kUp, kUp, kEnter});  // File wraps to Label Printing, then up to Mfg Messages
  EXPECT_EQ(Run(2), MainMenuItemNumber("PANELWISE", "Mfg Messages"));
  EXPECT_EQ(term.AttrAtWait(1, 9, 3), 0x4F) << "Label Printing";
  // Esc leaves the highlight on Partial Label List, the item that led to the closed list, and Up
  // moves from there to All Labels.
  Keys({kEsc, kUp, kEnter});
  EXPECT_EQ(Run(MainMenuItemNumber("Partial Label List", "Print Labels for One Sheet")),
            MainMenuItemNumber("Label Printing", "All Labels"))
      << "Esc on the level 3 list goes back to its parent list";
}

class MainLoopTest : public MainMenuTest {
 protected:
  Session session;
  MenuDispatch dispatch;
};

TEST_F(MainLoopTest, ReopensOnTheItemChosenLastAndExits) {
  std::vector<int> ran;
  const int screen_output = MainMenuItemNumber("Sheet Layout", "Screen Output");
  // Recording MenuChoice inside the action shows that the loop stores the choice before it runs
  // the action.
  dispatch[screen_output] = [&](Session& s) { ran.push_back(s.MenuChoice); };
  Keys({kEnter, kDown, kDown, kDown, kDown, kEnter, kEnter});  // Screen Output
  // The two Escs close the lists reopened around Screen Output, Left wraps from the first title to
  // Exit, and the two Enters open its list and choose the item.
  Keys({kEsc, kEsc, kLeft, kEnter, kEnter});                   // Exit
  RunMainMenuLoop(session, dispatch);
  EXPECT_EQ(ran, std::vector<int>{screen_output});
  EXPECT_EQ(session.MenuChoice, kMainMenuExitItem);
  // The wait after Screen Output ran: the path to it is open again.
  std::size_t reopened = 7;
  EXPECT_TRUE(At(reopened, 10, 8, "\xB3 Screen Output ")) << term.LineAtWait(reopened, 10);
  EXPECT_EQ(term.AttrAtWait(reopened, 10, 9), 0x4F);
  EXPECT_EQ(term.AttrAtWait(reopened, 20, 1), 0x1F) << "white on blue behind the menu";
}

TEST_F(MainLoopTest, UnsavedChangesAskBeforeLeavingAndReopenOnSave) {
  session.CustomerChanged = true;
  session.MenuChoice = kMainMenuExitItem;
  Keys({kEnter});
  // Answers the question at wait 1. Yes does not save by itself: it returns to the menu with Save
  // highlighted, and the change flag stays set.
  term.PushKeys("y");
  Keys({kEsc, kEsc, kLeft, kEnter, kEnter});
  // The user left the menu again without saving, so the question comes a second time; N lets the
  // loop end.
  term.PushKeys("n");
  RunMainMenuLoop(session, dispatch);
  EXPECT_NE(term.LineAtWait(1, 6).find("Warning - Data and/or Label Changes are NOT Saved. Save "
                                       "them? (Y/N)?"),
            std::string::npos)
      << term.LineAtWait(1, 6);
  EXPECT_TRUE(At(2, 7, 8, "\xB3 Save ")) << "the menu reopens on Save";
  EXPECT_EQ(term.AttrAtWait(2, 7, 9), 0x4F);
}

TEST_F(MainLoopTest, ExitWithoutChangesEndsAtOnce) {
  session.MenuChoice = kMainMenuExitItem;
  Keys({kEnter});
  RunMainMenuLoop(session, dispatch);
  // A question about unsaved changes would have needed a second wait.
  EXPECT_EQ(term.InputWaits(), 1u);
}

TEST_F(MainLoopTest, EscOnTheBarRunsNothingAndShowsTheMenuAgain) {
  int runs = 0;
  // Exit's action is replaced too, so the count of 1 also shows that the loop ends on Exit without
  // running it. The one run comes from Esc, which returns title 1 like a choice.
  for (auto& action : dispatch) action = [&](Session&) { ++runs; };
  Keys({kEsc, kLeft, kEnter, kEnter});
  RunMainMenuLoop(session, dispatch);
  EXPECT_EQ(runs, 1) << "only the bar title 1 ran (it does nothing in the program)";
}

}  // namespace
}  // namespace pw::testing
