/*
 * Turns the text of a cut list into saved jobs and reports an exit status. ImportEachMaterial
 * surveys the text first: with nothing to split it imports once, otherwise it imports the same
 * text again for each material with the filter set. The results are collected in memory and
 * written afterwards, so a late problem cannot leave half a set of jobs. WriteImportedJob does the
 * saving for both paths.
 */
#include "import_jobs.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "batch_commands.h"
#include "job_details.h"
#include "output_files.h"
#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "records/job_file.h"

namespace pw::batch {
namespace {

int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch import: %s\n", reason.c_str());
  return kExitUnusable;
}

void PrintProblems(const std::string& csv, const cutlist::CutListImport& imported) {
  for (const cutlist::Problem& p : imported.problems)
    std::fprintf(stderr, "%s: %s\n", csv.c_str(), p.Message().c_str());
}

}  // namespace

// The caller passes an import whose change is set, because it is dereferenced here. The change is
// laid over the job as read, and the customer and messages go back as they came.
int WriteImportedJob(const std::string& csv, const std::string& job_name, const cutlist::CutListImport& imported) {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  // Asked before the write, since WriteJobFile puts a file there and the closing message depends
  // on whether one existed.
  const bool keep_existing = FileExists(job_name);
  if (keep_existing) {
    if (const int code = ReadJobFile(job_name, customer, job, messages))
      return Unusable("cannot read the existing job " + job_name + ": " + DosErrorText(code));
  }
  for (const std::string& n : imported.notices) std::fprintf(stderr, "%s: note: %s\n", csv.c_str(), n.c_str());
  PieceDetails details;
  cutlist::ApplyJobChange(*imported.change, job, &details);
  if (const int code = WriteJobFile(job_name, customer, job, messages))
    return Unusable(CannotWrite("", job_name, code));
  // The job file is already written at this point, so a failure here leaves the new job in place.
  if (!SaveBatchDetails(job_name, details, "import")) return kExitUnusable;
  if (keep_existing)
    std::fprintf(stderr, "panelwise-batch import: kept the customer%s of %s\n",
                 imported.change->stock ? " and notes" : ", notes and stock", job_name.c_str());
  else if (!imported.change->stock)
    std::fprintf(stderr, "panelwise-batch import: warning: %s has no stock sheets (give --sheet LxH[xN])\n",
                 job_name.c_str());
  return kExitDone;
}

std::string MaterialJobName(std::string_view job_name, std::string_view material) {
  const std::size_t slash = job_name.find_last_of("/\\:");
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  // A dot counts as an extension only after the last separator. In C:\jobs.v2\JOB the dot at 7
  // lies before the name at 11, so the result ends in "-BIRCH18.usr" and the folder stays whole.
  const std::size_t point = job_name.rfind('.');
  const bool has_extension = point != std::string_view::npos && point >= name_start;
  const std::string_view stem = has_extension ? job_name.substr(0, point) : job_name;
  std::string suffix;
  // The casts to unsigned char are needed because isalnum and toupper are undefined for negative
  // char values.
  for (char c : material)
    if (std::isalnum(static_cast<unsigned char>(c))) suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (suffix.empty()) suffix = "NONE";
  return std::string(stem) + "-" + suffix + (has_extension ? std::string(job_name.substr(point)) : ".usr");
}

int ImportEachMaterial(const std::string& csv, std::string_view text, const std::string& job_name,
                       const cutlist::CutListOptions& options) {
  const cutlist::CutListQuestions questions = cutlist::SurveyCutList(text);
  if (!questions.NeedsMaterial()) {
    const cutlist::CutListImport imported = cutlist::ImportCutList(text, options);
    PrintProblems(csv, imported);
    if (!imported.change) return kExitRefused;
    std::fprintf(stderr, "panelwise-batch import: the list holds no more than one material: %s only\n",
                 job_name.c_str());
    return WriteImportedJob(csv, job_name, imported);
  }
  struct MaterialJob {
    std::string file;
    cutlist::CutListImport imported;
  };
  std::vector<MaterialJob> jobs;
  std::set<std::string> names;
  std::size_t problems = 0;
  for (const cutlist::MaterialCount& m : questions.materials) {
    cutlist::CutListOptions one = options;
    one.material = m.name;
    // "Birch 18" and "Birch-18" both give JOB-BIRCH18.usr; the second is tried again as "Birch-18
    // 2" and becomes JOB-BIRCH182.usr.
    std::string file = MaterialJobName(job_name, m.name);
    // Materials whose letters and digits are the same get a number.
    for (int n = 2; names.count(file); ++n) file = MaterialJobName(job_name, m.name + " " + std::to_string(n));
    names.insert(file);
    jobs.push_back(MaterialJob{file, cutlist::ImportCutList(text, one)});
    PrintProblems(csv, jobs.back().imported);
    problems += jobs.back().imported.problems.size();
  }
  if (problems > 0) {
    std::fprintf(stderr, "panelwise-batch import: %zu problem(s); no job written\n", problems);
    return kExitRefused;
  }
  for (const MaterialJob& j : jobs) {
    // The first failed write ends the loop, and jobs written before it stay on disk.
    if (const int status = WriteImportedJob(csv, j.file, j.imported)) return status;
    std::fprintf(stderr, "panelwise-batch import: wrote %s\n", j.file.c_str());
  }
  return kExitDone;
}

}  // namespace pw::batch
