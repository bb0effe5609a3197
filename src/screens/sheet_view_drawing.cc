#include "screens/sheet_view_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "printing/piece_hues.h"
#include "records/format.h"
#include "records/placed_edges.h"

namespace pw {
namespace {

constexpr std::uint8_t kUpperHalf = 0xDF;
constexpr std::uint8_t kLowerHalf = 0xDC;
constexpr std::uint8_t kFullBlock = 0xDB;
constexpr std::uint8_t kBandColour = 0x0E;  // yellow: bright, so only ever a foreground
constexpr std::uint8_t kLightShade = 0xB0;
constexpr std::uint8_t kMediumShade = 0xB1;
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWasteAttribute = 0x07;  // grey shade on black: readable everywhere
constexpr std::uint8_t kHatchLabelAttribute = 0x0F;
constexpr double kBlankReal = 1.0e36;  // a blank field holds 1.0E37, kept to six bytes

// The background colour of each piece hue (none of them the black of waste
// and frames); 8-colour terminals show all of them.
constexpr std::array<std::uint8_t, kPieceHues> kPieceColours{
    2, 3, 4, 5, 6, 1};  // green cyan red magenta brown blue

std::uint8_t PieceColour(int piece_no) {
  return kPieceColours[static_cast<std::size_t>(PieceHueOf(piece_no))];
}

// Black text on the light backgrounds, bright white on the dark ones.
std::uint8_t LabelForeground(std::uint8_t colour) {
  return (colour == 2 || colour == 3 || colour == 6) ? 0x0 : 0xF;
}

enum class Pixel : std::uint8_t { kOutside, kWaste, kFill, kEdge, kBand };

struct Canvas {
  int width = 0;
  int height = 0;  // drawing rows: two per cell
  std::vector<Pixel> kind;
  std::vector<std::int16_t> slot;

