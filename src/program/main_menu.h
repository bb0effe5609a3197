#pragma once

#include <string>
#include <vector>

#include "platform/terminal.h"
#include "toolkit/display/bar_menu.h"

namespace pw {

constexpr int kMainMenuItems = 35;
constexpr int kMainMenuExitItem = 35;

// The main menu table: each caption a string[29] whose first character is the
// item's level (0 bar title, 1 pull-down entry, 2 and 3 nested entries),
// and the help lines (string[75]) shown while an item is highlighted.
const std::vector<std::string>& MainMenuCaptions();
const std::vector<std::string>& MainMenuHelpLines();

// The bar menu call of the main menu, opened at `selection`, over `background`.
BarMenuRequest MainMenuRequest(const ScreenBytes* background, int selection);

}  // namespace pw
