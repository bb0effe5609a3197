#include "toolkit/display/toolkit_messages.h"

#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

char ToolkitMessages::Display_Message(MessageKind kind, std::string_view text) {
  Toolkit& tk = Tk();
  int number = static_cast<int>(kind);
  tk._Message = std::string(text);
  if (number >= msg::kChoice) tk.answer_keys = answer_keys_;
  pw::Display_Message(number);
  return number <= msg::kTimedNotice ? 0 : tk.answer;
}

}  // namespace pw
