/*
 * Builds a cutting pattern as one SVG text, along with its file name and sheet range. PatternSvg
 * chooses a single scale, writes the heading in pixels, then opens a group scaled to sheet units
 * that holds the sheet, the pieces with their marks and labels, and the cuts. Layout heights grow
 * upwards and SVG's grow downwards, so each y in that group is subtracted from the drawing height.
 * Sizes meant in pixels are divided by the scale there, or belong to strokes that do not scale.
 */
#include "printing/svg_drawing.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "printing/cut_list_text.h"
#include "printing/print_fields.h"
#include "printing/svg_markup.h"
#include "records/format.h"
#include "records/placed_edges.h"

namespace pw {

namespace {

constexpr double kMargin = 16;
// Room for the three heading lines, whose baselines are at 22, 42 and 62.
constexpr double kHeadingHeight = 72;
constexpr double kDrawingWidth = 928;  // pixels across the sheet
constexpr double kTallestDrawing = 900;
constexpr double kSmallestReadableText = 7;  // pixels
constexpr double kLargestText = 20;
// Text is never measured here; this ratio estimates its width from the number of characters.
constexpr double kGlyphWidth = 0.6;    // of the font size, for a sans-serif face
constexpr double kCutNumberSize = 11;  // pixels
constexpr double kCutNumberHalo = 3;   // pixels of white around a cut's number

std::string Attr(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

// The size number, description and dimensions of one piece, as large as
// the piece allows; the number alone when the three lines would be too
// small to read.
// description and dimensions are escaped; `characters` is the most
// characters either shows.
std::string PieceLabels(double x, double y, double w, double h, double scale,
                        const std::string& number, const std::string& description,
                        const std::string& dimensions, std::size_t characters) {
  const double cx = x + w / 2, cy = y + h / 2;
  // The count comes from the caller because escaping lengthens the text: "&" shows as one
  // character but is written as five.
  const std::size_t widest = std::max(number.size(), characters);
  // The font size is in sheet units. Three lines set 1.1 sizes apart take about 3.2 sizes of
  // height, and dividing by 4.2 leaves one size free. At scale 9.67 with 15 characters, a piece 24
  // by 12 allows 2.86 by height, 2.5 by width and 2.07 by the 20 pixel limit, so 2.07 is used.
  const double three = std::min(
      {h / 4.2, w / (kGlyphWidth * static_cast<double>(widest + 1)), kLargestText / scale});
  std::string out;
  const auto line = [&](double at_y, double size, const std::string& text, const char* cls) {
    out += "<text" + Attr("class", cls) + Attr("x", DrawnNumber(cx)) +
           Attr("y", DrawnNumber(at_y)) + Attr("font-size", DrawnNumber(size)) + ">" + text +
           "</text>";
  };
  // Compared in pixels, as seen at the drawing's own size. A piece 3 wide with 15 characters
  // allows 3 / 9.6 = 0.31, about 3 pixels at scale 9.67, so it shows its number alone.
  if (three * scale >= kSmallestReadableText) {
    line(cy - 1.1 * three, three, number, "no");
    // Without a description the middle line stays empty and the other two keep their places.
    if (!description.empty()) line(cy, three, description, "desc");
    line(cy + 1.1 * three, three, dimensions, "dim");
  } else {
    // The number alone may fill 70% of the height, and half a character is added to its width as a
    // margin. For "#5" on a piece 3 wide the width allows 3 / (0.6 x 2.5) = 2.
    const double one =
        std::min({h * 0.7, w / (kGlyphWidth * (static_cast<double>(number.size()) + 0.5)),
                  kLargestText / scale});
    line(cy, one, number, "no");
  }
  return out;
}

// Each cut down the middle of its kerf, numbered at its middle, in sheet
// units with y turned (`height` is the drawing's top).
std::string CutLines(const CutSequence& cuts, double kerf, double height, double scale) {
  std::string out = "<g class=\"cuts\">\n";
  for (const SawCut& c : cuts.Cuts) {
    // The kerf reaches from At to At + kerf, so a cut at 24 with a kerf of 0.125 is drawn at
    // 24.0625.
    const double line = c.At + kerf / 2, middle = (c.From + c.To) / 2;
    // A cut on axis kX stands at a fixed x and runs from From to To in height; any other cut
    // stands at a fixed height and runs along x.
    const bool along_x = c.Axis == CutAxis::kX;
    const double x1 = along_x ? line : c.From, x2 = along_x ? line : c.To;
    const double y1 = height - (along_x ? c.From : line), y2 = height - (along_x ? c.To : line);
    const double tx = along_x ? line : middle, ty = height - (along_x ? middle : line);
    // The data attributes carry the cut's own values, before the half kerf is added and y is
    // turned, so they differ from the line's coordinates. The number's size and halo are divided
    // by the scale to come out at 11 and 3 pixels inside the scaled group.
    out += "<g class=\"cut\"" + Attr("data-cut", std::to_string(c.Number)) +
           Attr("data-stage", std::to_string(c.Stage)) +
           Attr("data-axis", std::string(1, static_cast<char>(c.Axis))) +
           Attr("data-at", ExactNumber(c.At)) + Attr("data-from", ExactNumber(c.From)) +
           Attr("data-to", ExactNumber(c.To)) + "><line" + Attr("x1", DrawnNumber(x1)) +
           Attr("y1", DrawnNumber(y1)) + Attr("x2", DrawnNumber(x2)) + Attr("y2", DrawnNumber(y2)) +
           "/><text" + Attr("x", DrawnNumber(tx)) + Attr("y", DrawnNumber(ty)) +
           Attr("font-size", DrawnNumber(kCutNumberSize / scale)) +
           Attr("stroke-width", DrawnNumber(kCutNumberHalo / scale)) + ">" +
           std::to_string(c.Number) + "</text></g>\n";
  }
  return out + "</g>\n";
}

// Added to the style sheet only when there are piece details. The strokes are exempt from the
// group's scale, so their widths stay in pixels.
constexpr std::string_view kDetailStyle =
    ".piece .band{stroke:#1565c0;stroke-width:4px;vector-effect:non-scaling-stroke}"
    ".piece .grain{fill:none;stroke:#6d4c1f;stroke-width:1.5px;vector-effect:non-scaling-stroke}";
constexpr double kGrainArrowFrom = 0.2;  // of the piece's length, from each end
constexpr double kGrainArrowAt = 0.85;   // of its height, from its top in the drawing

// A double arrow along the piece, near its lower edge: the grain's direction.
std::string GrainArrow(double x, double y, double w, double h) {
  // On a piece 20 by 10 placed at 0, 0 the shaft runs from x = 4 to x = 16 at y = 8.5. Since y
  // grows downwards here, 0.85 lies near the lower edge.
  const double from = x + kGrainArrowFrom * w, to = x + (1 - kGrainArrowFrom) * w,
               at = y + kGrainArrowAt * h;
  // The smaller share wins so the head fits narrow and flat pieces alike; for 20 by 10 it is 0.6,
  // not 1.0.
  const double head = std::min(0.06 * h, 0.05 * w);
  const auto n = [](double v) { return DrawnNumber(v); };
  // One path with three strokes: the shaft, then an open head at each end, drawn through the
  // shaft's end point.
  return "<path class=\"grain\" d=\"M" + n(from) + " " + n(at) + "H" + n(to) + "M" +
         n(from + head) + " " + n(at - head) + "L" + n(from) + " " + n(at) + "L" + n(from + head) +
         " " + n(at + head) + "M" + n(to - head) + " " + n(at - head) + "L" + n(to) + " " + n(at) +
         "L" + n(to - head) + " " + n(at + head) + "\"/>";
}

// The piece's banded edges as lines on its sides, in drawing units.
std::string BandLines(const PlacementRecord& r, int n, const JobData& job,
                      const PieceDetails& details, double x, double y, double w, double h) {
  // The edges are matched to the sides table below by index alone, so both must keep the order
  // bottom, top, left, right.
  const std::array<PieceEdge, 4> edges = EdgesOnSides(r, n, job);
  // Bottom, top, left, right: from (x1, y1) to (x2, y2).
  const double sides[4][4] = {
      {x, y + h, x + w, y + h}, {x, y, x + w, y}, {x, y, x, y + h}, {x + w, y, x + w, y + h}};
  std::string out;
  for (std::size_t side = 0; side < 4; ++side) {
    const std::string band = details.Band(r.PieceNo(n), edges[side]);
    if (band.empty()) continue;
    // The band's name is free text in code page bytes and has to be converted before it can stand
    // in an attribute.
    out += "<line class=\"band\"" + Attr("data-edge", std::string(EdgeName(edges[side]))) +
           Attr("data-band", XmlFromCodePage(band)) + Attr("x1", DrawnNumber(sides[side][0])) +
           Attr("y1", DrawnNumber(sides[side][1])) + Attr("x2", DrawnNumber(sides[side][2])) +
           Attr("y2", DrawnNumber(sides[side][3])) + "/>";
  }
  return out;
}

}  // namespace

std::string PatternFileName(const DrawnPattern& pattern) {
  char name[32];
  // Sheet 7 gives "sheet-007.svg". A number above 999 takes more digits, and the buffer holds any
  // int.
  std::snprintf(name, sizeof name, "sheet-%03d.svg", pattern.SheetNo);
  return name;
}

std::string PatternSheetsText(const DrawnPattern& pattern) {
  if (pattern.ExtraSheets < 1) return "Sheet " + std::to_string(pattern.SheetNo);
  return "Sheets " + std::to_string(pattern.SheetNo) + " to " +
         std::to_string(pattern.SheetNo + pattern.ExtraSheets);
}

std::string PatternSvg(const DrawnPattern& p, const JobData& job, bool fractional,
                       const PieceDetails* job_details) {
  // Details that hold nothing count as no details, so later tests need only look at the pointer.
  const PieceDetails* details =
      job_details != nullptr && job_details->HasAny() ? job_details : nullptr;
  // A missing dimension becomes 1 to keep the scale's divisions away from zero.
  const double length = p.CurLength > 0 ? p.CurLength : 1;
  const double height = p.CurHeight > 0 ? p.CurHeight : 1;
  // The tighter limit decides: a sheet 96 by 48 allows 928 / 96 = 9.67 across and 900 / 48 = 18.75
  // in height, so 9.67 is used and the drawing is 928 by 464 pixels.
  const double scale = std::min(kDrawingWidth / length, kTallestDrawing / height);
  // Narrow drawings are still given 480 pixels, which leaves room for the heading.
  const double width_px = std::max(2 * kMargin + length * scale, 480.0);
  const double height_px = kHeadingHeight + height * scale + 2 * kMargin;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"pattern\"" +
                    Attr("width", DrawnNumber(width_px)) + Attr("height", DrawnNumber(height_px)) +
                    Attr("viewBox", "0 0 " + DrawnNumber(width_px) + " " + DrawnNumber(height_px)) +
                    Attr("data-first-sheet", std::to_string(p.SheetNo)) +
                    Attr("data-sheets", std::to_string(p.ExtraSheets + 1)) +
                    Attr("data-size", std::to_string(p.CurSize)) + ">\n";
  svg +=
      "<style>text{font-family:'DejaVu Sans',Arial,Helvetica,sans-serif;fill:#111}"
      ".piece "
      "rect{fill:#f3dcae}.sheet{fill:#7d7d7d;stroke:#333;stroke-width:1px;vector-effect:non-"
      "scaling-stroke}.piece text{text-anchor:middle;"
      "dominant-baseline:central}.piece .no{font-weight:bold}.head{font-size:15px}"
      ".head .title{font-size:18px;font-weight:bold}.cut line{stroke:#c00000;stroke-width:1.5px;"
      "vector-effect:non-scaling-stroke}.cut text{fill:#c00000;font-weight:bold;text-anchor:middle;"
      "dominant-baseline:central;paint-order:stroke;stroke:#fff}" +
      std::string(details ? kDetailStyle : "") + "</style>\n";

  const std::string sheets = PatternSheetsText(p);
  const std::string repeat = p.ExtraSheets >= 1 ? " (" + std::to_string(p.ExtraSheets + 1) +
                                                      " sheets of this cutting pattern)"
                                                : "";
  const std::string size = ReportMeasure(p.SheetLength, fractional, 1) + " by " +
                           ReportMeasure(p.SheetHeight, fractional, 1);
  // A pattern that cannot be cut shows its failure in the heading line where the totals would
  // stand.
  const std::string cut_totals =
      p.Cuts.Cuttable() ? CutTotalsText(p.Cuts.Totals, fractional) : p.Cuts.Failure;
  // The heading stands outside the scaled group, so its positions are plain pixels. The bytes C2
  // B7 are a middle dot in UTF-8.
  svg += "<g class=\"head\"><text class=\"title\"" + Attr("x", DrawnNumber(kMargin)) +
         Attr("y", "22") + ">" + XmlEscaped(sheets + repeat) + "</text><text" +
         Attr("x", DrawnNumber(kMargin)) + Attr("y", "42") + ">" +
         XmlEscaped("Sheet size " + size + " \xC2\xB7 " + FormatFixed(p.SheetEfficiency, 0, 1) +
                    "% of the sheet material was used") +
         "</text><text" + Attr("x", DrawnNumber(kMargin)) + Attr("y", "62") + ">" +
         XmlEscaped(cut_totals) + "</text></g>\n";

  // Sheet units from here on, y turned so that the sheet's corner is at the
  // bottom left as on the printed drawing.
  svg += "<g class=\"layout\" transform=\"translate(" + DrawnNumber(kMargin) + " " +
         DrawnNumber(kHeadingHeight + kMargin) + ") scale(" + DrawnNumber(scale) + ")\">\n";
  // The sheet's lower edge lies on the drawing's bottom. With CurHeight 48.125 and SheetHeight 48
  // the rectangle starts at y = 0.125, and the remaining strip stays above it.
  svg += "<rect class=\"sheet\" x=\"0\"" + Attr("y", DrawnNumber(height - p.SheetHeight)) +
         Attr("width", DrawnNumber(p.SheetLength)) + Attr("height", DrawnNumber(p.SheetHeight)) +
         "/>\n";
  const PlacementRecord& r = p.Layout;
  for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
    const double w = r.RightX(n) - r.LeftX(n);
    // Passes over empty slots and widths that are not numbers; later slots may still hold pieces.
    if (!(w > 0)) continue;
    const double h = r.TopY(n) - r.BottomY(n);
    // SVG places a rectangle by its upper left corner, hence the piece's top edge: a top at 20 in
    // a height of 48 gives y = 28.
    const double x = r.LeftX(n), y = height - r.TopY(n);
    const int piece_no = r.PieceNo(n);
    const bool known = piece_no >= 1 && piece_no <= JobData::kPieceSizes;
    // The raw text is kept beside the converted one because its size is the character count
    // PieceLabels needs.
    const std::string raw_description = known ? job.PieceDescription(piece_no) : "";
    const std::string description = XmlFromCodePage(raw_description);
    const std::string raw_dimensions =
        ReportMeasure(w, fractional, 2) + " x " + ReportMeasure(h, fractional, 2);
    const std::string dimensions = XmlEscaped(raw_dimensions);
    // The details have their own limit on piece numbers, so it is tested apart from the job's.
    const bool detailed = details != nullptr && piece_no >= 1 && piece_no <= PieceDetails::kPieces;
    const bool keeps = detailed && details->KeepsDirection(piece_no);
    const std::string code = detailed ? XmlFromCodePage(details->PartCode(piece_no)) : "";
    // A part code follows the number, as in "#5 A1"; without one the label is just "#5".
    const std::string number = "#" + std::to_string(piece_no) + (code.empty() ? "" : " " + code);
    std::string marks;
    if (keeps) marks += GrainArrow(x, y, w, h);
    if (detailed) marks += BandLines(r, n, job, *details, x, y, w, h);
    // SVG paints in document order, so the marks lie over the piece's rectangle and the labels
    // over the marks.
    svg +=
        "<g class=\"piece\"" + Attr("data-slot", std::to_string(n)) +
        Attr("data-piece", std::to_string(piece_no)) + Attr("data-left", ExactNumber(r.LeftX(n))) +
        Attr("data-right", ExactNumber(r.RightX(n))) +
        Attr("data-bottom", ExactNumber(r.BottomY(n))) + Attr("data-top", ExactNumber(r.TopY(n))) +
        (keeps ? Attr("data-keeps-direction", "yes") : "") +
        (code.empty() ? "" : Attr("data-part-code", code)) + "><title>" + number + " " +
        description + " " + dimensions + "</title><rect" + Attr("x", DrawnNumber(x)) +
        Attr("y", DrawnNumber(y)) + Attr("width", DrawnNumber(w)) + Attr("height", DrawnNumber(h)) +
        "/>" + marks +
        PieceLabels(x, y, w, h, scale, number, description, dimensions,
                    std::max(raw_description.size(), raw_dimensions.size())) +
        "</g>\n";
  }
  // The cuts come last so that the pieces do not cover them. A negative kerf counts as 0, which
  // puts each line at the cut's At.
  svg += CutLines(p.Cuts, std::max(0.0, job.SawKerf()), height, scale);
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace pw
