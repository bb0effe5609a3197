#pragma once

#include <string>
#include <vector>

namespace pw::cutlist {

// Row numbers as a message names them: "row 4", "rows 2-5, 9" (ascending);
// a long list ends "and N more".
std::string RowList(const std::vector<int>& rows);

// Names as a message lists them: "Notes, Edge, Grain"; a long list ends
// "and N more".
std::string NameList(const std::vector<std::string>& names);

}  // namespace pw::cutlist
