/*
 * Passes the text that DosErrorText gives for a code straight to Display_Message.
 */
#include "toolkit/display/io_error.h"

#include "platform/dos_error.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

void ShowIOError(int code) {
  Display_Message(MessageKind::kErrorNotice, DosErrorText(code));
}

}  // namespace pw
