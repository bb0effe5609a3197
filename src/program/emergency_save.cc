#include "program/emergency_save.h"

#include "records/details_file.h"
#include "records/job_file.h"
#include "program/job_commands.h"
#include "toolkit/entry/open_edits.h"

namespace pw {

std::string EmergencyFileName(std::string_view last_job_file) {
  const std::size_t slash = last_job_file.find_last_of("/\\:");
  const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
  if (last_job_file.size() == name_start) return std::string(kEmergencyFileName);
  const std::size_t point = last_job_file.rfind('.');
  if (point == std::string_view::npos || point < name_start) {
    return std::string(last_job_file) + ".SAV.usr";
  }
  return std::string(last_job_file.substr(0, point)) + ".SAV" +
         std::string(last_job_file.substr(point));
}

int SaveEmergencyJob(const Session& session, std::string* written) {
  if (!session.HasUnsavedChanges()) return 0;
  const std::string name = EmergencyFileName(session.JobFileName);
  int code = WriteJobWithItsLabels(name, session);
  if (code == 0) code = SaveJobDetails(name, session.details);
  if (code == 0 && written != nullptr) *written = name;
  return code;
}

void SaveJobOnTermination(TtyTerminal& terminal, Session& session) {
  // Nothing can be shown any more; a failure leaves the job as unsaved as
  // the user left it. An entry screen that is open gives what it holds.
  terminal.OnTermination([&session](int) {
    FinishOpenEditsAsEntered();
    SaveEmergencyJob(session);
  });
}

}  // namespace pw
