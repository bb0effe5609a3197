#pragma once

#include <string>

#include "records/piece_details.h"
#include "records/records.h"
#include "toolkit/display/cells.h"

namespace pw {

// How the operation settings shape the on-screen drawing of a sheet.
struct SheetViewLook {
  bool cross_hatch = false;    // pieces shaded rather than filled
  double square_adjust = 100;  // height against width, in percent; 100 = true proportions
  bool fractional = false;     // sizes in sixteenths, as the printed pages show them
  // The job's piece details: a piece that keeps its direction shows the
  // grain mark after its number, its banded edges a yellow line. None: no marks.
  const PieceDetails* details = nullptr;
};

// The look the operation parameters ask for. A SquareAdjust never set (0,
// or blank) is taken as 100, anything else outside 50..150 as the nearer end.
SheetViewLook LookFor(const OperationParameters& params, bool fractional);

// Where a sheet lies in a drawing `columns` wide and `drawing_rows` high
// (two drawing rows a cell): sheet units times the scales, from the drawn
// sheet's left and bottom edges. 0-based columns and drawing rows, the
// drawing rows counted from the top.
struct SheetViewScale {
  double x_scale = 0, y_scale = 0;
  int left = 0;               // the first column of the sheet
  int bottom = 0;             // the drawing row just below the sheet
  int width = 0, height = 0;  // columns and drawing rows the sheet takes

  int Column(double x) const;  // of the edge at x: the first column right of it
  int Row(double y) const;     // of the edge at y: the first drawing row above it, plus one
};

// The scale DrawSheetView draws with; width 0 when nothing can be drawn.
SheetViewScale ScaleOfSheetView(int columns, int drawing_rows, double length, double height,
                                const SheetViewLook& look);

// A placed size as the printed part list shows it ("23.50 x 11.25").
std::string PlacedSizeText(double length, double height, bool fractional);

// Draws `layout` on a sheet `length` x `height` (the stock size as entered)
// into rows top..top + rows - 1 of `target`, across its whole width. Each
// cell holds two rows of the drawing (half blocks), so a piece a little
// over one cell tall still shows as a framed area. Pieces take the colour
// of their piece size; labels show the piece number and, where there is
// room, the placed size and the description from `job`.
// The grain mark that follows the number of a piece keeping its direction.
inline constexpr std::uint8_t kGrainMark = 0xF0;  // '≡', grain lines along the piece
void DrawSheetView(const CellBuffer& target, int top, int rows, const PlacementRecord& layout,
                   double length, double height, const JobData& job, const SheetViewLook& look);

}  // namespace pw
