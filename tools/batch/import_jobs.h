#pragma once

#include <string>
#include <string_view>

#include "cutlist/cut_list_import.h"

namespace pw::batch {

// Writes what a cut list imported as the job `job_name` and its details
// beside it: an existing job keeps its customer and notes (and its stock
// and settings unless the list gives them). The list's notices go to
// standard error first. Returns an exit status.
int WriteImportedJob(const std::string& csv, const std::string& job_name, const cutlist::CutListImport& imported);

// The job of one material of a list: JOB.usr and "Birch 18" give
// JOB-BIRCH18.usr (the material's letters and digits, upper case; NONE for
// the rows without a material).
std::string MaterialJobName(std::string_view job_name, std::string_view material);

// `--each-material`: one job per material of the list, each read with
// `options` narrowed to it; nothing is written unless every one is read.
// A list of fewer than two materials is the one job `job_name`.
int ImportEachMaterial(const std::string& csv, std::string_view text, const std::string& job_name,
                       const cutlist::CutListOptions& options);

}  // namespace pw::batch
