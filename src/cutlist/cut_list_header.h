#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cutlist/csv_reader.h"
#include "cutlist/measure_units.h"

namespace pw::cutlist {

// What a cut list's column holds, whatever the tool that wrote it calls it.
enum class Column {
  kKind,  // sheet, piece, kerf, cost or basis: this tool's own layout
  kLength,
  kWidth,  // the second side: "Width" or "Height"
  kQuantity,
  kDescription,  // the best of Description, Name, Label, Part #
  kValue,        // a setting's value, on kerf, cost and basis rows
  kMaterial,
  kThickness,
  kEnabled,
  kGrain,      // the piece keeps its direction when given
  kCanRotate,  // the piece keeps its direction when false
  kEdgeL1,     // the band of one edge: L1 and L2 along the length, W1 and W2
  kEdgeL2,     // along the width (bottom, top, left, right as entered)
  kEdgeW1,
  kEdgeW2,
  kBanding,   // a banding code: "1L-2W", "L1 W2", ...
  kBand,      // the band of a banding code or of an edge only marked
  kPartCode,  // Part code, Part #, Part No: also a description when none other is filled
};
inline constexpr int kColumnKinds = 18;
// The four per-edge columns in the order of PieceEdge: L1, L2, W1, W2.
inline constexpr Column kEdgeColumns[4] = {Column::kEdgeL1, Column::kEdgeL2, Column::kEdgeW1,
                                           Column::kEdgeW2};

// The columns a header row names. Names are matched without regard to case,
// blanks, "_", "-" or "."; a unit in parentheses or brackets after a name
// ("Length (mm)") is the unit of that column's bare sizes.
struct CutListHeader {
  std::array<int, kColumnKinds> index;         // field number, -1 when not named
  std::array<std::string, kColumnKinds> name;  // as the header writes it, without its unit
  std::array<std::optional<Unit>, kColumnKinds> unit;
  // Further columns that may hold the description, best first, read when
  // the better ones are blank.
  std::vector<int> other_descriptions;
  std::vector<std::string> not_read;  // names of columns no one reads
  std::size_t width = 0;              // fields in the header row

  bool Has(Column c) const { return index[static_cast<int>(c)] >= 0; }
};

// The header, or why it cannot be one (the reason without its row number).
std::optional<std::string> ReadHeader(const CsvRow& row, CutListHeader& header);

}  // namespace pw::cutlist
