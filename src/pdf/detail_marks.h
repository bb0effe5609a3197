#pragma once

#include <cairo.h>

#include "pdf/pattern_drawing.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// A banded edge: a bar of strong blue along the inside of the piece's
// side, which prints on paper and is no cut's thin red line.
inline constexpr Rgb kBandBlue{0.08, 0.40, 0.75};
inline constexpr double kBandWidth = 2.5;  // points, less on a narrow piece

// The marks of slot n's details in its place: a double arrow along its
// length when it keeps its direction, a blue bar on each banded edge.
void DrawDetailMarks(cairo_t* cr, const PlacementRecord& layout, int n, const JobData& job,
                     const PieceDetails& details, const DrawingFrame& frame);

// Where slot n's labels go, in sheet units: its place, less the strip
// along its length that the grain arrow takes when it keeps its direction.
struct PlacedArea {
  double left = 0, bottom = 0, right = 0, top = 0;
};
PlacedArea LabelArea(const PlacementRecord& layout, int n, const JobData& job,
                     const PieceDetails& details);

// Whether a pattern page wants the legend of the marks: some piece keeps
// its direction or has a band.
bool WantsDetailsLegend(const PieceDetails* details);
// The legend on one printer line from `top` at `left`: the marks the job's
// details use, each with what it means.
void DrawDetailsLegend(cairo_t* cr, double left, double top, const PieceDetails& details);

}  // namespace pw
