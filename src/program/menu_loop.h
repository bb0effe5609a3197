#pragma once

#include <array>
#include <functional>

#include "program/main_menu.h"
#include "records/program_state.h"

namespace pw {

// What each main menu item runs (index = item number 1..kMainMenuItems); an
// empty entry does nothing. The exit item's check is the loop's own.
using MenuAction = std::function<void(Session&)>;
using MenuDispatch = std::array<MenuAction, kMainMenuItems + 1>;

// Shows the main menu over a blue screen until the user leaves through the
// exit item; after each item the menu reopens on it.
void RunMainMenuLoop(Session& session, const MenuDispatch& dispatch);

// The exit item: true when the program may end; false when the user wants
// to save first (the menu then reopens on "Save").
bool ExitCheck(Session& session);

}  // namespace pw
