#include "pdf/detail_marks.h"

#include <algorithm>
#include <array>

#include "pdf/page_text.h"
#include "records/placed_edges.h"

namespace pw {

namespace {

constexpr Rgb kGrainBrown{0.40, 0.26, 0.10};
constexpr double kGrainLineWidth = 0.9;  // points
constexpr double kGrainArrowFrom = 0.2;  // of the piece's length, from each end
constexpr double kLargestArrowHead = 3;  // points
// The strip along a piece that keeps its direction, below its labels (or
// right of them when it lies turned): this share of its width.
constexpr double kGrainStrip = 0.18;
constexpr double kLegendText = 7;     // points
constexpr double kLegendSample = 18;  // points: the length of a mark's sample

void SetColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Whether slot n lies turned: its length edges on its left and right.
bool LiesTurned(const PlacementRecord& r, int n, const JobData& job) {
  return EdgesOnSides(r, n, job)[0] != PieceEdge::kLength1;
}

bool AnyKeepsDirection(const PieceDetails& details) {
  for (int i = 1; i <= PieceDetails::kPieces; ++i)
    if (details.KeepsDirection(i)) return true;
  return false;
}

// A double arrow from (x1, y) to (x2, y) in page points, turned by the
// current matrix.
void DoubleArrow(cairo_t* cr, double x1, double x2, double y, double head) {
  cairo_move_to(cr, x1, y);
  cairo_line_to(cr, x2, y);
  for (const double end : {x1, x2}) {
    const double back = end == x1 ? head : -head;
    cairo_move_to(cr, end + back, y - head);
    cairo_line_to(cr, end, y);
    cairo_line_to(cr, end + back, y + head);
  }
  SetColour(cr, kGrainBrown);
  cairo_set_line_width(cr, kGrainLineWidth);
  cairo_stroke(cr);
}

// The grain's direction along the piece's length as placed, in the strip
// its labels leave: across the page, or up it for a piece that lies turned.
void GrainArrow(cairo_t* cr, double left, double top, double width, double height, bool turned) {
  cairo_save(cr);
  if (turned) {  // draw as if lying, with the page turned a quarter round
    cairo_translate(cr, left, top + height);
    cairo_rotate(cr, -M_PI / 2);
    std::swap(width, height);
    left = 0;
    top = 0;
  }
  const double at = top + (1 - kGrainStrip / 2) * height;
  const double head = std::min({kLargestArrowHead, 0.3 * kGrainStrip * height, 0.1 * width});
  DoubleArrow(cr, left + kGrainArrowFrom * width, left + (1 - kGrainArrowFrom) * width, at, head);
  cairo_restore(cr);
}

}  // namespace

void DrawDetailMarks(cairo_t* cr, const PlacementRecord& r, int n, const JobData& job,
                     const PieceDetails& details, const DrawingFrame& f) {
  const int p = r.PieceNo(n);
  if (p < 1 || p > PieceDetails::kPieces) return;
  const double left = f.X(r.LeftX(n)), right = f.X(r.RightX(n)), top = f.Y(r.TopY(n)),
               bottom = f.Y(r.BottomY(n));
  if (details.KeepsDirection(p))
    GrainArrow(cr, left, top, right - left, bottom - top, LiesTurned(r, n, job));

  // Inside the piece, so that a bar never covers its neighbour's edge.
  const double bar = std::min({kBandWidth, (right - left) / 4, (bottom - top) / 4});
  const double in = bar / 2;
  // Bottom, top, left, right: from (x1, y1) to (x2, y2).
  const double sides[4][4] = {{left, bottom - in, right, bottom - in},
                              {left, top + in, right, top + in},
                              {left + in, top, left + in, bottom},
                              {right - in, top, right - in, bottom}};
  const std::array<PieceEdge, 4> edges = EdgesOnSides(r, n, job);
  bool any = false;
  for (std::size_t side = 0; side < 4; ++side) {
    if (details.Band(p, edges[side]).empty()) continue;
    cairo_move_to(cr, sides[side][0], sides[side][1]);
    cairo_line_to(cr, sides[side][2], sides[side][3]);
    any = true;
  }
  if (!any) return;
  cairo_save(cr);
  SetColour(cr, kBandBlue);
  cairo_set_line_width(cr, bar);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  cairo_restore(cr);
}

PlacedArea LabelArea(const PlacementRecord& r, int n, const JobData& job,
                     const PieceDetails& details) {
  PlacedArea area{r.LeftX(n), r.BottomY(n), r.RightX(n), r.TopY(n)};
  const int p = r.PieceNo(n);
  if (p < 1 || p > PieceDetails::kPieces || !details.KeepsDirection(p)) return area;
  if (LiesTurned(r, n, job))
    area.right -= kGrainStrip * (area.right - area.left);
  else
    area.bottom += kGrainStrip * (area.top - area.bottom);
  return area;
}

bool WantsDetailsLegend(const PieceDetails* details) {
  return details != nullptr && (details->HasBands() || AnyKeepsDirection(*details));
}

void DrawDetailsLegend(cairo_t* cr, double left, double top, const PieceDetails& details) {
  cairo_save(cr);
  const double middle = top + kLineSpacing / 2;
  UseDrawingFont(cr, kLegendText);
  const auto explain = [&](const char* text) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, left + kLegendSample + 4, middle + 0.35 * kLegendText);
    cairo_show_text(cr, text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    left += kLegendSample + 4 + e.x_advance + 16;
  };
  if (AnyKeepsDirection(details)) {
    DoubleArrow(cr, left, left + kLegendSample, middle, kLargestArrowHead);
    explain("grain: the piece keeps its direction");
  }
  if (details.HasBands()) {
    cairo_move_to(cr, left, middle);
    cairo_line_to(cr, left + kLegendSample, middle);
    SetColour(cr, kBandBlue);
    cairo_set_line_width(cr, kBandWidth);
    cairo_stroke(cr);
    explain("edge band");
  }
  cairo_restore(cr);
}

}  // namespace pw
