/*
 * Edits stock size 1, the saw and cost data and the job's piece rows on one form, then normalises
 * the sheet and sorts the pieces. Fields 1 to 6 come from a table of their own; from field 7 on,
 * four fields repeat per piece row, and PieceOf and PieceColumnOf turn a field number into row and
 * column. Running a field and placing it both rely on that split, so they must follow the same
 * numbering. Edited values go straight into the job, and nothing here undoes them.
 */
#include "screens/part_sizes_screen.h"

#include <string>

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/piece_cells.h"
#include "records/piece_order.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kSheetFields = 6;
constexpr int kFieldsPerPiece = 4;
constexpr int kFirstPieceLine = 13;  // body line of piece row i is 12 + i

struct SheetField {
  FieldPlace place;
  int decimals;
  const char* prompt;
};

// Fields 1..6; the piece fields repeat in every piece row.
const SheetField kSheetFieldTable[kSheetFields] = {
    {{3, 18, 8}, 1, "Enter the length of the Raw Material Sheet"},
    {{3, 44, 8}, 1, "Enter the Height of the Raw Material Sheet"},
    {{3, 74, 3}, 0, "Enter the Quantity of Raw Material Sheets in stock"},
    {{5, 16, 8}, 2, "Enter the width of material removed by the saw blade, if any."},
    {{5, 45, 7},
     4,
     "The cost of the raw material. Use consistent material units, i.e., inches etc."},
    {{5, 67, 11},
     0,
     "Calculate material costs on actual piece usage, or the number of sheets used."},
};

// Holds no body line, since that follows from the piece row.
struct PieceField {
  int column;
  int width;
};
const PieceField kPieceFieldTable[kFieldsPerPiece] = {
    {21, 7}, {29, 7}, {37, 2}, {40, JobData::kDescriptionLength}};
constexpr std::int16_t kMostPiecesOnScreen = 4;

// Both helpers count from field 7: field 12 is 5 steps on, so its piece is 5 / 4 + 1 = 2 and its
// column 5 % 4 = 1.
int PieceOf(int field) { return (field - kSheetFields - 1) / kFieldsPerPiece + 1; }
int PieceColumnOf(int field) { return (field - kSheetFields - 1) % kFieldsPerPiece; }

void SetBounds(double lower, double upper) {
  Entry().Field_Context.Bound_Mode = 3;
  Entry().Field_Context.Lower_Bound = lower;
  Entry().Field_Context.Upper_Bound = upper;
}

class PartSizesForm : public FixedEntryForm {
 public:
  explicit PartSizesForm(JobData& job)
      : FixedEntryForm(kPartSizesFields, PieceSizeFieldDefaults()), job_(job) {}

  FieldPlace Place(int field) const override { return PartSizesFieldPlace(field); }

  void RunField(int field) override {
    if (field <= kSheetFields) {
      RunSheetField(field);
    } else {
      RunPieceField(PieceOf(field), PieceColumnOf(field));
    }
  }

 private:
  void RunSheetField(int field) {
    const SheetField& f = kSheetFieldTable[field - 1];
    Entry().Field_Context.Width = f.place.width;
    Entry().Field_Context.Decimals = f.decimals;
    Entry().Field_Context.Prompt = f.prompt;
    // A blank is refused in the number fields; field 6 is a choice and keeps the default.
    if (field != 6) Entry().Field_Context.Empty_Allowed = false;
    switch (field) {
      case 1:
        EditRealValue(job_.SheetLength(1), [&](double v) { job_.SetSheetLength(1, v); });
        break;
      case 2:
        EditRealValue(job_.SheetHeight(1), [&](double v) { job_.SetSheetHeight(1, v); });
        break;
      case 3:
        // 999 is the largest quantity that fits the three cells of this field.
        SetBounds(0, 999);
        EditIntegerValue(job_.SheetQuantity(1),
                         [&](std::int16_t v) { job_.SetSheetQuantity(1, v); });
        break;
      case 4:
        EditRealValue(job_.SawKerf(), [&](double v) { job_.SetSawKerf(v); });
        break;
      case 5:
        EditRealValue(job_.MaterialCost(), [&](double v) { job_.SetMaterialCost(v); });
        break;
      default: {
        Entry().Field_Context.Mask = "Actual Area\\# Sheets";
        EditFieldValue(job_.CostBasis(), Pop_Up_Choice,
                       [&](std::int16_t v) { job_.SetCostBasis(v); });
        break;
      }
    }
  }

  void RunPieceField(int i, int column) {
    // The width comes from the table that PartSizesFieldPlace reads too, so the editor and the
    // reported place agree.
    EditPieceCell(job_, i, column, kPieceFieldTable[column].width, kMostPiecesOnScreen);
  }

  JobData& job_;
};

}  // namespace

FieldPlace PartSizesFieldPlace(int field) {
  if (field >= 1 && field <= kSheetFields) return kSheetFieldTable[field - 1].place;
  const PieceField& f = kPieceFieldTable[PieceColumnOf(field)];
  return {kFirstPieceLine - 1 + PieceOf(field), f.column, f.width};
}

bool EditPartSizes(JobData& job, std::int16_t& current_field, PieceDetails* details) {
  const EntryWindow window{.image_file = "PDSHEET.PIC",
                           .top = 2,
                           .left = 1,
                           .width = 80,
                           .height = 21,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kFieldEdit),
                           .backdrop = PaletteColour(pal::kFormBackdrop)};
  EntryScreen screen(window);
  // Returns before the job is normalised or sorted, so a missing picture leaves it as it was.
  if (!screen.Loaded()) return false;
  PartSizesForm form(job);
  const bool changed = screen.Edit(form, current_field);
  // Runs once the form is left, whether or not a field changed. current_field is not adjusted: it
  // names a row, which may hold another piece after the sort.
  NormaliseSheet(job);
  OrderPiecesByArea(job, details);
  // Tells of edits alone; rows moved by the sort do not count.
  return changed;
}

}  // namespace pw
