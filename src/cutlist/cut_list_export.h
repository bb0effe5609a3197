#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/records.h"

namespace pw::cutlist {

// The job's stock, settings and pieces as a cut list that ImportCutList
// reads back to the same job: UTF-8 with a byte order mark (so spreadsheets
// take it as UTF-8), `separator` between fields, LF line ends. Stock sizes
// with any size or count are written in order, then the kerf, cost and
// basis, then every piece size with a quantity.
struct CutListExport {
  std::string text;
  std::vector<std::string> warnings;  // what a later import will refuse
};

// nullopt, with the reason in `error`, when the job holds a cost basis that
// is neither of the two.
std::optional<CutListExport> ExportCutList(const JobData& job, char separator, std::string& error);

}  // namespace pw::cutlist
