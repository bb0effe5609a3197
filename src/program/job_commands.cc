#include "program/job_commands.h"

#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "platform/path_resolve.h"
#include "records/details_file.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/ask_file_name.h"
#include "toolkit/entry/file_select_path.h"

namespace pw {
namespace {

// The prompt of the three commands; false unless a name was accepted.
bool AskJobFile(int row, int column, const std::string& default_extension, std::string& name,
                bool& existed) {
  existed = false;
  Ask_File_Name(8, row, column, "File Name", default_extension, true, true, false, false, existed,
                name);
  return Tk().current_command == cmd::kSelect;
}

// The stem of the last name of a path: everything before its extension.
std::string WithoutExtension(std::string_view name) {
  const std::string_view last = Last_Name(name);
  const std::size_t point = last.rfind('.');
  if (point == std::string_view::npos) return std::string(name);
  // The point's position counts within the last name, so the folder part is added back. For
  // "jobs.old/JOB1.usr" that is 17 - 8 + 4 = 13 characters, "jobs.old/JOB1".
  return std::string(name.substr(0, name.size() - last.size() + point));
}

std::string ExtensionOf(std::string_view name) {
  const std::string_view last = Last_Name(name);
  const std::size_t point = last.rfind('.');
  return point == std::string_view::npos ? std::string() : std::string(last.substr(point + 1));
}

// The job file for the base name typed in Save: NAME.usr, or the name
// itself when it already ends in .usr; empty for any other extension.
std::string SaveFileName(const std::string& base) {
  // Only the last name is searched, so a point in a folder's name does not pass for an extension.
  if (Last_Name(base).find('.') == std::string_view::npos) return base + ".usr";
  // The comparison ignores case but the name keeps it: "JOB1.Usr" is returned as typed, while
  // "JOB1.txt" gives the empty name that makes SaveJob ask again.
  return Upper_Case_Text(ExtensionOf(base)) == "USR" ? base : std::string();
}

// The details beside a job just read; a damaged or unreadable companion
// is said and left out, and the job reads as one without details.
void RetrieveDetails(Session& session, std::string_view job_file) {
  const DetailsLoad load = LoadJobDetails(job_file, session.details);
  if (load.outcome == DetailsOutcome::kDamaged)
    Display_Message(MessageKind::kErrorNotice, kDamagedDetailsNotice);
  if (load.outcome == DetailsOutcome::kUnreadable) ShowIOError(load.code);
}

}  // namespace

std::string CompanionLabelName(std::string_view job_file_name) {
  return WithoutExtension(job_file_name) + ".lbl";
}

int WriteJobWithItsLabels(std::string_view job_file_name, const Session& session) {
  const std::string labels_name = WithoutExtension(job_file_name) + ".LbL";
  std::string labels_from = session.PlacementsAreThisJobs() ? std::string(kPlacementFileName)
                                                            : session.LabelFileOfThisJob();
  if (!labels_from.empty() && !FileExists(labels_from)) labels_from.clear();
  // A label file that already holds the job's placements stays as it is.
  if (!labels_from.empty() && ResolvePath(labels_from) == ResolvePath(labels_name)) {
    return WriteJobFile(job_file_name, session.customer, session.job, session.messages);
  }
  return WriteJobFileWithLabels(job_file_name, labels_name, labels_from, session.customer,
                                session.job, session.messages);
}

void RetrieveJob(Session& session) {
  std::string name = "*.usr";
  bool existed = false;
  if (!AskJobFile(7, 29, "usr", name, existed)) return;
  if (!existed) {
    Display_Message(MessageKind::kErrorNotice, "File not Found");
    return;
  }
  if (Display_Message(MessageKind::kYesNo, "Replace Current Data") != 'Y') return;

  const int code = ReadJobFile(name, session.customer, session.job, session.messages);
  if (code == kDosReadError) {
    Display_Message(MessageKind::kErrorNotice, "Error Reading the Data File");
    return;
  }
  if (code != 0) {
    Display_Message(MessageKind::kErrorNotice, "Error with Data File");
    return;
  }
  session.JobFileName = name;
  session.PlacementsLeftInLabelFile.reset();
  RetrieveDetails(session, name);
  // Without its label file the job leaves the placement file as it was; the
  // placements there are this job's only if they were made for its pieces.
  const std::string companion = CompanionLabelName(name);
  if (!FileExists(companion)) return;
  if (const int copy_code = SafeCopyFile(companion, kPlacementFileName, PlacementRecord::kSize)) {
    // The placement file is as it was; the job's own stay in its label file.
    session.PlacementsLeftInLabelFile =
        Session::LabelFilePlacements{ResolvePath(companion), session.job};
    Display_Message(MessageKind::kErrorNotice, kLayoutsNotRestoredNotice + DosErrorText(copy_code));
    return;
  }
  session.PlacementsLaidOutFor = session.job;
}

bool SaveJob(Session& session) {
  std::string base;
  std::string data_name;
  for (;;) {
    bool existed = false;
    if (!AskJobFile(9, 35, "", base, existed)) return false;
    data_name = SaveFileName(base);
    if (!data_name.empty()) break;
    Display_Message(MessageKind::kErrorNotice, "Illegal filename!");
  }
  if (FileExists(data_name) &&
      Display_Message(MessageKind::kYesNo, "File Exists.  Over write existing file?") != 'Y') {
    return false;
  }
  if (const int code = WriteJobWithItsLabels(data_name, session)) {
    ShowIOError(code);
    return false;
  }
  // Details that did not reach the disk leave the job unsaved.
  if (const int code = SaveJobDetails(data_name, session.details)) {
    ShowIOError(code);
    return false;
  }
  session.ClearChangeFlags();
  session.JobFileName = data_name;
  return true;
}

void EraseJob(Session& /*session*/) {
  std::string name = "*.usr";
  bool existed = false;
  if (!AskJobFile(10, 32, "usr", name, existed)) return;
  if (!existed) {
    Display_Message(MessageKind::kErrorNotice, "File not Found");
    return;
  }
  if (Display_Message(MessageKind::kYesNo, "Erase the Data File") != 'Y') return;
  if (const int code = RemoveFile(name)) {
    ShowIOError(code);
    return;
  }
  if (const int code = EraseJobDetails(name)) ShowIOError(code);
  const std::string companion = CompanionLabelName(name);
  if (!FileExists(companion)) return;
  if (const int code = RemoveFile(companion)) ShowIOError(code);
}

}  // namespace pw