  Canvas(int w, int h)
      : width(w),
        height(h),
        kind(static_cast<std::size_t>(w) * h, Pixel::kOutside),
        slot(static_cast<std::size_t>(w) * h, 0) {}
  std::size_t At(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// A piece's area on the canvas: columns x0..x1-1, drawing rows y0..y1-1
// (y0 at the top).
struct PixelBox {
  int x0, x1, y0, y1;
  bool right_edge, top_edge;
};

// At least one drawing unit, inside [low, high].
void AtLeastOne(int& from, int& to, int low, int high) {
  from = std::clamp(from, low, high);
  to = std::clamp(to, low, high);
  if (to > from) return;
  if (from < high) {
    to = from + 1;
  } else {
    from = high - 1;
    to = high;
  }
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void PutCell(const CellBuffer& target, int row, int column, std::uint8_t ch, std::uint8_t attr) {
  if (!target.Contains(row, column)) return;
  std::uint8_t* cell = target.Cell(row, column);
  cell[0] = ch;
  cell[1] = attr;
}

std::uint8_t PixelColour(const Canvas& c, const PlacementRecord& layout, std::size_t at) {
  if (c.kind[at] == Pixel::kFill) return PieceColour(layout.PieceNo(c.slot[at]));
  if (c.kind[at] == Pixel::kBand) return kBandColour;
  return kBlack;
}

// A cell of two drawing rows in colours `upper` and `lower`; a bright colour
// can only be a foreground, so it takes the half block it fills.
void PutHalves(const CellBuffer& target, int row, int column, std::uint8_t upper,
               std::uint8_t lower) {
  const bool upper_bright = upper > 7, lower_bright = lower > 7;
  if (upper == lower && upper_bright) {
    PutCell(target, row, column, kFullBlock, upper);
  } else if (upper == lower) {
    PutCell(target, row, column, ' ', static_cast<std::uint8_t>(lower << 4));
  } else if (lower_bright && !upper_bright) {
    PutCell(target, row, column, kLowerHalf, static_cast<std::uint8_t>((upper << 4) | lower));
  } else {
    PutCell(target, row, column, kUpperHalf, static_cast<std::uint8_t>(((lower & 7) << 4) | upper));
  }
}

// Whether each side of the piece in slot n (bottom, top, left, right) is banded.
std::array<bool, 4> BandedSides(const PlacementRecord& layout, int n, const JobData& job,
                                const PieceDetails* details) {
  const int p = layout.PieceNo(n);
  if (details == nullptr || p < 1 || p > PieceDetails::kPieces) return {};
  const std::array<PieceEdge, 4> edges = EdgesOnSides(layout, n, job);
  std::array<bool, 4> banded{};
  for (std::size_t side = 0; side < 4; ++side)
    banded[side] = !details->Band(p, edges[side]).empty();
  return banded;
}

// The labels of one piece: its number always (with the grain mark when it
// keeps its direction), then its size and its description where the rows
// and the width allow.
std::vector<std::string> LabelLines(int rows, int width, int piece_no, bool keeps_direction,
                                    const std::string& size, const std::string& description) {
  std::string number = std::to_string(piece_no);
  if (keeps_direction) number += static_cast<char>(kGrainMark);
  if (static_cast<int>(number.size()) > width) number.resize(static_cast<std::size_t>(width));
  const bool size_fits = static_cast<int>(size.size()) <= width;
  std::vector<std::string> lines{number};
  if (rows == 1) {
    const std::string both = number + " " + size;
    if (size_fits && static_cast<int>(both.size()) <= width) lines[0] = both;
    return lines;
  }
  if (size_fits) lines.push_back(size);
  if (static_cast<int>(lines.size()) < rows && !description.empty() && width >= 3) {
    lines.push_back(description.substr(0, static_cast<std::size_t>(width)));
  }
  return lines;
}

}  // namespace

int SheetViewScale::Column(double x) const { return left + Round(x * x_scale); }
int SheetViewScale::Row(double y) const { return bottom - Round(y * y_scale); }

SheetViewScale ScaleOfSheetView(int columns, int drawing_rows, double length, double height,
                                const SheetViewLook& look) {
  SheetViewScale s;
  if (!(length > 0) || !(height > 0) || columns < 1 || drawing_rows < 1) return s;
  // A drawing row is as tall as a column is wide (cells are twice as tall
  // as wide), so at 100 the sheet keeps its proportions.
  const double stretch = look.square_adjust / 100;
  const double scale = std::min(columns / length, drawing_rows / (height * stretch));
  s.x_scale = scale;
  s.y_scale = scale * stretch;
  s.width = std::clamp(Round(length * s.x_scale), 1, columns);
  s.height = std::clamp(Round(height * s.y_scale), 1, drawing_rows);
  s.left = (columns - s.width) / 2;
  s.bottom = (drawing_rows - s.height) / 2 + s.height;
  return s;
}

SheetViewLook LookFor(const OperationParameters& params, bool fractional) {
  SheetViewLook look;
  look.cross_hatch = params.CrossHatch();
  const double adjust = params.SquareAdjust();
  // 0 is a settings file never written, 1.0E37 a field left blank.
  const bool unset = !std::isfinite(adjust) || adjust <= 0 || adjust >= kBlankReal;
  look.square_adjust = unset ? 100 : std::clamp(adjust, 50.0, 150.0);
  look.fractional = fractional;
  return look;
}

std::string PlacedSizeText(double length, double height, bool fractional) {
  if (fractional) return Trimmed(FormatFraction(length)) + " x " + Trimmed(FormatFraction(height));
  return Trimmed(FormatFixed(length, 5, 2)) + " x " + Trimmed(FormatFixed(height, 5, 2));
}

void DrawSheetView(const CellBuffer& target, int top, int rows, const PlacementRecord& layout,
                   double length, double height, const JobData& job, const SheetViewLook& look) {
  Canvas canvas(target.width, rows * 2);
  for (int r = top; r < top + rows; ++r)
    for (int c = 1; c <= target.width; ++c) PutCell(target, r, c, ' ', kBlack);
  const SheetViewScale sheet = ScaleOfSheetView(canvas.width, canvas.height, length, height, look);
  if (sheet.width < 1) return;
  const double x_scale = sheet.x_scale;
  const double y_scale = sheet.y_scale;
  const int drawn_width = sheet.width;
  const int drawn_height = sheet.height;
  const int ox = sheet.left;
  const int oy = sheet.bottom - sheet.height;
  for (int y = oy; y < oy + drawn_height; ++y)
    for (int x = ox; x < ox + drawn_width; ++x) canvas.kind[canvas.At(x, y)] = Pixel::kWaste;

  const int used = layout.UsedSlots();
  std::vector<PixelBox> boxes(static_cast<std::size_t>(used) + 1);
  for (int n = 1; n <= used; ++n) {
    PixelBox b{};
    b.x0 = ox + Round(layout.LeftX(n) * x_scale);
    b.x1 = ox + Round(layout.RightX(n) * x_scale);
    AtLeastOne(b.x0, b.x1, ox, ox + drawn_width);
    const int bottom = oy + drawn_height;
    b.y0 = bottom - Round(layout.TopY(n) * y_scale);
    b.y1 = bottom - Round(layout.BottomY(n) * y_scale);
    AtLeastOne(b.y0, b.y1, oy, bottom);
    // The right and top rows stay black where the piece is big enough to
    // keep some colour: that frames a piece against its neighbours.
    b.right_edge = b.x1 - b.x0 >= 3;
    b.top_edge = b.y1 - b.y0 >= 3;
    const auto [bottom_band, top_band, left_band, right_band] =
        BandedSides(layout, n, job, look.details);
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) {
        const std::size_t at = canvas.At(x, y);
        const bool edge = (b.right_edge && x == b.x1 - 1) || (b.top_edge && y == b.y0);
        const bool band = (bottom_band && y == b.y1 - 1) || (top_band && y == b.y0) ||
                          (left_band && x == b.x0) || (right_band && x == b.x1 - 1);
        canvas.kind[at] = band ? Pixel::kBand : edge ? Pixel::kEdge : Pixel::kFill;
        canvas.slot[at] = static_cast<std::int16_t>(n);
      }
    }
    boxes[static_cast<std::size_t>(n)] = b;
  }

