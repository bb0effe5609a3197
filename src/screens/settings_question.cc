#include "screens/settings_question.h"

#include <string>

#include "toolkit/display/io_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

std::string SettingsNotSavedText(std::string_view file_name) {
  return std::string(file_name) + " was not saved. The changes stay in memory.";
}

void AskToSaveSettings(std::string_view file_name, const std::function<int()>& save,
                       const std::function<void()>& reload) {
  Toolkit& tk = Tk();
  tk._Message = std::string(kSaveChangesQuestion);
  Display_Message(msg::kYesNo);
  if (tk.answer != 'Y') {
    reload();
    return;
  }
  const int error = save();
  if (error == 0) return;
  ShowIOError(error);
  tk._Message = SettingsNotSavedText(file_name);
  Display_Message(msg::kErrorNotice);
}

}  // namespace pw
