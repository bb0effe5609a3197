// `panelwise-batch export`: a job file's stock and pieces as a CSV cut list.

#include <cstdio>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "job_details.h"
#include "output_files.h"
#include "cutlist/cut_list_export.h"
#include "platform/dos_error.h"
#include "records/job_file.h"

namespace pw::batch {
namespace {

// Turns one job file into delimited text, leaving with exit code 2 at the first step that fails.
// RunExport sorts its arguments into a separator and two file names, reads the job, loads the
// piece details that go with it and converts both to text in memory. Only a finished text is
// handed to WriteOutput, so a failed conversion never touches the output file.
constexpr std::string_view kHelp =
    "usage: panelwise-batch export JOB.usr CUTLIST.csv [--separator ;]\n"
    "\n"
    "Writes the job's stock sizes, saw kerf, material cost, cost basis and\n"
    "pieces as a cut list that 'panelwise-batch import' reads back to the same\n"
    "job (see its --help for the columns), kept sizes of quantity 0 too, with\n"
    "the grain, edge bands and part codes of JOB.dtl beside it when there is\n"
    "one. A cell that begins with =, +, - or @ is written after an apostrophe,\n"
    "so that a spreadsheet shows it as text, not as a formula; import reads it\n"
    "back without it. The file is UTF-8 with a byte order mark; - writes it\n"
    "to standard output.\n"
    "\n"
    "  --separator C   ',' (the default) or ';' between fields\n"
    "\n"
    "Exit status: 0 when written, 2 for unusable arguments or files.\n";

int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch export: %s\n", reason.c_str());
  return kExitUnusable;
}

int RunExport(std::span<const std::string_view> args) {
  std::vector<std::string> files;
  char separator = ',';
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (a == "--separator") {
      if (i + 1 >= args.size() || (args[i + 1] != "," && args[i + 1] != ";"))
        return Unusable("--separator takes ',' or ';'");
      // Steps past the value so the loop does not take it for a file name. The test above has left
      // exactly one character to read.
      separator = args[++i][0];
    } else if (a.size() > 1 && a.starts_with('-')) {
      // A lone - has size 1, so it misses this branch and is kept as a file name.
      return Unusable("unknown option " + std::string(a) + " (try --help)");
    } else {
      files.emplace_back(a);
    }
  }
  if (files.size() != 2) return Unusable("give the job file and the cut list (try --help)");

  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  if (const int code = ReadJobFile(files[0], customer, job, messages))
    return Unusable("cannot read " + files[0] + ": " + DosErrorText(code));
  PieceDetails details;
  if (!LoadBatchDetails(files[0], details, "export")) return kExitUnusable;
  std::string error;
  const auto exported = cutlist::ExportCutList(job, separator, error, &details);
  if (!exported) return Unusable(files[0] + ": " + error);
  // Warnings do not change the exit code, and on standard error they stay out of a list written to
  // standard output.
  for (const std::string& w : exported->warnings)
    std::fprintf(stderr, "panelwise-batch export: warning: %s\n", w.c_str());

  if (const auto reason = WriteOutput(files[1], exported->text, "cut list")) return Unusable(*reason);
  return kExitDone;
}

}  // namespace

// The extern declaration in batch_commands.h gives this const object external linkage; without it
// the name would be local to this file.
const BatchCommand kExportCommand{"export", "write a job file's pieces as a CSV cut list", kHelp, &RunExport};

}  // namespace pw::batch
