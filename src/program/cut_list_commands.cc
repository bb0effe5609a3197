/*
 * Moves the session's job in from and out to a .csv file, each command running from the file
 * prompt to the closing notes. An import reads the whole list into a separate change first and
 * applies it to the job as the last step, so refused rows or a No leave the pieces alone. An
 * export builds the complete text before it writes, so a failed export does not touch an existing
 * file.
 */
#include "program/cut_list_commands.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cutlist/csv_text.h"
#include "cutlist/cut_list_export.h"
#include "cutlist/cut_list_import.h"
#include "platform/file_system.h"
#include "platform/safe_write.h"
#include "records/records.h"
#include "screens/cut_list_questions.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/text_page.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/ask_file_name.h"

namespace pw {
namespace {

// A cut list larger than this is no cut list.
constexpr std::size_t kLargestCutList = 4 << 20;

// The name starts as a pattern for the prompt. `name` and `existed` count only when this returns
// true, which means the prompt ended with Select.
bool AskCsvFile(int row, std::string& name, bool& existed) {
  name = "*.csv";
  existed = false;
  Ask_File_Name(8, row, 35, "File Name", "csv", true, true, false, false, existed, name);
  return Tk().current_command == cmd::kSelect;
}

// The library writes its texts in UTF-8; the screen shows the PC code page.
std::string ForScreen(const std::string& text) { return cutlist::ToCodePage(text).text; }

void ShowLines(const std::string& title, const std::vector<std::string>& texts,
               const std::string& last) {
  std::vector<std::string> lines;
  for (const std::string& t : texts) lines.push_back(ForScreen(t));
  // `last` is added without conversion, so it must already suit the screen; an empty one adds no
  // line.
  if (!last.empty()) lines.push_back(last);
  ShowTextPage(title, lines);
}

std::vector<std::string> Messages(const std::vector<cutlist::Problem>& problems) {
  std::vector<std::string> out;
  for (const cutlist::Problem& p : problems) out.push_back(p.Message());
  return out;
}

// The import with the user's answers; rows refused only for descriptions
// too long for a job are cut when the user agrees.
cutlist::CutListImport ReadList(std::string_view text, cutlist::CutListOptions options) {
  // The strict reading comes first. Only when it gives no change is the list read again with
  // cutting allowed, and if that succeeds, long descriptions were the only obstacle and the user
  // is asked. After a No, or when the second reading fails too, the first result is returned, so
  // its problems are the ones shown.
  cutlist::CutListImport imported = cutlist::ImportCutList(text, options);
  if (imported.change) return imported;
  options.cut_descriptions = true;
  cutlist::CutListImport cut = cutlist::ImportCutList(text, options);
  const std::string question = "Descriptions are too long. Cut them to " +
                               std::to_string(JobData::kDescriptionLength) + " characters";
  if (cut.change && Display_Message(MessageKind::kYesNo, question) == 'Y') return cut;
  return imported;
}

}  // namespace

void ImportCutListFile(Session& session) {
  std::string name;
  bool existed = false;
  if (!AskCsvFile(9, name, existed)) return;
  if (!existed) {
    Display_Message(MessageKind::kErrorNotice, "File not Found");
    return;
  }
  std::vector<std::uint8_t> bytes;
  // One byte more than the limit is asked for, so that a file of exactly 4194304 bytes passes the
  // check below and a longer one is noticed.
  if (const int code = ReadFileBytes(name, bytes, kLargestCutList + 1)) {
    ShowIOError(code);
    return;
  }
  if (bytes.size() > kLargestCutList) {
    Display_Message(MessageKind::kErrorNotice, "The file is too large for a cut list.");
    return;
  }
  // The text is only a view of `bytes`, which must stay as it is while the list is read.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  cutlist::CutListOptions options;
  const cutlist::CutListQuestions questions = cutlist::SurveyCutList(text);
  // An unreadable list skips the questions and goes on to ReadList with the default options.
  if (!questions.unreadable && !AskCutListQuestions(questions, session.job, options)) return;
  const cutlist::CutListImport imported = ReadList(text, options);
  if (!imported.change) {
    ShowLines("Cut List Not Read", Messages(imported.problems), "Nothing was changed.");
    return;
  }
  // Asked only once the list has been read, so a refused list never raises this question.
  if (session.PartSizesUnsaved() &&
      Display_Message(MessageKind::kYesNo, "Replace Current Part Sizes") != 'Y') {
    return;
  }

  cutlist::ApplyJobChange(*imported.change, session.job, &session.details);
  // No visit to a screen saw this change made, so none may clear it.
  session.PartSizesChangedElsewhere = true;
  if (!imported.notices.empty()) ShowLines("Cut List Notes", imported.notices, "");
}

void ExportCutListFile(Session& session) {
  std::string name;
  bool existed = false;
  if (!AskCsvFile(10, name, existed)) return;
  if (existed &&
      Display_Message(MessageKind::kYesNo, "File Exists.  Over write existing file?") != 'Y') {
    return;
  }

  std::string error;
  const auto exported = cutlist::ExportCutList(session.job, ',', error, &session.details);
  if (!exported) {
    ShowLines("Cut List Not Written", {error}, "");
    return;
  }
  const std::string& csv = exported->text;
  if (const int code = SafeWriteFile(
          name, std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()))) {
    ShowIOError(code);
    return;
  }
  // The warnings wait until the file is written; after a write error only the error is shown.
  if (!exported->warnings.empty()) ShowLines("Cut List Notes", exported->warnings, "");
}

}  // namespace pw
