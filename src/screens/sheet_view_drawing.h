#pragma once

#include <string>

#include "records/records.h"
#include "toolkit/display/cells.h"

namespace pw {

// How the operation settings shape the on-screen drawing of a sheet.
struct SheetViewLook {
  bool cross_hatch = false;  // pieces shaded rather than filled
  double square_adjust = 100;  // height against width, in percent; 100 = true proportions
  bool fractional = false;  // sizes in sixteenths, as the printed pages show them
};

// The look the operation parameters ask for. A SquareAdjust never set (0,
// or blank) is taken as 100, anything else outside 50..150 as the nearer end.
SheetViewLook LookFor(const OperationParameters& params, bool fractional);

// A placed size as the printed part list shows it ("23.50 x 11.25").
std::string PlacedSizeText(double length, double height, bool fractional);

// Draws `layout` on a sheet `length` x `height` (the stock size as entered)
// into rows top..top + rows - 1 of `target`, across its whole width. Each
// cell holds two rows of the drawing (half blocks), so a piece a little
// over one cell tall still shows as a framed area. Pieces take the colour
// of their piece size; labels show the piece number and, where there is
// room, the placed size and the description from `job`.
void DrawSheetView(const CellBuffer& target, int top, int rows, const PlacementRecord& layout,
                   double length, double height, const JobData& job, const SheetViewLook& look);

}  // namespace pw
