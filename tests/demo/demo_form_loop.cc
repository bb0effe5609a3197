/*
 * Draws and edits a form's fields through the toolkit's global Field_Context and form window. For
 * each field, both the drawing pass and the edit loop set up the context, choose the action and
 * then run the field's edit function. After an edit the loop stores the field's cells and takes
 * the next step from the toolkit's current command.
 */
#include "demo_form_loop.h"

#include "toolkit/display/commands.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/form_fields.h"

namespace pw::demo {
namespace {

constexpr int kActiveState = 0;
constexpr int kShownState = 1;
constexpr int kEditAction = 0;
constexpr int kRedrawAllAction = 3;

void SetUpField(const FormField& field, const Field_Context_Record& defaults) {
  // Starting from a full copy of the defaults keeps settings made by one field's edit function,
  // such as bounds, from reaching the next field.
  Field_Context = defaults;
  Field_Context.Row = Form_Row(1, field.body_line);
  Field_Context.Col = Tk().form_window.left + field.image_column;
  Field_Context.Width = field.width;
  Field_Context.Prompt = field.prompt;
}

// Sets Field_Mode and the output as the field's state asks.
void DecideFieldAction(int state, int action) {
  bool do_it = true;
  bool force = false;
  bool same = false;
  int last_state = -1;
  Field_Action(state, action, do_it, last_state, force, same);
}

void KeepFieldInForm(const FormField& field, int row, int column) {
  FormWindow& w = Tk().form_window;
  w.cursor_row = row;
  w.cursor_column = column;
  w.field_width = Field_Context.Width > 0 ? Field_Context.Width : field.width;
  Store_Field_Cells(field.body_line);
}

bool LeavesForm(std::uint8_t command) {
  return command == cmd::kAbort || command == cmd::kExit || command == cmd::kHotCommand;
}

}  // namespace

void DrawFieldsIntoForm(std::span<const FormField> fields, const Field_Context_Record& defaults) {
  Toolkit& tk = Tk();
  for (const FormField& field : fields) {
    SetUpField(field, defaults);
    DecideFieldAction(kShownState, kRedrawAllAction);
    tk.form_window.form_line = Form_Buffer_Line(tk.form_window, field.body_line);
    field.edit();
  }
  // Ends the redirection into the form buffer that the loop set up line by line.
  tk.form_window.form_line = nullptr;
  tk.output_mode = 0;
}

bool RunFormLoop(std::span<const FormField> fields, const Field_Context_Record& defaults,
                 int& current_field) {
  Toolkit& tk = Tk();
  const int n = static_cast<int>(fields.size());
  bool changed = false;
  // One less than the start field, because the initial kNextField adds it back: 3 becomes 2, then
  // 3. At least one field is needed, as the first pass always edits one.
  int current = current_field - 1;
  std::uint8_t command = cmd::kNextField;
  while (!LeavesForm(command)) {
    if (command == cmd::kNextField) {
      current = current < 1 || current >= n ? 1 : current + 1;
    } else if (command == cmd::kPrvFld) {
      current = current <= 1 || current > n ? n : current - 1;
    }
    const FormField& field = fields[static_cast<std::size_t>(current - 1)];
    SetUpField(field, defaults);
    // Taken before the edit, because the editor works on the same global context.
    const int row = Field_Context.Row;
    const int column = Field_Context.Col;
    DecideFieldAction(kActiveState, kEditAction);
    Field_Changed = false;
    field.edit();
    KeepFieldInForm(field, row, column);
    if (Field_Changed) changed = true;
    command = tk.current_command;
  }
  tk.output_mode = 0;
  current_field = current;
  return changed;
}

}  // namespace pw::demo
