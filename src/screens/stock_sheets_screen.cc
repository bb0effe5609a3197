/*
 * Lets the user edit the stock sheet sizes as a table with three columns per size. RowTableForm is
 * given the layout, the shared field defaults and the help call; RunCell adapts the entry field to
 * one cell and passes the setter for its job value. EditStockSheets loads the window, runs the
 * form and then normalises the sheets.
 */
#include "screens/stock_sheets_screen.h"

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/help_pages.h"
#include "screens/row_table_form.h"
#include "records/piece_order.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw {
namespace {

constexpr int kFirstSizeLine = 9;  // body line of size k is 8 + k
constexpr std::int16_t kMostSheets = 999;

// The index in kColumns is the column RunCell switches on, so entries and cases have to keep the
// same order.
struct SheetColumn {
  TableColumn place;
  const char* prompt;
};

// The prompts are the part sizes screen's for the first size.
const SheetColumn kColumns[] = {
    {{26, 8}, "Enter the length of the Raw Material Sheet"},
    {{37, 8}, "Enter the Height of the Raw Material Sheet"},
    {{54, 3}, "Enter the Quantity of Raw Material Sheets in stock"},
};

std::vector<TableColumn> Places() {
  std::vector<TableColumn> places;
  for (const SheetColumn& c : kColumns) places.push_back(c.place);
  return places;
}

// Fits the length and height columns; RunCell overrides parts of it for the quantity.
Field_Context_Record SheetDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Empty_Allowed = false;
  d.Decimals = 1;
  d.Bound_Mode = 1;
  d.Lower_Bound = 0;
  d.Upper_Bound = 999999.99;
  return d;
}

void ShowHelp() {
  ToolkitMessages messages;
  ShowStockSheetsHelp(messages);
}

class StockSheetsForm : public RowTableForm {
 public:
  explicit StockSheetsForm(JobData& job)
      : RowTableForm(JobData::kSheetSizes, Places(), kFirstSizeLine, SheetDefaults(), ShowHelp),
        job_(job) {}

 private:
  void RunCell(int k, int column) override {
    const SheetColumn& c = kColumns[column];
    Entry().Field_Context.Width = c.place.width;
    Entry().Field_Context.Prompt = c.prompt;
    switch (column) {
      case 0:
        EditRealValue(job_.SheetLength(k), [&](double v) { job_.SetSheetLength(k, v); });
        break;
      case 1:
        EditRealValue(job_.SheetHeight(k), [&](double v) { job_.SetSheetHeight(k, v); });
        break;
      default:
        // Whole sheets: no decimals and a top of 999, while the lower bound of 0 from
        // SheetDefaults is not changed here.
        Entry().Field_Context.Decimals = 0;
        Entry().Field_Context.Bound_Mode = 3;
        Entry().Field_Context.Upper_Bound = kMostSheets;
        EditIntegerValue(job_.SheetQuantity(k),
                         [&](std::int16_t v) { job_.SetSheetQuantity(k, v); });
        break;
    }
  }

  // Edited in place, so the job has to outlive the form.
  JobData& job_;
};

}  // namespace

// Works from the same places and first line as the form, so both agree on where a field lies.
FieldPlace StockSheetsFieldPlace(int field) {
  return TableFieldPlace(Places(), kFirstSizeLine, field);
}

bool EditStockSheets(JobData& job, std::int16_t& current_field) {
  const EntryWindow window{.image_file = "STOCK.PIC",
                           .top = 2,
                           .left = 1,
                           .width = 80,
                           .height = 19,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kFieldEdit),
                           .backdrop = PaletteColour(pal::kFormBackdrop)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  StockSheetsForm form(job);
  const bool changed = screen.Edit(form, current_field);
  // Runs even when nothing was typed; sides swapped here do not count in changed, which is already
  // settled.
  NormaliseSheets(job);
  return changed;
}

}  // namespace pw
