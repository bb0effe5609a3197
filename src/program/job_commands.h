#pragma once

#include <string>
#include <string_view>

#include "records/program_state.h"

namespace pw {

// The job data file commands of the main menu, each taking the session as
// every menu action does. Each asks for the file with the file-name prompt
// and reports what goes wrong in the message box; the job in memory is
// never lost.

// The notice for a details file that is not one or is damaged; the job
// itself is read.
inline constexpr char kDamagedDetailsNotice[] =
    "The piece details (grain, edges) are damaged: not read";

// The start of the notice for a label file that could not be copied into
// the placement file; the reason follows.
inline constexpr char kLayoutsNotRestoredNotice[] = "Sheet layouts of the job not restored: ";

// Reads NAME.usr into the job, with its piece details from NAME.dtl (none
// without one), and, when NAME.lbl is beside it, copies that into the
// placement file; when the copy fails, the job's placements are noted as
// left in NAME.lbl.
void RetrieveJob(Session& session);

// Writes the job as NAME.usr, its piece details as NAME.dtl (a job without
// details removes an old one) and, when the placement file (or the label
// file a retrieve left them in) holds this job's placements, a copy of it
// beside it as NAME.LbL (else no NAME.LbL: an older one is removed); that
// label file itself is kept as it is. True when all were written; only then are the
// change flags cleared, so a cancelled or failed save still warns at exit.
bool SaveJob(Session& session);

// Removes NAME.usr, its NAME.dtl and its NAME.lbl.
void EraseJob(Session& session);

// The companion label file of a job data file: the name with ".lbl" in
// place of its extension (JOB1.USR gives JOB1.lbl).
std::string CompanionLabelName(std::string_view job_file_name);

// Saves the session's job as the job data file `job_file_name` with its
// label file, as one (see WriteJobFileWithLabels): a copy of the file that
// holds this job's placements (the placement file, or the label file a
// retrieve left them in), or else none. 0 or the DOS code.
int WriteJobWithItsLabels(std::string_view job_file_name, const Session& session);

}  // namespace pw
