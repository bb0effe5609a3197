/*
 * Opens a list without any options and gathers what the user must be asked: the units in use,
 * whether there are sheet rows, and the materials. Rows that are skipped or switched off raise no
 * question.
 */
#include "cutlist/cut_list_import.h"
#include "cutlist/cut_list_source.h"
#include "cutlist/material_choice.h"

namespace pw::cutlist {

CutListQuestions SurveyCutList(std::string_view file_bytes) {
  CutListQuestions questions;
  CutListSource source;
  if (OpenCutList(file_bytes, source)) {
    questions.unreadable = true;
    return questions;
  }
  std::vector<const CsvRow*> live;
  // One flag for each Unit, indexed by its enum value; a new unit needs a longer vector.
  std::vector<bool> seen(4, false);
  for (const CsvRow& row : source.rows) {
    const RowUse use = UseOf(source, row);
    if (use == RowUse::kSkipped || use == RowUse::kSwitchedOff) continue;
    live.push_back(&row);
    if (use == RowUse::kSheet) questions.has_sheets = true;
    for (Column c : {Column::kLength, Column::kWidth, Column::kValue})
      if (const auto unit = UnitOf(source, row, c)) {
        if (!seen[static_cast<int>(*unit)]) questions.units.push_back(*unit);
        seen[static_cast<int>(*unit)] = true;
      }
  }
  questions.materials = CountMaterials(source, live);
  return questions;
}

}  // namespace pw::cutlist
