/*
 * Draws a cutting pattern to scale with cairo. FitDrawing works out a DrawingFrame, the scale and
 * corner through which DrawPattern and DrawCuts convert sheet measurements to page points, so both
 * need the same frame for the cuts to land on the pieces. DrawPattern paints in layers: waste,
 * pieces, sheet outline, then marks and labels, and last the dimension lines outside the edges.
 * DrawCuts goes on top of that, so it has to be called afterwards.
 */
#include "pdf/pattern_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pdf/detail_marks.h"
#include "pdf/page_text.h"
#include "printing/print_fields.h"
#include "printing/svg_markup.h"

namespace pw {

namespace {

// Indexed by the value of PieceHue in PieceTint, so the order here must follow that enum.
constexpr std::array<Rgb, kPieceHues> kTints{{
    {0.72, 0.88, 0.69},  // green
    {0.66, 0.86, 0.88},  // cyan
    {0.94, 0.69, 0.66},  // red
    {0.88, 0.70, 0.88},  // magenta
    {0.91, 0.82, 0.60},  // brown
    {0.69, 0.77, 0.93},  // blue
}};

constexpr double kHatchSpacing = 5;       // points between the waste's hatch lines
constexpr double kLargestLabel = 12;      // points
constexpr double kSmallestFullLabel = 5;  // below it a piece shows its number only
constexpr double kSmallestNumber = 4;
constexpr double kDimensionText = 6.5;
constexpr double kDimensionGap = 8;  // from the sheet's edge to the dimension line
constexpr double kTick = 3;
constexpr Rgb kCutRed{0.75, 0, 0};
constexpr double kCutNumberSize = 7;  // points

// The larger of the two sizes, and above zero in any case because FitDrawing divides by it.
double Extent(double cur, double sheet) { return std::max({cur, sheet, 1e-9}); }

void SetColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void Rectangle(cairo_t* cr, const DrawingFrame& f, double x1, double y1, double x2, double y2) {
  // Sheet y runs up while page y runs down, so the upper edge y2 gives the rectangle's starting
  // corner.
  cairo_rectangle(cr, f.X(x1), f.Y(y2), (x2 - x1) * f.scale, (y2 - y1) * f.scale);
}

void DrawWaste(cairo_t* cr, const DrawnPattern& p, const DrawingFrame& f) {
  Rectangle(cr, f, 0, 0, p.SheetLength, p.SheetHeight);
  SetColour(cr, kWasteGrey);
  // Keeps the path, which the clip below uses to hold the hatching inside the sheet.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const double width = p.SheetLength * f.scale, height = p.SheetHeight * f.scale;
  // Each line starts d points along the bottom edge and climbs to the left at 45 degrees. The
  // starts go on past the right edge to reach the top right corner: on a sheet of 200 x 100 points
  // the line from d = 295 meets the top at 195.
  for (double d = 0; d < width + height; d += kHatchSpacing) {
    cairo_move_to(cr, f.X(0) + d, f.Y(0));
    cairo_line_to(cr, f.X(0) + d - height, f.Y(0) - height);
  }
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

double TextWidth(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  return e.x_advance;
}

void CentredCodePage(cairo_t* cr, double cx, double baseline, const std::string& code_page) {
  ShowCodePageText(cr, cx - CodePageTextWidth(cr, code_page) / 2, baseline, code_page);
}

// The size number (with its part code), and the placed size and
// description when they can be read, as large as the piece allows: three
// lines, or one along a long low piece, or the number alone.
void LabelPiece(cairo_t* cr, const DrawingFrame& f, double x1, double y1, double x2, double y2,
                const std::string& number, const std::string& description,
                const std::string& size) {
  const double width = 0.9 * (x2 - x1) * f.scale,
               height = (y2 - y1) * f.scale;  // a margin each side
  const double cx = f.X((x1 + x2) / 2), cy = f.Y((y1 + y2) / 2);
  const int lines = description.empty() ? 2 : 3;

  // Measured at size 1, so that width divided by the widest text is the size that fits.
  UseDrawingFont(cr, 1);
  const double widest = std::max({CodePageTextWidth(cr, number), CodePageTextWidth(cr, description),
                                  CodePageTextWidth(cr, size)});
  // Three lines need 4.2 times the text size in height: 60 points would allow 14.3, cut to 12,
  // while 18 points allow 4.3, too small for this layout.
  const double full =
      std::min({height / (1.4 * lines), width / std::max(widest, 1e-9), kLargestLabel});
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (full >= kSmallestFullLabel) {
    // Centres the lines about cy; 0.35 of the size brings a baseline below the middle of its
    // letters. Three lines at size 10 have baselines at cy - 8.5, cy + 3.5 and cy + 15.5.
    double baseline = cy - 1.2 * full * (lines - 1) / 2 + 0.35 * full;
    UseDrawingFont(cr, full, true);
    CentredCodePage(cr, cx, baseline, number);
    UseDrawingFont(cr, full);
    if (!description.empty()) CentredCodePage(cr, cx, baseline += 1.2 * full, description);
    CentredCodePage(cr, cx, baseline + 1.2 * full, size);
    return;
  }
  // A long narrow piece (a rail, a kick) takes the three on one line along
  // its length, turned to read upwards when it stands.
  const bool standing = height > width;
  const double along = standing ? height : width, across = standing ? width : height;
  const std::string rest = "  " + size + (description.empty() ? "" : "  " + description);
  // The number is drawn bold and the rest regular, so each is measured in its own weight.
  UseDrawingFont(cr, 1, true);
  const double number_width = CodePageTextWidth(cr, number);
  UseDrawingFont(cr, 1);
  const double rest_width = CodePageTextWidth(cr, rest);
  const double line = std::min({across * 0.7, along / (number_width + rest_width), kLargestLabel});
  if (line >= kSmallestFullLabel) {
    cairo_save(cr);
    // With the origin at the piece's middle, the same left and baseline serve both the level and
    // the turned text.
    cairo_translate(cr, cx, cy);
    if (standing) cairo_rotate(cr, -M_PI / 2);
    const double left = -line * (number_width + rest_width) / 2, baseline = 0.35 * line;
    UseDrawingFont(cr, line, true);
    ShowCodePageText(cr, left, baseline, number);
    UseDrawingFont(cr, line);
    ShowCodePageText(cr, left + line * number_width, baseline, rest);
    cairo_restore(cr);
    return;
  }
  // The lower limit wins over the fit, so on a tiny piece the number can reach beyond the edges.
  const double one =
      std::max(std::min({height * 0.8, width / std::max(number_width, 1e-9), kLargestLabel}),
               kSmallestNumber);
  UseDrawingFont(cr, one, true);
  CentredCodePage(cr, cx, cy + 0.35 * one, number);
}

// The positions of the pieces' edges along one side, each once.
std::vector<double> EdgePositions(const PlacementRecord& r, bool across, double extent) {
  std::vector<double> at;
  for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
    // A slot whose piece has no length counts as empty.
    if (!(r.RightX(n) - r.LeftX(n) > 0)) continue;
    // Positions at 0 are left out, as the dimension line has its own tick at the corner.
    for (double v :
         across ? std::array{r.LeftX(n), r.RightX(n)} : std::array{r.BottomY(n), r.TopY(n)})
      if (v > 0) at.push_back(v);
  }
  std::sort(at.begin(), at.end());
  // Edges that differ by less than this count as one: on an extent of 96 that is 0.00096. unique
  // compares neighbours, so the list must be sorted first, and it keeps the lowest of a group.
  const double same = extent * 1e-5;
  at.erase(std::unique(at.begin(), at.end(), [same](double a, double b) { return b - a < same; }),
           at.end());
  return at;
}

// A dimension line outside one edge of the sheet: ticks at the edge
// positions, each labelled with its distance from the corner where the
// label has room.
void DimensionLine(cairo_t* cr, const DrawnPattern& p, const DrawingFrame& f, bool across,
                   bool fractional) {
  const double end = across ? p.SheetLength : p.SheetHeight;
  const std::vector<double> at =
      EdgePositions(p.Layout, across, Extent(across ? p.CurLength : p.CurHeight, end));
  const auto point = [&](double v) { return across ? f.X(v) : f.Y(v); };
  const double line = across ? f.Y(0) + kDimensionGap : f.X(0) - kDimensionGap;
  // from and to run along the dimension line and the offsets across it, so the calls below serve
  // both directions.
  const auto segment = [&](double from, double to, double offset_from, double offset_to) {
    if (across) {
      cairo_move_to(cr, from, line + offset_from);
      cairo_line_to(cr, to, line + offset_to);
    } else {
      cairo_move_to(cr, line + offset_from, from);
      cairo_line_to(cr, line + offset_to, to);
    }
  };
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
  cairo_set_line_width(cr, 0.5);
  segment(point(0), point(end), 0, 0);
  for (double v : {0.0, end}) segment(point(v), point(v), -kTick, kTick);
  for (double v : at) segment(point(v), point(v), -kTick, kTick);
  cairo_stroke(cr);

  UseDrawingFont(cr, kDimensionText);
  double free_from = -1e9;  // along the line, where the next label may start
  for (double v : at) {
    const std::string text = ReportMeasure(v, fractional, 2);
    const double w = TextWidth(cr, text);
    // Page y falls towards the top, so it is negated to make the values rise with v, as the test
    // for room needs.
    const double along = across ? point(v) : -point(v);  // left to right, or bottom to top
    // With labels 20 points wide, one at 100 sets free_from to 112; the next at 120 would start at
    // 110, so it is left out and just its tick remains.
    if (along - w / 2 < free_from) continue;
    free_from = along + w / 2 + 2;
    cairo_save(cr);
    if (across) {
      cairo_move_to(cr, point(v) - w / 2, line + kTick + kDimensionText + 1);
    } else {
      // Moves the origin to the tick before turning, so that the text is centred on it and reads
      // upwards.
      cairo_translate(cr, line - kTick - 1.5, point(v));
      cairo_rotate(cr, -M_PI / 2);
      cairo_move_to(cr, -w / 2, 0);
    }
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
  }
}

}  // namespace

Rgb PieceTint(PieceHue hue) { return kTints[static_cast<std::size_t>(hue)]; }

DrawingFrame FitDrawing(const DrawnPattern& p, const Box& box) {
  const double length = Extent(p.CurLength, p.SheetLength),
               height = Extent(p.CurHeight, p.SheetHeight);
  DrawingFrame f;
  // The tighter direction sets the scale: a 96 x 48 sheet in a box of 523 x 400 points gets
  // min(497 / 96, 374 / 48) = 5.18. A box smaller than the dimension room gives 0 instead of a
  // mirrored drawing.
  f.scale = std::max(
      0.0, std::min((box.width - kDimensionRoom) / length, (box.height - kDimensionRoom) / height));
  f.left = box.x + kDimensionRoom;
  // The drawing hangs from the top of the box, so any height left over stays below it.
  f.bottom = box.y + height * f.scale;
  return f;
}

double DrawingHeight(const DrawnPattern& p, const DrawingFrame& frame) {
  return Extent(p.CurHeight, p.SheetHeight) * frame.scale + kDimensionRoom;
}

void DrawPattern(cairo_t* cr, const DrawnPattern& p, const JobData& job, bool fractional,
                 const DrawingFrame& f, const PieceDetails* details) {
  cairo_save(cr);
  DrawWaste(cr, p, f);
  const PlacementRecord& r = p.Layout;
  const auto placed = [&r](int n) { return r.RightX(n) - r.LeftX(n) > 0; };
  // All pieces are filled before any is labelled, so the fill of one cannot cover the marks or
  // text of another.
  for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
    if (!placed(n)) continue;
    Rectangle(cr, f, r.LeftX(n), r.BottomY(n), r.RightX(n), r.TopY(n));
    SetColour(cr, PieceTint(PieceHueOf(r.PieceNo(n))));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  // Drawn after the pieces, so the heavier outline lies over their edges along the rim.
  Rectangle(cr, f, 0, 0, p.SheetLength, p.SheetHeight);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
    if (!placed(n)) continue;
    const int piece_no = r.PieceNo(n);
    const bool detailed = details != nullptr && piece_no >= 1 && piece_no <= PieceDetails::kPieces;
    if (detailed) DrawDetailMarks(cr, r, n, job, *details, f);
    const std::string code = detailed ? details->PartCode(piece_no) : "";
    const double w = r.RightX(n) - r.LeftX(n), h = r.TopY(n) - r.BottomY(n);
    // With details the label is fitted to the area LabelArea returns, otherwise to the whole
    // piece; the size in the text is that of the whole piece either way.
    const PlacedArea area = detailed ? LabelArea(r, n, job, *details)
                                     : PlacedArea{r.LeftX(n), r.BottomY(n), r.RightX(n), r.TopY(n)};
    LabelPiece(cr, f, area.left, area.bottom, area.right, area.top,
               std::to_string(piece_no) + (code.empty() ? "" : " " + code),
               DescriptionOfPiece(job, r.PieceNo(n)),
               ReportMeasure(w, fractional, 2) + " x " + ReportMeasure(h, fractional, 2));
  }
  DimensionLine(cr, p, f, true, fractional);
  DimensionLine(cr, p, f, false, fractional);
  cairo_restore(cr);
}

