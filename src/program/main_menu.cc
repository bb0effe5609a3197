/*
 * Holds the main menu as one table and derives the captions, help lines and item numbers from it.
 * An item's number is its row counted from 1, and the menu loop uses the same number to pick the
 * action to run. Nesting comes from the row order alone: an item's entries are the rows after it
 * with a higher level, up to the next row at its own level or lower.
 */
#include "program/main_menu.h"

#include <algorithm>
#include <iterator>

namespace pw {

namespace {

// The level is a small number, not a digit character.
struct MainMenuItem {
  char level;
  const char* caption;
  const char* help_line;
};

// Captions are also the keys by which actions are attached, so a changed spelling must be changed
// in the lookups too; otherwise the lookup gives 0 and the item is left without its action.
constexpr MainMenuItem kItems[] = {
    {0, "PANELWISE", "Enter all job information and perfrom the sheet layouts from this menu item"},
    {1, "File", "Save / Retrieve / Erase data files"},
    {2, "Retreive", "Retreive Data Files - Push enter to see a menu"},
    {2, "Save", "Save Data File - Push Enter to enter a file name"},
    {2, "Erase", "Erase data files - Push enter to see a menu"},
    {2, "Import Cut List", "Read part sizes from a Cut List (.csv) - Push enter to see a menu"},
    {2, "Export Cut List",
     "Write part sizes to a Cut List (.csv) - Push Enter to enter a file name"},
    {2, "Help", "Help information on all File functions"},
    {1, "Part Sizes", "Enter sheet material sizes and part sizes"},
    {2, "Enter Part Sizes",
     "Enter raw material sheet size and part size information in this menu item"},
    {2, "All Part Sizes", "Enter all 48 part sizes in a table that scrolls, up to 999 pieces each"},
    {2, "Stock Sheets", "Enter the six raw material sheet sizes, used in turn from size 1 to 6"},
    {2, "Help", "Help on entering Part Size information"},
    {1, "Customer Info", "Enter Customer information used on printed reports"},
    {1, "Mfg Messages", "Enter special notes to be printed on the reports"},
    {1, "Sheet Layout", "Perform the Sheet Layout calculations"},
    {2, "Screen Output",
     "Display the Sheet Layouts to the screen - No reports or labels are printed"},
    {2, "Printer & Screen Output",
     "Perform the Sheet Layout calculations and print reports and/or labels"},
    {2, "View Layouts",
     "View the Sheet Layouts of the last job, or the retrieved job, on the screen"},
    {2, "Help", "Help on Screen Layouts and their reports"},
    {1, "Label Printing", "Print labels for the Sheet Layouts"},
    {2, "All Labels", "Print All labels for the last job, or the retrieved file"},
    {2, "Partial Label List",
     "Print a partial list of labels for the last job or the retrieved job"},
    {3, "Print Labels for One Sheet",
     "Print only the labels specified for a particular sheet layout"},
    {3, "Labels from Sheet \"X\" to End",
     "Print labels starting at sheet \"X\" to the end of the job"},
    {0, "    Configuration", "Configure the program parameters and reports to suit your needs"},
    {1, "Operation", "Define operational parameters"},
    {1, "Company", "Enter information about your company, i.e., address, phone, etc"},
    {1, "Labels", "Define the label format used in printing labels"},
    {1, "Program Settings",
     "Settings for the saw, PDF printing and the strong search (Panelwise.cfg)"},
    {0, "      Help", "Help on the program operation"},
    {1, "General Help", "General information about this programs operation"},
    {0, "     Program Support",
     "Details program support, Improvements, and, Registration/Comment Form"},
    {1, "Support", "Describes the program support offered"},
    {1, "Improvements", "Pending enhancements and improvements to the program"},
    {1, "Registration Schedule", "Itimizes the registration/incentive program"},
    {1, "Order/Comment Form", "Reply form for program registrations and comments"},
    {0, "     Exit", "Exit the program"},
    {1, "Exit", "Exit the program"},
};
// The count also sizes the dispatch array and serves as the exit item's number, so a new row needs
// the count raised and "Exit" kept last.
static_assert(std::size(kItems) == kMainMenuItems);

// For a caption of blanks only, the search gives npos; the limit to the caption's size makes the
// result empty where substr would throw.
std::string_view WithoutLeadingBlanks(std::string_view caption) {
  return caption.substr(std::min(caption.find_first_not_of(' '), caption.size()));
}

}  // namespace

// The parent tells equal captions apart: "Help" under "File" is row index 7 and gives 8, while
// "Help" under "Part Sizes" gives 13.
int MainMenuItemNumber(std::string_view parent, std::string_view caption) {
  const int count = static_cast<int>(std::size(kItems));
  for (int p = 0; p < count; ++p) {
    // A matching parent without the wanted entry does not end the search. "Help" first matches the
    // entry under "File", which has nothing below it, and only later the bar title that holds
    // "General Help".
    if (WithoutLeadingBlanks(kItems[p].caption) != parent) continue;
    for (int c = p + 1; c < count && kItems[c].level > kItems[p].level; ++c) {
      // Direct entries only: the level 3 rows are passed over under "Label Printing" and found
      // under "Partial Label List".
      if (kItems[c].level == kItems[p].level + 1 && kItems[c].caption == caption) return c + 1;
    }
  }
  return 0;
}

const std::vector<std::string>& MainMenuCaptions() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> v;
    // The count constructor keeps a level of 0 as a real first byte, so bar titles begin with a
    // NUL and must not be handled as C strings.
    for (const MainMenuItem& item : kItems) v.push_back(std::string(1, item.level) + item.caption);
    return v;
  }();
  return captions;
}

const std::vector<std::string>& MainMenuHelpLines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> v;
    for (const MainMenuItem& item : kItems) v.emplace_back(item.help_line);
    return v;
  }();
  return lines;
}

BarMenuRequest MainMenuRequest(const ScreenBytes* background, int selection) {
  // The bar menu's own look and places are the main menu's.
  BarMenuRequest r;
  r.items = MainMenuCaptions();
  r.look.help_lines = MainMenuHelpLines();
  // Handed on as a pointer, so the caller's saved screen must last until the menu has run.
  r.background = background;
  r.selection = selection;
  return r;
}

}  // namespace pw