  for (int r = 0; r < rows; ++r) {
    for (int x = 0; x < canvas.width; ++x) {
      const std::size_t upper = canvas.At(x, 2 * r);
      const std::size_t lower = canvas.At(x, 2 * r + 1);
      const int row = top + r;
      const int column = x + 1;
      const Pixel ku = canvas.kind[upper];
      const Pixel kl = canvas.kind[lower];
      if (ku == Pixel::kWaste && kl == Pixel::kWaste) {
        PutCell(target, row, column, kLightShade, kWasteAttribute);
        continue;
      }
      if (ku == Pixel::kFill && kl == Pixel::kFill && canvas.slot[upper] == canvas.slot[lower]) {
        const std::uint8_t colour = PieceColour(layout.PieceNo(canvas.slot[upper]));
        if (look.cross_hatch) {
          PutCell(target, row, column, kMediumShade, colour);
        } else {
          PutCell(target, row, column, ' ', static_cast<std::uint8_t>(colour << 4));
        }
        continue;
      }
      PutHalves(target, row, column, PixelColour(canvas, layout, upper),
                PixelColour(canvas, layout, lower));
    }
  }

  for (int n = 1; n <= used; ++n) {
    const PixelBox& b = boxes[static_cast<std::size_t>(n)];
    // Label rows: cells whose two drawing rows both lie in the piece. A
    // piece a cell tall that lies across two cells has none; it takes the
    // cell of its top row (its neighbour above never labels that one).
    int first_cell = (b.y0 + 1) / 2;
    int last_cell = b.y1 / 2 - 1;
    if (last_cell < first_cell && b.y1 - b.y0 >= 2) first_cell = last_cell = b.y0 / 2;
    const int label_rows = last_cell - first_cell + 1;
    const int label_width = (b.x1 - b.x0) - (b.right_edge ? 1 : 0);
    if (label_rows < 1 || label_width < 1) continue;
    const int piece_no = layout.PieceNo(n);
    const bool keeps = look.details != nullptr && piece_no >= 1 &&
                       piece_no <= PieceDetails::kPieces && look.details->KeepsDirection(piece_no);
    const std::string description = piece_no >= 1 && piece_no <= JobData::kPieceSizes
                                        ? Trimmed(job.PieceDescription(piece_no))
                                        : "";
    const std::vector<std::string> lines =
        LabelLines(label_rows, label_width, piece_no, keeps,
                   PlacedSizeText(layout.RightX(n) - layout.LeftX(n),
                                  layout.TopY(n) - layout.BottomY(n), look.fractional),
                   description);
    const std::uint8_t colour = PieceColour(piece_no);
    const std::uint8_t attr =
        look.cross_hatch ? kHatchLabelAttribute
                         : static_cast<std::uint8_t>((colour << 4) | LabelForeground(colour));
    const int count = std::min<int>(label_rows, static_cast<int>(lines.size()));
    const int start = first_cell + (label_rows - count) / 2;
    for (int i = 0; i < count; ++i) {
      const std::string& text = lines[static_cast<std::size_t>(i)];
      const int left = b.x0 + (label_width - static_cast<int>(text.size())) / 2;
      for (std::size_t k = 0; k < text.size(); ++k) {
        PutCell(target, top + start + i, left + static_cast<int>(k) + 1,
                static_cast<std::uint8_t>(text[k]), attr);
      }
    }
  }
}

}  // namespace pw
