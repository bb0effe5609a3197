/*
 * Gives the piece size tables one common way to edit a cell, so limits and prompts agree between
 * screens. The caller's form installs the defaults, and EditPieceCell then adjusts the shared
 * field context for one column and runs its editor.
 */
#include "screens/piece_cells.h"

#include "screens/entry_form_loop.h"
#include "screens/field_values.h"

namespace pw {

const char* const kPieceCellPrompts[4] = {
    "Enter the length of piece required (Length and height are reversible)",
    "Enter the Height of the piece to be cut in this field",
    "Enter the number of pieces to be cut for this piece size",
    "Enter a description of the part to be printed on the labels",
};

Field_Context_Record PieceSizeFieldDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Width = 7;
  d.Decimals = 2;
  d.Bound_Mode = 1;
  d.Lower_Bound = 0;
  d.Upper_Bound = 999999.99;
  return d;
}

// Lengths and heights set neither decimals nor bounds here and so depend on PieceSizeFieldDefaults
// being in force.
void EditPieceCell(JobData& job, int piece, int column, int width, std::int16_t most_pieces) {
  Field_Context_Record& f = Entry().Field_Context;
  f.Width = width;
  f.Prompt = kPieceCellPrompts[column];
  const int i = piece;
  switch (column) {
    case 0:
      f.Empty_Allowed = false;
      EditRealValue(job.PieceLength(i), [&](double v) { job.SetPieceLength(i, v); });
      break;
    case 1:
      f.Empty_Allowed = false;
      EditRealValue(job.PieceHeight(i), [&](double v) { job.SetPieceHeight(i, v); });
      break;
    case 2:
      f.Empty_Allowed = false;
      // Quantities are whole numbers with the caller's own limit, so the size defaults are
      // replaced.
      f.Decimals = 0;
      f.Bound_Mode = 3;
      f.Lower_Bound = 0;
      f.Upper_Bound = most_pieces;
      EditIntegerValue(job.PieceQuantity(i), [&](std::int16_t v) { job.SetPieceQuantity(i, v); });
      break;
    // Descriptions may stay blank, as nothing here forbids it.
    default:
      EditAnyText(job.PieceDescription(i), width,
                  [&](const std::string& v) { job.SetPieceDescription(i, v); });
      break;
  }
}

}  // namespace pw