void DrawCuts(cairo_t* cr, const CutSequence& cuts, double kerf, const DrawingFrame& f) {
  cairo_save(cr);
  SetColour(cr, kCutRed);
  cairo_set_line_width(cr, 0.8);
  const auto ends = [&](const SawCut& c, double along) {
    // At is the low side of the kerf: a cut at 24 with a kerf of 0.125 is drawn at 24.0625. A kX
    // cut stays at that x and runs along y, the other kind the reverse.
    const double line = c.At + kerf / 2;
    return c.Axis == CutAxis::kX ? std::pair{f.X(line), f.Y(along)}
                                 : std::pair{f.X(along), f.Y(line)};
  };
  // The lines are all stroked before the first number, so no cut runs through a number's white
  // ground.
  for (const SawCut& c : cuts.Cuts) {
    const auto [x1, y1] = ends(c, c.From);
    const auto [x2, y2] = ends(c, c.To);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
  }
  cairo_stroke(cr);
  UseDrawingFont(cr, kCutNumberSize, true);
  for (const SawCut& c : cuts.Cuts) {
    const auto [x, y] = ends(c, (c.From + c.To) / 2);
    const std::string number = std::to_string(c.Number);
    // One point of white on each side of the number, and half a point above and below the text
    // size.
    const double w = TextWidth(cr, number) + 2, h = kCutNumberSize + 1;
    cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    SetColour(cr, kCutRed);
    cairo_move_to(cr, x - w / 2 + 1, y + 0.35 * kCutNumberSize);
    cairo_show_text(cr, number.c_str());
  }
  cairo_restore(cr);
}

}  // namespace pw
