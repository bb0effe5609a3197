#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "screens/entry_form_loop.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

// Where one column of a table's fields lies: its screen column and width.
struct TableColumn {
  int column;
  int width;
};

// Where field 1.. of a table lies, row by row, its first row on body line
// first_line; the screens' field places and the form share it.
FieldPlace TableFieldPlace(std::span<const TableColumn> columns, int first_line, int field);

// An entry form whose fields are the cells of a table, row by row: row r
// lies on body line first_line + r - 1. A table taller than the form window
// scrolls the window to keep the field being edited in view, so the arrows
// run on across pages. Besides the keys of every entry form, PgUp and PgDn
// move a page of rows, Ctrl-Home and Ctrl-End go to the first and the last
// row, each in the same column, and F1 shows the table's help page. The keys
// are bound while the form exists.
class RowTableForm : public EntryForm {
 public:
  RowTableForm(int rows, std::vector<TableColumn> columns, int first_line,
               const Field_Context_Record& defaults, std::function<void()> show_help);
  ~RowTableForm() override;
  RowTableForm(const RowTableForm&) = delete;
  RowTableForm& operator=(const RowTableForm&) = delete;

  int FieldCount() const override { return rows_ * Columns(); }
  FieldPlace Place(int field) const override;
  const Field_Context_Record& Defaults() const override { return defaults_; }
  void RunField(int field) override { RunCell(RowOf(field), ColumnOf(field)); }
  int FirstShownLine() const override { return shown_top_; }
  void BeforeEdit(int field) override;
  void AfterEdit(int& field) override;

 protected:
  // Sets up and runs the editor of column 0.. of row 1..rows.
  virtual void RunCell(int row, int column) = 0;

 private:
  int Columns() const { return static_cast<int>(columns_.size()); }
  int RowOf(int field) const { return (field - 1) / Columns() + 1; }
  int ColumnOf(int field) const { return (field - 1) % Columns(); }
  int FieldAt(int row, int column) const { return (row - 1) * Columns() + column + 1; }
  // Rows the window shows at a time.
  int PageRows() const;
  // Moves to row (kept within the table) in the column of field; the window's
  // first line moves by the same number of lines.
  void MoveToRow(int& field, int row);

  int rows_;
  std::vector<TableColumn> columns_;
  int first_line_;
  Field_Context_Record defaults_;
  std::function<void()> show_help_;
  int top_ = 1;        // body line the window is to show first
  int shown_top_ = 1;  // body line it shows first
  CommandSet saved_hot_set_;
  std::uint8_t saved_ctrl_home_;
  std::uint8_t saved_ctrl_end_;
};

}  // namespace pw
