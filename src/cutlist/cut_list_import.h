#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cutlist/job_change.h"
#include "cutlist/measure_units.h"

namespace pw::cutlist {

// The answers to what a list may ask (see CutListQuestions).
struct CutListOptions {
  // Every size becomes a size in this unit: one written with a unit, or
  // under a header with one, is converted; a bare number is taken as
  // already in it. Without it sizes stay as written, and a list that
  // writes more than one unit is refused.
  std::optional<Unit> unit;
  // Only the rows of this material (case-insensitive; "Birch 3/4" names a
  // material and thickness). A list of more than one is refused without it.
  std::optional<std::string> material;
  // Stock size 1 for a list without sheet rows (the job's stock is kept
  // when there is neither).
  std::optional<StockSize> sheet;
  // Descriptions longer than a job holds are cut (with a notice) rather
  // than refused.
  bool cut_descriptions = false;
};

// Why a list, or one of its rows, cannot be read.
struct Problem {
  int row = 0;  // as a spreadsheet numbers rows, the header is row 1; 0 for the whole list
  std::string text;
  // "row N: text", or the text alone for the whole list.
  std::string Message() const;
};

// Either a change to make in the job (with notices the user should read),
// or the problems; never both. Their texts are UTF-8, and what they quote of
// the list shows its control characters escaped (see Printable).
struct CutListImport {
  std::optional<JobChange> change;
  std::vector<Problem> problems;
  std::vector<std::string> notices;
};

// Reads a cut list file's bytes (see CutListText for the encodings; ",",
// ";" or tabs between fields; an optional sep= line), in this tool's own
// layout with a kind column or as other tools write them: one piece per
// row, columns found by their header names. A list that gives no piece is
// refused, so that an import never leaves a job without any.
CutListImport ImportCutList(std::string_view file_bytes, const CutListOptions& options);

struct MaterialCount {
  std::string name;  // as the list writes it, with its thickness; "" for none
  int pieces = 0;
  int rows = 0;
};

// What a list needs answered before it can be imported, learned without
// any options: a screen asks these before calling ImportCutList.
struct CutListQuestions {
  std::vector<MaterialCount> materials;  // in order of their first row
  std::vector<Unit> units;               // units the sizes are written in
  bool has_sheets = false;               // false: the stock is the job's, or asked for
  bool unreadable = false;               // ImportCutList names the problem

  bool NeedsMaterial() const { return materials.size() > 1; }
  bool NeedsUnit() const { return units.size() > 1; }
};
CutListQuestions SurveyCutList(std::string_view file_bytes);

}  // namespace pw::cutlist
