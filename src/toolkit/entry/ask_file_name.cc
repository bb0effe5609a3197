/*
 * Asks for a file name until one passes the requested checks or the user leaves. Ask_File_Name
 * takes a line from Ask_Line, sends wildcards and folders on to Select_File, and gives a plain
 * name its default extension; CheckName then tries the result on the file system. A refused name
 * goes back into the box for editing. The caller's name is written only on success, and
 * tk.current_command tells the caller how it ended.
 */
#include "toolkit/entry/ask_file_name.h"

#include <cstdint>
#include <vector>

#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/ask_file_line.h"
#include "toolkit/entry/file_select.h"
#include "toolkit/entry/file_select_path.h"

namespace pw {
namespace {

// Only the result code matters here; the buffer is thrown away.
int OpenForReadingCode(std::string_view name) {
  std::vector<std::uint8_t> nothing;
  return ReadFileBytes(name, nothing, 0);
}

bool WantsList(const std::string& work) {
  // The empty test has to come first, because back() must not be called on an empty string.
  return work.empty() || work.find_first_of("?*") != std::string::npos || work.back() == ':' ||
         work.back() == '/' || FolderExists(work);
}

void ShowError(const std::string& text) {
  Display_Message(MessageKind::kErrorNotice, text);
}

// The check of a usable name: whether it is there, and whether it can be
// used at all (false after the reason was shown).
bool CheckName(const std::string& work, bool& existed) {
  existed = false;
  const int open_code = OpenForReadingCode(work);
  if (open_code == 0) {
    existed = true;
    return true;
  }
  // Only "file not found" leads on to the create test; with another code the reason is shown and
  // the name refused.
  if (open_code != kDosFileNotFound) {
    ShowIOError(open_code);
    return false;
  }
  // A name that is not there yet must still be one that can be created.
  const int create_code = ProbeCreateFile(work);
  if (create_code == 0) return true;
  if (create_code == kDosFileNotFound) {
    ShowError("Illegal filename!");
  } else {
    ShowIOError(create_code);
  }
  return false;
}

}  // namespace

// Existing means readable here: a file that cannot be opened gives false.
bool File_Exists(std::string_view name) { return !name.empty() && OpenForReadingCode(name) == 0; }

void Ask_File_Name(int width, int row, int column, const std::string& title,
                   const std::string& default_extension, bool restore, bool check_file,
                   bool must_exist, bool confirm_overwrite, bool& existed, std::string& name) {
  Toolkit& tk = Tk();
  const ScreenBytes saved = SaveScreen();
  // Put in upper case like work below, so that the overwrite test compares both in the same form.
  const std::string passed_in = Upper_Case_Text(name);
  std::string work = passed_in;
  const int cursor_row = tk.cursor_row;
  const int cursor_column = tk.cursor_column;

  for (bool done = false; !done;) {
    bool ok = false;
    // Each round starts from the caller's cursor and screen, so a box placed by the cursor (row 0)
    // does not wander after a refused name.
    SetCursorPosition(cursor_row, cursor_column);
    RestoreScreen(saved);
    Ask_Line(76, width, row, column, title, false, false, 1, work);
    // Esc or a hot command ends the loop with name unchanged and that command still current.
    if (tk.current_command != cmd::kSelect) break;

    if (WantsList(work)) {
      std::string path = work;
      std::string chosen;
      bool error = false;
      Select_File(true, path, chosen, error);
      // After an error or Esc in the list, work keeps what was typed. After a command other than
      // select, the choice goes into work but ok stays false, so it is offered for editing.
      if (!error && tk.current_command != cmd::kExit) {
        work = path + chosen;
        ok = tk.current_command == cmd::kSelect;
      }
    } else {
      // With the default TXT, "REPORT" becomes "REPORT.TXT", while "REPORT." already has a dot and
      // stays as it is.
      if (Last_Name(work).find('.') == std::string_view::npos && !default_extension.empty()) {
        work += "." + default_extension;
      }
      ok = true;
    }
    work = Upper_Case_Text(work);
    if (!ok) continue;

    // Without check_file, existed keeps the value the caller gave it.
    if (check_file) {
      if (!CheckName(work, existed)) continue;
      if (existed) {
        // Keeping the name that was passed in brings no question; only a different existing file
        // does.
        if (confirm_overwrite && work != passed_in) {
          if (Display_Message(MessageKind::kYesNo, "Overwrite " + work) != 'Y') continue;
        }
      } else if (must_exist) {
        ShowIOError(kDosFileNotFound);
        continue;
      }
    }
    done = true;
    name = work;
    // Set again here, since the checks may have shown a question after the line was accepted.
    tk.current_command = cmd::kSelect;
  }

  if (restore) RestoreScreen(saved);
}

}  // namespace pw
