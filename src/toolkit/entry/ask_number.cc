/*
 * Asks for one number in a framed box and reports the outcome through the toolkit's current
 * command. The field description, arrow context and text attribute are shared state, so they are
 * saved first, set up for this field and put back at the end. In between, Edit_Number works on a
 * copy until a command accepts, cancels or leaves on a hot key. The caller's number is written on
 * acceptance alone, so a cancelled entry leaves it as it was.
 */
#include "toolkit/entry/ask_number.h"

#include <algorithm>
#include <string>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/frame_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw {

void Ask_Number(int width, std::string_view title, int& row, int& column, bool restore_screen,
                bool accept_on_hot_key, double lower, double upper, int decimals,
                Number_Ref number) {
  Toolkit& tk = Tk();
  const std::uint8_t saved_attribute = tk.text_attribute;
  const Field_Context_Record saved_context = Entry().Field_Context;
  const std::uint8_t saved_arrows = tk.arrow_context;
  tk.arrow_context = 2;

  // Two cells on either side of the field: a 10 character title over a 6 wide field gives 14.
  const int box_width = std::max(TextLen(title), width) + 4;
  Entry().Field_Context.Width = width;
  Entry().Field_Context.Show_Color = PaletteColour(pal::kPromptText);
  Entry().Field_Context.Edit_Color = PaletteColour(pal::kPromptText);
  Entry().Field_Context.Empty_Allowed = true;
  Entry().Field_Context.Exit_At_End = false;
  Entry().Field_Context.Pad_Char = 'N';
  Entry().Field_Context.Lower_Bound = lower;
  Entry().Field_Context.Upper_Bound = upper;
  Entry().Field_Context.Decimals = decimals;
  Entry().Field_Context.Bound_Mode = 3;
  tk.status_line_enabled = false;

  BoxDescription description;
  description.lines = {std::string()};
  description.style = 1;
  description.frame_colour = PaletteColour(pal::kPromptFrame);
  description.text_colour = PaletteColour(pal::kPromptText);
  description.top_title = std::string(title);
  description.top_title_colour = PaletteColour(pal::kPromptTitle);
  description.width = box_width;
  Box box = BuildBox(description);
  // Row 0 asks for a place near the cursor; the choice goes back through row and column, so a
  // later call with the same variables uses the same place.
  if (row == 0) {
    const BoxPosition place =
        PlaceBox(false, 3, box.width, 25, 80, 1, 1, tk.cursor_row, tk.cursor_column, 1);
    row = place.row;
    column = place.column;
  }
  // The three rows must be saved before the box covers them.
  const SavedLines saved_lines = SaveLines(row, 3);
  ShowBox(box, {row, column});

  tk.Field_Mode = 0;
  Entry().Field_Context.Row = row + 1;
  Entry().Field_Context.Col = column + 2;
  std::visit(
      [&](auto* target) {
        // The copy has the type the caller's pointer points to; commands not handled below go
        // round again and keep what was typed.
        auto work = *target;
        for (;;) {
          Edit_Number(&work, "", false);
          const int command = tk.current_command;
          if (command == cmd::kExit) break;
          if (command == cmd::kHotCommand) {
            if (accept_on_hot_key) *target = work;
            break;
          }
          if (command == cmd::kNextField || command == cmd::kMouseClick) {
            *target = work;
            tk.current_command = cmd::kSelect;
            break;
          }
        }
      },
      number);

  if (restore_screen) RestoreLines(saved_lines);
  tk.status_line_enabled = true;
  tk.arrow_context = saved_arrows;
  Entry().Field_Context = saved_context;
  tk.text_attribute = saved_attribute;
}

}  // namespace pw
