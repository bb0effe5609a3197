#include "cutlist/row_lists.h"

namespace pw::cutlist {

std::string RowList(const std::vector<int>& rows) {
  if (rows.size() == 1) return "row " + std::to_string(rows.front());
  std::string out = "rows ";
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    if (i > 0) out += ", ";
    out += std::to_string(rows[i]);
    if (j > i) out += (j == i + 1 ? ", " : "-") + std::to_string(rows[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace pw::cutlist
