/*
 * Runs the table screen on which all piece sizes are edited, one row a size. EditAllPartSizes
 * opens the window, lets the form edit the job in place, and then orders the pieces by area. While
 * the form lives, a hot key bound in the toolkit's shared tables leads from a cell to the details
 * of its row. Changes made there bypass the cell editing, so the form notes them itself and the
 * result joins both.
 */
#include "screens/all_part_sizes_screen.h"

#include <string>

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/help_pages.h"
#include "platform/pc_keys.h"
#include "screens/piece_cells.h"
#include "screens/piece_details_screen.h"
#include "screens/row_table_form.h"
#include "records/piece_order.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw {
namespace {

constexpr int kVisibleRows = 16;
// The largest number that fits the three-character quantity column.
constexpr std::int16_t kMostPieces = 999;

// Length, height, quantity and description, edited as on Enter Part Sizes.
const TableColumn kColumns[] = {{21, 7}, {31, 7}, {41, 3}, {47, JobData::kDescriptionLength}};

std::vector<TableColumn> Places() { return {std::begin(kColumns), std::end(kColumns)}; }

void ShowHelp() {
  ToolkitMessages messages;
  ShowAllPartSizesHelp(messages);
}

// Shift-F5 opens Grain and Edges on the row being edited; the code is one
// no toolkit command uses, bound while the screen is open.
constexpr std::uint8_t kDetailsKey = pc_key::kShiftF1 + 4;
constexpr std::uint8_t kDetailsCommand = 19;

class AllPartSizesForm : public RowTableForm {
 public:
  AllPartSizesForm(JobData& job, PieceDetails* details)
      : RowTableForm(kAllPartSizesRows, Places(), 1, PieceSizeFieldDefaults(), ShowHelp),
        job_(job),
        details_(details) {
    Toolkit& tk = Tk();
    // Both old values are saved before the test for details, because the destructor puts them back
    // whether or not the key was bound.
    saved_details_key_ = tk.scan_code_table[kDetailsKey];
    saved_details_hot_ = tk.hot_command_set.test(kDetailsCommand);
    if (!details_) return;
    tk.scan_code_table[kDetailsKey] = kDetailsCommand;
    tk.hot_command_set.set(kDetailsCommand);
  }
  // The tables outlive the form, so without this the key would go on raising the details command
  // on later screens.
  ~AllPartSizesForm() override {
    Toolkit& tk = Tk();
    tk.scan_code_table[kDetailsKey] = saved_details_key_;
    tk.hot_command_set.set(kDetailsCommand, saved_details_hot_);
  }

  bool DetailsChanged() const { return details_changed_; }

 private:
  void RunCell(int i, int column) override {
    EditPieceCell(job_, i, column, kColumns[column].width, kMostPieces);
  }

  void AfterEdit(int& field) override {
    Toolkit& tk = Tk();
    // Everything but the details command takes the table's usual course. The constructor binds
    // that command only when details were given, which the dereference below relies on.
    if (!(tk.current_command == cmd::kHotCommand && tk.hot_command == kDetailsCommand)) {
      RowTableForm::AfterEdit(field);
      return;
    }
    // Fields count from 1 along the rows, four to a row: field 4 gives 3 / 4 + 1 = row 1, field 5
    // gives 4 / 4 + 1 = row 2.
    const int row = (field - 1) / static_cast<int>(std::size(kColumns)) + 1;
    if (EditPieceDetails(job_, *details_, row)) details_changed_ = true;
    // The loop edits the field it is left on.
    tk.current_command = cmd::kNone;
  }

  JobData& job_;
  // Not owned; null leaves the details key unbound.
  PieceDetails* details_;
  bool details_changed_ = false;
  std::uint8_t saved_details_key_ = 0;
  bool saved_details_hot_ = false;
};

}  // namespace

FieldPlace AllPartSizesFieldPlace(int field) { return TableFieldPlace(kColumns, 1, field); }

EntryWindow PieceTableWindow(std::string_view image_file) {
  return EntryWindow{.image_file = image_file,
                     .top = 5,
                     .left = 1,
                     .width = 80,
                     .height = kVisibleRows,
                     .header_lines = 3,
                     .footer_lines = 4,
                     .page_indicator = true,
                     .status_normal = PaletteColour(pal::kStatusNormal),
                     .status_highlight = PaletteColour(pal::kFieldEdit),
                     .backdrop = PaletteColour(pal::kFormBackdrop)};
}

bool EditAllPartSizes(JobData& job, std::int16_t& current_field, PieceDetails* details) {
  EntryScreen screen(PieceTableWindow("PARTLIST.PIC"));
  if (!screen.Loaded()) return false;
  AllPartSizesForm form(job, details);
  const bool changed = screen.Edit(form, current_field);
  // Done only after editing ends, since the form addresses pieces by row and a swap would move
  // them under the user. The details go along so that each stays with its piece.
  OrderPiecesByArea(job, details);
  return changed || form.DetailsChanged();
}

}  // namespace pw
