/*
 * Builds the short texts that messages use for row numbers and for names, both cut off at the same
 * limit.
 */
#include "cutlist/row_lists.h"

namespace pw::cutlist {

// A message stays readable: past this many runs or names the rest are counted.
constexpr int kLongestList = 12;

std::string RowList(const std::vector<int>& rows) {
  if (rows.size() == 1) return "row " + std::to_string(rows.front());
  std::string out = "rows ";
  int runs = 0;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    // The limit counts runs, but the rest is given in rows: after twelve runs, a thirteenth and
    // last run of 3 rows ends the text with "and 3 more".
    if (++runs > kLongestList) return out + " and " + std::to_string(rows.size() - i) + " more";
    if (i > 0) out += ", ";
    out += std::to_string(rows[i]);
    // A run of two reads "2, 3"; from three rows on it reads "2-4".
    if (j > i) out += (j == i + 1 ? ", " : "-") + std::to_string(rows[j]);
    i = j + 1;
  }
  return out;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k == static_cast<std::size_t>(kLongestList))
      return out + " and " + std::to_string(names.size() - k) + " more";
    if (k > 0) out += ", ";
    out += names[k];
  }
  return out;
}

}  // namespace pw::cutlist
