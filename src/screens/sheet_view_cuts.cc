#include "screens/sheet_view_cuts.h"

#include <algorithm>
#include <vector>

#include "printing/cut_list_text.h"
#include "toolkit/display/coded_text.h"

namespace pw {
namespace {

constexpr std::uint8_t kVerticalLine = 0xB3;
constexpr std::uint8_t kHorizontalLine = 0xC4;
constexpr std::uint8_t kCrossing = 0xC5;
constexpr std::uint8_t kDownFromLine = 0xC2;  // a cut that starts on a line across it
constexpr std::uint8_t kUpToLine = 0xC1;
constexpr std::uint8_t kRightFromLine = 0xC3;
constexpr std::uint8_t kLeftToLine = 0xB4;
constexpr std::uint8_t kLineForeground = 0x0F;   // bright white over what the cell shows
constexpr std::uint8_t kNumberAttribute = 0x70;  // black on light grey: a tag on the line
constexpr std::uint8_t kListAttribute = 0x1F;    // the view's heading colours
constexpr std::uint8_t kTotalsAttribute = 0x1E;

bool IsLine(std::uint8_t ch) {
  for (std::uint8_t line : {kVerticalLine, kHorizontalLine, kCrossing, kDownFromLine, kUpToLine,
                            kRightFromLine, kLeftToLine})
    if (ch == line) return true;
  return false;
}

// Where a cell lies on a line: at its top (left) end, its bottom (right)
// end or between. A later cut ends on an earlier one, so a line meets
// another at its ends with a junction, and crosses it only in between.
enum class OnLine { kFirst, kLast, kBetween };

void PutLine(const CellBuffer& target, int row, int column, bool vertical, OnLine at) {
  if (!target.Contains(row, column)) return;
  std::uint8_t* cell = target.Cell(row, column);
  const std::uint8_t across = vertical ? kHorizontalLine : kVerticalLine;
  std::uint8_t ch = vertical ? kVerticalLine : kHorizontalLine;
  if (IsLine(cell[0]) && cell[0] != ch) {
    if (cell[0] != across || at == OnLine::kBetween)
      ch = kCrossing;
    else if (at == OnLine::kFirst)
      ch = vertical ? kDownFromLine : kRightFromLine;
    else
      ch = vertical ? kUpToLine : kLeftToLine;
  }
  cell[0] = ch;
  cell[1] = static_cast<std::uint8_t>((cell[1] & 0x70) | kLineForeground);
}

OnLine Place(int at, int first, int last) {
  if (first == last) return OnLine::kBetween;
  return at == first ? OnLine::kFirst : at == last ? OnLine::kLast : OnLine::kBetween;
}

void PutNumber(const CellBuffer& target, int row, int middle_column, int number) {
  const std::string text = std::to_string(number);
  const int first = middle_column - (static_cast<int>(text.size()) - 1) / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int column = first + static_cast<int>(i);
    if (!target.Contains(row, column)) continue;
    std::uint8_t* cell = target.Cell(row, column);
    cell[0] = static_cast<std::uint8_t>(text[i]);
    cell[1] = kNumberAttribute;
  }
}

}  // namespace

void DrawCutLines(const CellBuffer& target, int top, int rows, const CutSequence& cuts, double kerf,
                  double length, double height, const SheetViewLook& look) {
  const SheetViewScale s = ScaleOfSheetView(target.width, rows * 2, length, height, look);
  if (s.width < 1) return;
  const auto column = [&](double x) { return std::clamp(s.Column(x), s.left, s.left + s.width); };
  const auto row = [&](double y) { return std::clamp(s.Row(y), s.bottom - s.height, s.bottom); };
  // A cut's line takes the last column (drawing row) before its far side
  // begins: where the frame of the piece before it is drawn.
  for (const SawCut& c : cuts.Cuts) {
    if (c.Axis == CutAxis::kX) {
      const int x = std::max(column(c.At + kerf) - 1, s.left);
      const int first = row(c.To) / 2, last = (row(c.From) - 1) / 2;
      for (int r = first; r <= last; ++r)
        PutLine(target, top + r, x + 1, true, Place(r, first, last));
    } else {
      const int r = std::min(row(c.At + kerf), s.bottom - 1) / 2;
      const int first = column(c.From), last = column(c.To) - 1;
      for (int x = first; x <= last; ++x)
        PutLine(target, top + r, x + 1, false, Place(x, first, last));
    }
  }
  for (const SawCut& c : cuts.Cuts) {
    const double middle = (c.From + c.To) / 2;
    if (c.Axis == CutAxis::kX) {
      PutNumber(target, top + row(middle) / 2, std::max(column(c.At + kerf) - 1, s.left) + 1,
                c.Number);
    } else {
      PutNumber(target, top + std::min(row(c.At + kerf), s.bottom - 1) / 2, column(middle) + 1,
                c.Number);
    }
  }
}

std::string CutTotalsHeading(const CutSequence& cuts, bool fractional) {
  return " " + (cuts.Cuttable() ? "Cut sequence: " + CutTotalsText(cuts.Totals, fractional)
                                : cuts.Failure);
}

void DrawCutList(const CellBuffer& target, int top, int rows, const CutSequence& cuts,
                 int first_line, bool fractional) {
  const std::vector<std::string> lines = CutListLines(cuts, fractional);
  // The column heading stays; the cuts scroll under it.
  for (int i = 0; i < rows; ++i) {
    const int n = i == 0 ? 0 : first_line + i;
    const std::string text =
        n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : "";
    WriteCodedText(target, top + i, 1, target.width,
                   ColourSwitch(i == 0 ? kTotalsAttribute : kListAttribute) + " " + text);
  }
}

int CutListScrollLimit(const CutSequence& cuts, int rows, bool fractional) {
  return std::max(0, static_cast<int>(CutListLines(cuts, fractional).size()) - rows);
}

}  // namespace pw
