#pragma once

#include <string>
#include <string_view>

#include "platform/tty_terminal.h"
#include "records/program_state.h"

namespace pw {

// Where a job with unsaved changes goes when the program is ended from
// outside (the terminal hangs up, SIGTERM): beside the job file last
// retrieved or saved, with ".SAV" before its extension (JOB1.usr gives
// JOB1.SAV.usr), or this name in the current folder for a job that has
// no file yet. Retrieve reads it like any job data file, its piece details
// beside it (JOB1.SAV.dtl) too.
inline constexpr std::string_view kEmergencyFileName = "PANELWISE.SAV.usr";

std::string EmergencyFileName(std::string_view last_job_file);

// Writes the job to its emergency file when it has unsaved changes, with
// its label file as a save writes them (JOB1.SAV.LbL), never over the job
// file itself, and never half: a failure leaves any earlier emergency file
// as it was. Returns 0, also when there was nothing to save, or the DOS
// error code; `written` receives the name when a file was written.
int SaveEmergencyJob(const Session& session, std::string* written = nullptr);

// Has the terminal save the session's job this way when the program is
// ended from outside, with what an entry screen still open holds (the value
// being typed as Enter would leave it). The session must outlive the
// terminal.
void SaveJobOnTermination(TtyTerminal& terminal, Session& session);

}  // namespace pw
