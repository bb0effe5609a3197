#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cutlist/csv_reader.h"
#include "cutlist/cut_list_header.h"
#include "cutlist/cut_list_import.h"

namespace pw::cutlist {

// A cut list file split into its header and data rows: what both the import
// and the survey read. Its text is UTF-8, whatever the file's encoding.
struct CutListSource {
  bool decimal_comma = false;  // sizes may write 23,5 (a ';' list)
  CutListHeader header;
  int header_row = 1;
  std::vector<CsvRow> rows;  // after the header

  // The field of `row` under column c ("" when not named or not filled).
  const std::string& Field(const CsvRow& row, Column c) const;
  // The description: the best description column that is filled.
  const std::string& Description(const CsvRow& row) const;
};

// The source, or the problem that makes the file no cut list.
std::optional<Problem> OpenCutList(std::string_view file_bytes, CutListSource& source);

// How a data row takes part.
enum class RowUse {
  kSkipped,      // blank, or a comment in the kind layout
  kSwitchedOff,  // its Enabled says false, no or 0
  kBadSwitch,    // its Enabled is neither yes nor no
  kSheet,
  kPiece,
  kSetting,  // kerf, cost or basis
  kUnknownKind,
};
RowUse UseOf(const CutListSource& source, const CsvRow& row);

// The material (and thickness) a row is of, for picking one.
struct MaterialOfRow {
  std::string key;    // compares materials: case and blanks do not matter
  std::string name;   // for messages, as the list writes it
  std::string plain;  // the material alone, compared with an option
};
MaterialOfRow MaterialOf(const CutListSource& source, const CsvRow& row);

// The unit of the size in column c: its own, else its column's.
std::optional<Unit> UnitOf(const CutListSource& source, const CsvRow& row, Column c);

// Lower case, blanks at the ends dropped, runs of blanks made one.
std::string Folded(std::string_view text);

}  // namespace pw::cutlist
