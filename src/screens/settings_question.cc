/*
 * Asks once whether to keep edited settings, then either undoes them or saves the files in the
 * order given.
 */
#include "screens/settings_question.h"

#include <string>

#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"

namespace pw {

std::string SettingsNotSavedText(std::string_view file_name) {
  return std::string(file_name) + " was not saved. The changes stay in memory.";
}

void AskToSaveSettings(std::string_view file_name, const std::function<int()>& save,
                       const std::function<void()>& reload) {
  AskToSaveSettings({{file_name, save}}, reload);
}

void AskToSaveSettings(std::initializer_list<SettingsFileSave> saves,
                       const std::function<void()>& reload) {
  if (Display_Message(MessageKind::kYesNo, kSaveChangesQuestion) != 'Y') {
    reload();
    return;
  }
  for (const SettingsFileSave& file : saves) {
    const int error = file.save();
    if (error == 0) continue;
    ShowIOError(error);
    Display_Message(MessageKind::kErrorNotice, SettingsNotSavedText(file.file_name));
    // Files saved before this one stay saved, and reload is not called, so the edited values
    // remain in memory for a later save.
    return;
  }
}

}  // namespace pw
