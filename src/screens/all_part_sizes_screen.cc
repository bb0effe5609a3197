/*
 * Lets the user edit a job's piece sizes in one table with 16 rows in view, then sorts them by
 * area. EditAllPartSizes opens the screen and runs the form, which passes each cell to the shared
 * piece editor. Edits go straight into the caller's job, so there is no separate step that accepts
 * or discards them.
 */
#include "screens/all_part_sizes_screen.h"

#include <string>

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/help_pages.h"
#include "screens/piece_cells.h"
#include "screens/row_table_form.h"
#include "records/piece_order.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw {
namespace {

constexpr int kVisibleRows = 16;
// The largest number that fits the quantity column's three characters.
constexpr std::int16_t kMostPieces = 999;

// Length, height, quantity and description, edited as on Enter Part Sizes.
const TableColumn kColumns[] = {{21, 7}, {31, 7}, {41, 3}, {47, JobData::kDescriptionLength}};

std::vector<TableColumn> Places() { return {std::begin(kColumns), std::end(kColumns)}; }

void ShowHelp() {
  ToolkitMessages messages;
  ShowAllPartSizesHelp(messages);
}

// Keeps a reference to the job, which must outlive the form.
class AllPartSizesForm : public RowTableForm {
 public:
  explicit AllPartSizesForm(JobData& job)
      : RowTableForm(kAllPartSizesRows, Places(), 1, PieceSizeFieldDefaults(), ShowHelp), job_(job) {}

 private:
  void RunCell(int i, int column) override {
    EditPieceCell(job_, i, column, kColumns[column].width, kMostPieces);
  }

  JobData& job_;
};

}  // namespace

// Reads the same column table as the form, so the places it gives match the cells being edited.
FieldPlace AllPartSizesFieldPlace(int field) { return TableFieldPlace(kColumns, 1, field); }

bool EditAllPartSizes(JobData& job, std::int16_t& current_field) {
  const EntryWindow window{.image_file = "PARTLIST.PIC",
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
  EntryScreen screen(window);
  // Leaves before the sort, so a screen that did not load changes nothing in the job.
  if (!screen.Loaded()) return false;
  AllPartSizesForm form(job);
  const bool changed = screen.Edit(form, current_field);
  // Waits until editing has ended, so that rows do not move under the user. It runs even when
  // nothing was edited, and the result tells of edits alone, not of a new order.
  OrderPiecesByArea(job);
  return changed;
}

}  // namespace pw
