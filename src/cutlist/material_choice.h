#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cutlist/cut_list_import.h"
#include "cutlist/cut_list_source.h"

namespace pw::cutlist {

// The materials (with their thickness) of the piece rows, in order of their
// first row, with how many pieces each holds.
std::vector<MaterialCount> CountMaterials(const CutListSource& source,
                                          const std::vector<const CsvRow*>& rows);

// The rows of the one material that takes part: the list's only one, or the
// one `wanted` names. Sheet and setting rows without a material go with any.
struct MaterialPick {
  std::vector<const CsvRow*> rows;
  std::optional<std::string> chosen;  // its name, when a list of several was narrowed
  std::string others;                 // then the other materials, with their pieces
  std::vector<Problem> problems;      // none, or why no one material can be read
};
MaterialPick PickMaterial(const CutListSource& source, const std::vector<const CsvRow*>& rows,
                          const std::optional<std::string>& wanted);

}  // namespace pw::cutlist
