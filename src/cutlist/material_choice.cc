/*
 * Groups the piece rows of a list by material and narrows the list to one group. Both entry points
 * build their groups the same way; PickMaterial then checks the wanted name against them and gives
 * back either the rows to read or a problem that says why no single material could be picked.
 */
#include "cutlist/material_choice.h"

#include <algorithm>
#include <unordered_map>

#include "cutlist/csv_numbers.h"
#include "cutlist/row_lists.h"

namespace pw::cutlist {

namespace {

struct Group {
  MaterialOfRow material;
  MaterialCount count;
};

std::vector<Group> Groups(const CutListSource& source, const std::vector<const CsvRow*>& rows) {
  std::vector<Group> groups;
  // With neither column nothing tells materials apart, so there are no groups, and PickMaterial
  // without a wanted name raises no problem.
  if (!source.header.Has(Column::kMaterial) && !source.header.Has(Column::kThickness))
    return groups;
  std::unordered_map<std::string, std::size_t> group_of_key;
  for (const CsvRow* row : rows) {
    if (UseOf(source, *row) != RowUse::kPiece) continue;
    MaterialOfRow m = MaterialOf(source, *row);
    // The map holds positions, as growing the vector can move its groups. A new key gets
    // groups.size(), the place the push below fills; a known key keeps its old one.
    const auto [at, added] = group_of_key.try_emplace(m.key, groups.size());
    if (added) groups.push_back(Group{m, MaterialCount{m.name, 0, 0}});
    Group& g = groups[at->second];
    const auto quantity = ParseWholeNumber(source.Field(*row, Column::kQuantity));
    // Without a quantity column each row is one piece; with one, a quantity that does not parse
    // adds 0, though the row is still counted.
    g.count.pieces += source.header.Has(Column::kQuantity) ? quantity.value_or(0) : 1;
    ++g.count.rows;
  }
  return groups;
}

std::string Listed(const std::vector<const Group*>& groups) {
  std::vector<std::string> names;
  for (const Group* g : groups)
    names.push_back((g->count.name.empty() ? std::string("no material") : g->count.name) + " (" +
                    std::to_string(g->count.pieces) +
                    (g->count.pieces == 1 ? " piece)" : " pieces)"));
  return NameList(names);
}

}  // namespace

std::vector<MaterialCount> CountMaterials(const CutListSource& source,
                                          const std::vector<const CsvRow*>& rows) {
  std::vector<MaterialCount> out;
  for (const Group& g : Groups(source, rows)) out.push_back(g.count);
  return out;
}

MaterialPick PickMaterial(const CutListSource& source, const std::vector<const CsvRow*>& rows,
                          const std::optional<std::string>& wanted) {
  MaterialPick pick;
  const std::vector<Group> groups = Groups(source, rows);
  std::vector<const Group*> all;
  for (const Group& g : groups) all.push_back(&g);
  const bool has_column =
      source.header.Has(Column::kMaterial) || source.header.Has(Column::kThickness);
  if (!wanted) {
    if (groups.size() > 1)
      pick.problems.push_back(Problem{0, "the list holds " + std::to_string(groups.size()) +
                                             " materials; choose one: " + Listed(all)});
    // All rows go back even when a problem was just added, so a caller must look at the problems
    // first.
    pick.rows = rows;
    return pick;
  }
  if (!has_column) {
    pick.problems.push_back(
        Problem{source.header_row,
                "the header row names no material column to choose '" + *wanted + "' by"});
    return pick;
  }
  const std::string target = Folded(*wanted);
  std::vector<const Group*> matching;
  // The material alone can match several groups, one for each thickness; a group's full name can
  // settle on one.
  for (const Group& g : groups)
    if (g.material.plain == target || Folded(g.material.name) == target) matching.push_back(&g);
  if (matching.empty()) {
    pick.problems.push_back(
        Problem{0, "no piece is of the material '" + *wanted + "'; the list holds " + Listed(all)});
    return pick;
  }
  if (matching.size() > 1) {
    pick.problems.push_back(Problem{0, "'" + *wanted + "' comes in more than one thickness: " +
                                           Listed(matching) + "; name one with its thickness"});
    return pick;
  }
  const Group& chosen = *matching.front();
  for (const CsvRow* row : rows) {
    const MaterialOfRow m = MaterialOf(source, *row);
    const bool piece = UseOf(source, *row) == RowUse::kPiece;
    // Pieces must match by key, thickness included. Other rows are compared by the material alone,
    // so a sheet of the chosen material stays whatever its thickness, and so does a row that names
    // no material.
    if (piece ? m.key == chosen.material.key
              : (m.plain.empty() || m.plain == chosen.material.plain))
      pick.rows.push_back(row);
  }
  if (groups.size() > 1) {
    pick.chosen = chosen.count.name;
    std::vector<const Group*> others;
    for (const Group& g : groups)
      if (&g != &chosen) others.push_back(&g);
    pick.others = Listed(others);
  }
  return pick;
}

}  // namespace pw::cutlist
