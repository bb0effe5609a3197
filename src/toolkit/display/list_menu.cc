/*
 * Wraps one menu run: RunMenu saves the shared toolkit state that the engine changes, runs a
 * ListMenu on the caller's request and puts the state back. The current command is left alone, as
 * it tells the caller how the menu ended.
 */
#include "toolkit/display/list_menu.h"

#include "toolkit/display/list_menu_page.h"
#include "toolkit/display/message_box.h"

namespace pw {

std::string MenuKeyLegend(bool help_key) {
  std::string legend;
  if (help_key) legend += " " + kToggle + "F1" + kToggle + "-Help ";
  legend += " " + kToggle + "\x11-\x18\x19-\x10" + kToggle + "-Move bar  " + kToggle + "\x11\xD9" +
            kToggle + "-Select  " + kToggle + "Esc" + kToggle + "-Exit";
  return legend;
}

void RunMenu(MenuRequest& request) {
  Toolkit& tk = Tk();
  FormWindow saved_window = tk.form_window;
  CursorShape saved_shape = tk.cursor_shape;
  std::uint8_t saved_arrows = tk.arrow_context;
  int saved_message_line = tk.message_line;
  SetCursorShape(CursorShape::kHidden);
  tk.arrow_context = 0;

  if (request.item_count > 256) {
    Display_Message(MessageKind::kErrorNotice, "Too many menu items.");
    request.item_count = 256;
  }
  // Saved after the notice above and before the menu draws, so restoring removes just the menu.
  ScreenBytes saved_screen = SaveScreen();
  ListMenu menu(request);
  menu.Run();
  if (request.restore_screen) RestoreScreen(saved_screen);

  tk.message_line = saved_message_line;
  tk.arrow_context = saved_arrows;
  tk.form_window = saved_window;
  SetCursorShape(saved_shape);
}

}  // namespace pw
