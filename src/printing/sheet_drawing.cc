#include "printing/sheet_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace pw {

namespace {

constexpr int kGridColumns = 80;
constexpr int kGridRows = 24;
constexpr int kDrawnSlots = 100;
// One printed line is as tall as 2.5 characters are wide.
constexpr double kLineAspect = 2.5;

// Values far outside the grid (a damaged record) are held where they cannot
// overflow an int; cells outside the grid are never drawn.
double Bounded(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -1000.0, 1000.0);
}

// Nearest integer, an exact half going to the even neighbour.
int Nearest(double v) { return static_cast<int>(std::nearbyint(Bounded(v))); }

// Nearest integer, an exact half going up.
int Grid(double v) {
  v = Bounded(v);
  const double whole = std::trunc(v);
  return static_cast<int>(v - whole < 0.5 ? whole : whole + 1);
}

class Canvas {
 public:
  Canvas() {
    for (auto& row : cells_) row.fill(' ');
  }
  static bool Inside(int c, int r) { return c >= 0 && c < kGridColumns && r >= 0 && r < kGridRows; }
  char At(int c, int r) const { return Inside(c, r) ? cells_[r][c] : '\0'; }
  void Put(int c, int r, char ch) {
    if (Inside(c, r)) cells_[r][c] = ch;
  }
  void PutIfBlank(int c, int r, char ch) {
    if (At(c, r) == ' ') cells_[r][c] = ch;
  }
  std::string Row(int r, int last_column) const {
    return std::string(cells_[r].data(), static_cast<std::size_t>(last_column + 1));
  }

 private:
  std::array<std::array<char, kGridColumns>, kGridRows> cells_;
};

// Loop bounds for edge cells, kept within the grid.
int FromColumn(int c) { return std::max(c, 0); }
int ToColumn(int c) { return std::min(c, kGridColumns - 1); }
int FromRow(int r) { return std::max(r, 0); }
int ToRow(int r) { return std::min(r, kGridRows - 1); }

}  // namespace

std::vector<std::string> SheetPicture(const PlacementRecord& layout, double cur_length,
                                      double cur_height) {
  const double ratio = cur_height / cur_length;
  int cols = Nearest(kLineAspect * 23 / ratio);
  int rows = 23;
  if (cols > 78) {
    cols = 78;
    rows = Nearest(78 * ratio / kLineAspect);
  }
  cols = std::clamp(cols, 0, 78);
  rows = std::clamp(rows, 0, 23);

  Canvas grid;
  for (int r = 0; r <= rows; ++r) {
    grid.Put(0, r, '|');
    grid.Put(cols, r, '|');
  }
  for (int c = 0; c <= cols; ++c) {
    grid.Put(c, 0, '-');
    grid.Put(c, rows, '-');
  }
  grid.Put(0, 0, '+');
  grid.Put(0, rows, '+');
  grid.Put(cols, rows, '+');
  grid.Put(cols, 0, '+');

  // Scaled as v x cols / length, in that order, so that exact halves fall
  // where they should.
  const auto gx = [&](double x) { return x * cols / cur_length; };
  const auto gy = [&](double y) { return y * rows / cur_height; };
  for (int n = 1; n <= kDrawnSlots; ++n) {
    const int c1 = Grid(gx(layout.LeftX(n)));
    const int c2 = Grid(gx(layout.RightX(n)));
    const int r1 = Grid(gy(layout.BottomY(n)));
    const int r2 = Grid(gy(layout.TopY(n)));
    for (int c = FromColumn(c1 + 1); c <= ToColumn(c2 - 1); ++c) {
      grid.PutIfBlank(c, r1, '-');
      grid.PutIfBlank(c, r2, '-');
    }
    for (int r = FromRow(r1 + 1); r <= ToRow(r2 - 1); ++r) {
      grid.PutIfBlank(c1, r, '|');
      grid.PutIfBlank(c2, r, '|');
    }
    grid.Put(c1, r1, '+');
    grid.Put(c1, r2, '+');
    grid.Put(c2, r1, '+');
    grid.Put(c2, r2, '+');
  }

  int last = 0;
  for (int n = 1; n <= kDrawnSlots; ++n) {
    if (layout.RightX(n) - layout.LeftX(n) > 0) last = n;
  }
  for (int n = 1; n <= last; ++n) {
    const std::string text = std::to_string(layout.PieceNo(n));
    const double left = layout.LeftX(n);
    const double bottom = layout.BottomY(n);
    const int c = Nearest(gx(left) + gx((layout.RightX(n) - left) / 2));
    const int r = Nearest(gy(bottom) + gy((layout.TopY(n) - bottom) / 2));
    grid.Put(c, r, text[0]);
    if (text.size() > 1) grid.Put(c + 1, r, text[1]);
  }

  std::vector<std::string> lines;
  for (int r = rows; r >= 0; --r) lines.push_back(grid.Row(r, cols));
  return lines;
}

void DrawSheet(LineWriter& out, const PlacementRecord& layout, double cur_length,
               double cur_height) {
  for (const std::string& line : SheetPicture(layout, cur_length, cur_height)) out.Line(line);
}

}  // namespace pw
