/*
 * Repeats the main menu, running the chosen item's action on each pass, until the exit check lets
 * the program end. MenuChoice carries the selection between passes, so setting it decides where
 * the menu reopens.
 */
#include "program/menu_loop.h"

#include "toolkit/display/cells.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"

namespace pw {

bool ExitCheck(Session& session) {
  if (!session.HasUnsavedChanges()) return true;
  // Any answer but 'Y' leaves with the changes unsaved.
  if (Display_Message(MessageKind::kYesNo,
                      "Warning - Data and/or Label Changes are NOT Saved. Save them?") != 'Y') {
    return true;
  }
  session.MenuChoice = static_cast<std::int16_t>(MainMenuItemNumber("File", "Save"));
  return false;
}

void RunMainMenuLoop(Session& session, const MenuDispatch& dispatch) {
  for (;;) {
    ClearScreen(0x1F);
    // Worked out on every pass because the Operation screen can change the number format.
    session.FractionalFormat = session.operation.NumberFormat() != 0;
    ScreenBytes background = SaveScreen();
    BarMenuRequest menu = MainMenuRequest(&background, session.MenuChoice);
    RunBarMenu(menu);
    session.MenuChoice = static_cast<std::int16_t>(menu.selection);

    if (session.MenuChoice == kMainMenuExitItem) {
      if (ExitCheck(session)) return;
      continue;
    }
    const MenuAction& action = dispatch[session.MenuChoice];
    if (action) action(session);
  }
}

}  // namespace pw
