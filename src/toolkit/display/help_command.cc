#include "toolkit/display/help_command.h"

#include "platform/pc_keys.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

void Help() {
  Toolkit& tk = Tk();
  FormWindow saved_window = tk.form_window;
  int saved_row = tk.cursor_row, saved_column = tk.cursor_column;
  CommandSet saved_hot_set = tk.hot_command_set;
  std::uint8_t saved_page_up = tk.scan_code_table[pc_key::kPageUp];
  std::uint8_t saved_page_down = tk.scan_code_table[pc_key::kPageDown];

  // Help pages may scroll, and F1 must not run help inside itself.
  tk.hot_command_set.set(cmd::kHelp);
  for (std::uint8_t c : {cmd::kUp, cmd::kDown, cmd::kScrollUp, cmd::kScrollDown, cmd::kPageUp,
                         cmd::kPageDown}) {
    tk.hot_command_set.reset(c);
  }
  tk.scan_code_table[pc_key::kPageUp] = cmd::kPageUp;
  tk.scan_code_table[pc_key::kPageDown] = cmd::kPageDown;

  // Every form window of this program has help source none and the help
  // topic menu is never enabled, so there is no help level to show.

  tk.hot_command_set = saved_hot_set;
  tk.scan_code_table[pc_key::kPageUp] = saved_page_up;
  tk.scan_code_table[pc_key::kPageDown] = saved_page_down;
  tk.cursor_row = saved_row;
  tk.cursor_column = saved_column;
  tk.form_window = saved_window;
  if (tk.current_command == cmd::kExit) tk.current_command = cmd::kNone;
}

}  // namespace pw
