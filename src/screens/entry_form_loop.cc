/*
 * Drives the fields of any entry form, first to draw them and then to edit them. Both passes
 * prepare the shared field context from the form's defaults and place, then call RunField, which
 * does the work according to the mode set by Field_Action. The toolkit's current command decides
 * which field comes next or whether the loop ends.
 */
#include "screens/entry_form_loop.h"

#include "toolkit/display/commands.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/form_fields.h"

namespace pw {
namespace {

constexpr int kActiveState = 0;
constexpr int kShownState = 1;
constexpr int kEditAction = 0;
constexpr int kRedrawAllAction = 3;

void SetUpField(EntryForm& form, int field) {
  const FieldPlace place = form.Place(field);
  // The defaults replace the whole context, so they must come first; row and column set earlier
  // would be lost.
  Entry().Field_Context = form.Defaults();
  Entry().Field_Context.Row = Form_Row(form.FirstShownLine(), place.body_line);
  Entry().Field_Context.Col = place.column;
}

// What the screen shows of the field after its edit goes into the form
// buffer, so a redraw shows the new value.
void KeepFieldInForm(const FieldPlace& place, int row) {
  FormWindow& w = Tk().form_window;
  w.cursor_row = row;
  w.cursor_column = place.column;
  // A width the editor left in the context wins over the one in the form's table, which serves
  // when the context has none.
  w.field_width = Entry().Field_Context.Width > 0 ? Entry().Field_Context.Width : place.width;
  Store_Field_Cells(place.body_line);
}

bool LeavesForm(std::uint8_t command) {
  return command == cmd::kAbort || command == cmd::kExit || command == cmd::kHotCommand;
}

}  // namespace

Field_Context_Record EntryFieldDefaults() {
  Field_Context_Record d;
  d.Pad_Char = 'N';
  d.Show_Color = PaletteColour(pal::kFieldShow);
  d.Edit_Color = PaletteColour(pal::kFieldEdit);
  d.Alt_Color = 0x1E;
  d.Empty_Allowed = true;
  d.Bound_Mode = 0;
  return d;
}

void DrawFieldsIntoForm(EntryForm& form) {
  Toolkit& tk = Tk();
  for (int field = 1; field <= form.FieldCount(); ++field) {
    SetUpField(form, field);
    Field_Action(kShownState, kRedrawAllAction);
    // Points output at the field's line in the form buffer; it is reset to null after the last
    // field, so nothing later is aimed at that line.
    tk.form_window.form_line = Form_Buffer_Line(tk.form_window, form.Place(field).body_line);
    form.RunField(field);
  }
  tk.form_window.form_line = nullptr;
  tk.output_mode = 0;
}

bool RunEntryFormLoop(EntryForm& form, std::int16_t& current_field) {
  Toolkit& tk = Tk();
  const int n = form.FieldCount();
  bool changed = false;
  // Starts one field early because the first command is kNextField: entering with 3 gives 2, which
  // steps to 3. A start of 0 or beyond the last field ends up on field 1.
  int current = current_field - 1;
  std::uint8_t command = cmd::kNextField;
  while (!LeavesForm(command)) {
    if (command == cmd::kNextField) {
      current = current < 1 || current >= n ? 1 : current + 1;
    } else if (command == cmd::kPrvFld) {
      current = current <= 1 || current > n ? n : current - 1;
    }
    // Runs before the set-up, so a form that scrolls here gets its row worked out from the new
    // first line.
    form.BeforeEdit(current);
    SetUpField(form, current);
    const int row = Entry().Field_Context.Row;
    Field_Action(kActiveState, kEditAction);
    // Cleared for each field, or one change would be counted again for the fields after it.
    Entry().Field_Changed = false;
    form.RunField(current);
    KeepFieldInForm(form.Place(current), row);
    if (Entry().Field_Changed) changed = true;
    form.AfterEdit(current);
    // Read only after AfterEdit, which may replace both the command and the current field. A
    // command that neither moves nor leaves edits the same field again.
    command = tk.current_command;
  }
  tk.output_mode = 0;
  current_field = static_cast<std::int16_t>(current);
  return changed;
}

}  // namespace pw
