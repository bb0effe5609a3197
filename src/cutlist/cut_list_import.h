#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/records.h"

namespace pw::cutlist {

struct CutListOptions {
  // Descriptions longer than a job holds are cut (with a warning) rather
  // than refused.
  bool cut_descriptions = false;
};

// The job a cut list describes: stock sizes in row order, the saw kerf,
// material cost and cost basis, and the pieces ordered by decreasing area
// as the part sizes screen leaves them.
struct CutListImport {
  JobData job;  // complete only when `errors` is empty
  std::vector<std::string> errors;  // one per refused row, "row N: ..."
  std::vector<std::string> warnings;
};

// Reads a cut list file's bytes (UTF-8 with or without a byte order mark,
// or the PC code page; "," or ";" between fields).
CutListImport ImportCutList(std::string_view file_bytes, const CutListOptions& options);

}  // namespace pw::cutlist
