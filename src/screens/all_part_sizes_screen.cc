#include "screens/all_part_sizes_screen.h"

#include <string>

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/help_pages.h"
#include "screens/row_table_form.h"
#include "records/piece_order.h"
#include "toolkit/display/toolkit_messages.h"

namespace pw {
namespace {

constexpr int kVisibleRows = 16;
constexpr std::int16_t kMostPieces = 999;

struct PieceColumn {
  TableColumn place;
  const char* prompt;
};

// The prompts are the part sizes screen's, so that both read alike.
const PieceColumn kColumns[] = {
    {{21, 7}, "Enter the length of piece required (Length and height are reversible)"},
    {{31, 7}, "Enter the Height of the piece to be cut in this field"},
    {{41, 3}, "Enter the number of pieces to be cut for this piece size"},
    {{47, JobData::kDescriptionLength},
     "Enter a description of the part to be printed on the labels"},
};

std::vector<TableColumn> Places() {
  std::vector<TableColumn> places;
  for (const PieceColumn& c : kColumns) places.push_back(c.place);
  return places;
}

Field_Context_Record PieceDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Width = 7;
  d.Decimals = 2;
  d.Bound_Mode = 1;
  d.Lower_Bound = 0;
  d.Upper_Bound = 999999.99;
  return d;
}

void ShowHelp() {
  ToolkitMessages messages;
  ShowAllPartSizesHelp(messages);
}

class AllPartSizesForm : public RowTableForm {
 public:
  explicit AllPartSizesForm(JobData& job)
      : RowTableForm(kAllPartSizesRows, Places(), 1, PieceDefaults(), ShowHelp), job_(job) {}

 private:
  void RunCell(int i, int column) override {
    const PieceColumn& c = kColumns[column];
    Entry().Field_Context.Width = c.place.width;
    Entry().Field_Context.Prompt = c.prompt;
    switch (column) {
      case 0:
        Entry().Field_Context.Empty_Allowed = false;
        EditRealValue(job_.PieceLength(i), [&](double v) { job_.SetPieceLength(i, v); });
        break;
      case 1:
        Entry().Field_Context.Empty_Allowed = false;
        EditRealValue(job_.PieceHeight(i), [&](double v) { job_.SetPieceHeight(i, v); });
        break;
      case 2:
        Entry().Field_Context.Empty_Allowed = false;
        Entry().Field_Context.Decimals = 0;
        Entry().Field_Context.Bound_Mode = 3;
        Entry().Field_Context.Upper_Bound = kMostPieces;
        EditIntegerValue(job_.PieceQuantity(i),
                         [&](std::int16_t v) { job_.SetPieceQuantity(i, v); });
        break;
      default:
        EditAnyText(job_.PieceDescription(i), c.place.width,
                    [&](const std::string& v) { job_.SetPieceDescription(i, v); });
        break;
    }
  }

  JobData& job_;
};

}  // namespace

FieldPlace AllPartSizesFieldPlace(int field) {
  const int columns = static_cast<int>(std::size(kColumns));
  const TableColumn& c = kColumns[(field - 1) % columns].place;
  return {(field - 1) / columns + 1, c.column, c.width};
}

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
  if (!screen.Loaded()) return false;
  AllPartSizesForm form(job);
  const bool changed = screen.Edit(form, current_field);
  OrderPiecesByArea(job);
  return changed;
}

}  // namespace pw
