/*
 * Treats a table's cells as numbered form fields and scrolls the form window to follow them.
 * BeforeEdit brings a field's line into view, and AfterEdit turns the paging keys into a new field
 * number for the next edit. A move changes top_ alone, so it can differ from shown_top_ until the
 * next BeforeEdit. The key bindings belong to the shared toolkit state: the constructor saves and
 * changes them, the destructor puts them back.
 */
#include "screens/row_table_form.h"

#include <algorithm>
#include <utility>

#include "platform/pc_keys.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/page_viewer.h"

namespace pw {

RowTableForm::RowTableForm(int rows, std::vector<TableColumn> columns, int first_line,
                           const Field_Context_Record& defaults, std::function<void()> show_help)
    : rows_(rows),
      columns_(std::move(columns)),
      first_line_(first_line),
      defaults_(defaults),
      show_help_(std::move(show_help)) {
  Toolkit& tk = Tk();
  saved_hot_set_ = tk.hot_command_set;
  saved_ctrl_home_ = tk.scan_code_table[pc_key::kCtrlHome];
  saved_ctrl_end_ = tk.scan_code_table[pc_key::kCtrlEnd];
  tk.scan_code_table[pc_key::kCtrlHome] = cmd::kFirst;
  tk.scan_code_table[pc_key::kCtrlEnd] = cmd::kLast;
  // As hot commands they end the field's edit, which the editors would
  // otherwise ignore.
  for (std::uint8_t c : {cmd::kFirst, cmd::kLast, cmd::kHelp}) tk.hot_command_set.set(c);
}

RowTableForm::~RowTableForm() {
  Toolkit& tk = Tk();
  tk.hot_command_set = saved_hot_set_;
  tk.scan_code_table[pc_key::kCtrlHome] = saved_ctrl_home_;
  tk.scan_code_table[pc_key::kCtrlEnd] = saved_ctrl_end_;
}

FieldPlace TableFieldPlace(std::span<const TableColumn> columns, int first_line, int field) {
  const int count = static_cast<int>(columns.size());
  // Fields count from 1: with three columns, field 5 gives 4 % 3 = 1, the second column, and 4 / 3
  // = 1, the second row. There must be at least one column.
  const TableColumn& c = columns[static_cast<std::size_t>((field - 1) % count)];
  return {first_line + (field - 1) / count, c.column, c.width};
}

FieldPlace RowTableForm::Place(int field) const {
  return TableFieldPlace(columns_, first_line_, field);
}

int RowTableForm::PageRows() const { return std::clamp(Tk().form_window.height, 1, rows_); }

void RowTableForm::BeforeEdit(int field) {
  const int line = Place(field).body_line;
  const int height = Tk().form_window.height;
  if (line < top_) top_ = line;
  if (line > top_ + height - 1) top_ = line - height + 1;
  if (top_ != shown_top_) shown_top_ = top_ = Show_Body_From(top_);
}

void RowTableForm::MoveToRow(int& field, int row) {
  row = std::clamp(row, 1, rows_);
  // This must come before field changes, as RowOf needs the old row.
  top_ += row - RowOf(field);
  field = FieldAt(row, ColumnOf(field));
}

void RowTableForm::AfterEdit(int& field) {
  Toolkit& tk = Tk();
  const int row = RowOf(field);
  std::uint8_t command = tk.current_command;
  if (command == cmd::kHotCommand) command = tk.hot_command;
  switch (command) {
    case cmd::kPageUp: MoveToRow(field, row - PageRows()); break;
    case cmd::kPageDown: MoveToRow(field, row + PageRows()); break;
    case cmd::kFirst: MoveToRow(field, 1); break;
    case cmd::kLast: MoveToRow(field, rows_); break;
    case cmd::kHelp:
      if (show_help_) show_help_();
      break;
    // Other commands stay in current_command for the loop to act on.
    default: return;
  }
  // The loop edits the field it is left on.
  tk.current_command = cmd::kNone;
}

}  // namespace pw
