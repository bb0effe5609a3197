#pragma once

#include <cairo.h>

#include "printing/piece_hues.h"
#include "printing/svg_pattern_recorder.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

struct Rgb {
  double r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Light tints of the sheet view's piece colours, so black text reads on all.
Rgb PieceTint(PieceHue hue);
// The uncovered sheet: kerf gaps and offcuts.
inline constexpr Rgb kWasteGrey{0.78, 0.78, 0.78};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;  // points, y down
};

// Where a pattern's sheet lies on the page: the sheet's bottom left corner
// and the points per unit of measurement.
struct DrawingFrame {
  double left = 0;
  double bottom = 0;
  double scale = 0;
  double X(double x) const { return left + x * scale; }
  double Y(double y) const { return bottom - y * scale; }
};

// Room the dimension lines take below and left of the sheet.
inline constexpr double kDimensionRoom = 26;

// The largest drawing of the pattern to scale that fits `box` with its
// dimension lines, at the box's top left.
DrawingFrame FitDrawing(const DrawnPattern& pattern, const Box& box);
// The height the drawing then takes, dimension lines included.
double DrawingHeight(const DrawnPattern& pattern, const DrawingFrame& frame);

// The sheet to scale, corner at the bottom left as on the printed drawing:
// the waste shaded, every placed piece filled with the tint of its size and
// labelled with its size number and, where there is room, its placed size
// and description; along the bottom and left edges dimension lines with
// the positions of the pieces' edges, where the cuts and strips run. With
// the job's piece details, a piece that keeps its direction has a grain
// arrow, its banded edges are blue bars and its part code follows its
// number.
void DrawPattern(cairo_t* cr, const DrawnPattern& pattern, const JobData& job, bool fractional,
                 const DrawingFrame& frame, const PieceDetails* details = nullptr);

// Each cut down the middle of its kerf, in red, with its number at its
// middle on a white ground.
void DrawCuts(cairo_t* cr, const CutSequence& cuts, double kerf, const DrawingFrame& frame);

}  // namespace pw
