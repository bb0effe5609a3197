// `panelwise-batch import`: a cut list from a spreadsheet becomes a job file.

#include <cstdio>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "cutlist/cut_list_import.h"
#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "shell/job_file.h"

namespace pw::batch {
namespace {

constexpr std::string_view kHelp =
    "usage: panelwise-batch import CUTLIST.csv JOB.usr [--cut]\n"
    "\n"
    "Reads a cut list (CSV, as a spreadsheet saves it) and writes the job data\n"
    "file JOB.usr. The header row names the columns, in any order and case:\n"
    "kind, length, height, quantity, description, value. Each row has a kind:\n"
    "\n"
    "  sheet   a stock size: length, height, quantity (0 to 999); at most 6\n"
    "  piece   a piece size: length, height, quantity (1 to 999), description\n"
    "          (at most 20 characters); at most 48\n"
    "  kerf    the saw kerf, in the value column\n"
    "  cost    the material cost per unit area, in the value column\n"
    "  basis   'actual area' or 'sheets', in the value column\n"
    "\n"
    "Blank rows and rows whose kind starts with # are skipped. Sizes are greater\n"
    "than 0 and at most 999999.99, written 23.5, 23 1/2 or 3/4 (23,5 in a file\n"
    "separated by ';'). Fields are separated by ',' or ';' and may be quoted.\n"
    "The file is UTF-8 (with or without a byte order mark) or the PC code page.\n"
    "Pieces are ordered by decreasing area, as the part sizes screen leaves them.\n"
    "\n"
    "  --cut   cut descriptions longer than 20 characters (with a warning)\n"
    "          instead of refusing their rows\n"
    "\n"
    "Every refused row is named with its row number on standard error, and then\n"
    "nothing is written. When JOB.usr exists, its customer and notes are kept and\n"
    "its stock and pieces replaced.\n"
    "Exit status: 0 when written, 1 when rows were refused, 2 for unusable\n"
    "arguments or files.\n";

// A cut list larger than this is no cut list.
constexpr std::size_t kLargestCutList = 4 << 20;

int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch import: %s\n", reason.c_str());
  return kExitUnusable;
}

int RunImport(std::span<const std::string_view> args) {
  std::vector<std::string> files;
  cutlist::CutListOptions options;
  for (std::string_view a : args) {
    if (a == "--cut") options.cut_descriptions = true;
    else if (a.size() > 1 && a.starts_with('-')) return Unusable("unknown option " + std::string(a) + " (try --help)");
    else files.emplace_back(a);
  }
  if (files.size() != 2) return Unusable("give the cut list and the job file (try --help)");
  const std::string& csv = files[0];
  const std::string& job_name = files[1];

  std::vector<std::uint8_t> bytes;
  if (const int code = ReadFileBytes(csv, bytes, kLargestCutList + 1))
    return Unusable("cannot read " + csv + ": " + DosErrorText(code));
  if (bytes.size() > kLargestCutList) return Unusable(csv + " is too large for a cut list");

  CustomerInfo customer;
  JobData old_job;
  MessageSet messages;
  const bool keep_existing = FileExists(job_name);
  if (keep_existing) {
    if (const int code = ReadJobFile(job_name, customer, old_job, messages))
      return Unusable("cannot read the existing job " + job_name + ": " + DosErrorText(code));
  }

  const cutlist::CutListImport imported = cutlist::ImportCutList(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), options);
  for (const std::string& w : imported.warnings) std::fprintf(stderr, "%s: warning: %s\n", csv.c_str(), w.c_str());
  for (const std::string& e : imported.errors) std::fprintf(stderr, "%s: %s\n", csv.c_str(), e.c_str());
  if (!imported.errors.empty()) {
    std::fprintf(stderr, "panelwise-batch import: %zu row(s) refused; %s not written\n",
                 imported.errors.size(), job_name.c_str());
    return kExitRefused;
  }
  if (const int code = WriteJobFile(job_name, customer, imported.job, messages))
    return Unusable("cannot write " + job_name + ": " + DosErrorText(code));
  if (keep_existing)
    std::fprintf(stderr, "panelwise-batch import: kept the customer and notes of %s\n", job_name.c_str());
  return kExitDone;
}

}  // namespace

const BatchCommand kImportCommand{"import", "make a job file from a CSV cut list", kHelp, &RunImport};

}  // namespace pw::batch
