/*
 * Passes messages on to the toolkit's message box, first copying the stored answer keys into the
 * shared toolkit state for the choice kinds.
 */
#include "toolkit/display/toolkit_messages.h"

#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

char ToolkitMessages::Display_Message(MessageKind kind, std::string_view text) {
  if (kind == MessageKind::kChoice || kind == MessageKind::kChoiceEsc) {
    Tk().answer_keys = answer_keys_;
  }
  // The qualifier selects the free function; without it this method would call itself.
  return pw::Display_Message(kind, text);
}

}  // namespace pw
