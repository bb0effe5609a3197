/*
 * Wraps reading and writing of a job's piece details so that batch commands share the same
 * messages and a plain true or false. The command name passed in appears in the message prefix,
 * and the caller picks the exit status.
 */
#include "job_details.h"

#include <cstdio>

#include "platform/dos_error.h"
#include "platform/output_target.h"
#include "records/details_file.h"

namespace pw::batch {

bool LoadBatchDetails(const std::string& job_file, PieceDetails& details, std::string_view command) {
  const DetailsLoad load = LoadJobDetails(job_file, details);
  // The precision in %.*s bounds the command name, as a string_view need not end in a null.
  const auto say = [&](const std::string& text) {
    std::fprintf(stderr, "panelwise-batch %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 text.c_str());
  };
  // Damage is a warning that still ends in true, unlike an unreadable file.
  if (load.outcome == DetailsOutcome::kDamaged)
    say("warning: " + load.file + " is damaged or no details file: " + job_file + " is taken without its details");
  if (load.outcome == DetailsOutcome::kUnreadable) {
    say("cannot read " + load.file + ": " + DosErrorText(load.code));
    return false;
  }
  return true;
}

bool SaveBatchDetails(const std::string& job_file, const PieceDetails& details, std::string_view command) {
  // A nonzero code means the save failed.
  if (const int code = SaveJobDetails(job_file, details)) {
    std::fprintf(stderr, "panelwise-batch %.*s: cannot write %s: %s\n", static_cast<int>(command.size()),
                 command.data(), DetailsFileName(job_file).c_str(),
                 OutputErrorText(DetailsFileName(job_file), code).c_str());
    return false;
  }
  return true;
}

}  // namespace pw::batch
