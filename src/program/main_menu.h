#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "toolkit/display/bar_menu.h"

namespace pw {

constexpr int kMainMenuItems = 39;
constexpr int kMainMenuExitItem = kMainMenuItems;

// The main menu table: each caption a string[29] whose first character is the
// item's level (0 bar title, 1 pull-down entry, 2 and 3 nested entries),
// and the help lines (string[75]) shown while an item is highlighted.
const std::vector<std::string>& MainMenuCaptions();
const std::vector<std::string>& MainMenuHelpLines();

// The number (1..) of the item `caption` in the list under the item
// `parent` (its caption without the leading blanks of a bar title); 0 when
// there is none. Callers find items by name, so that an item added to the
// table renumbers nobody's code.
int MainMenuItemNumber(std::string_view parent, std::string_view caption);

// The bar menu call of the main menu, opened at `selection`, over `background`.
BarMenuRequest MainMenuRequest(const ScreenBytes* background, int selection);

}  // namespace pw
