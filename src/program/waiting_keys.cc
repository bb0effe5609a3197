/*
 * Forgets the mouse event the toolkit holds, then empties the terminal's queue, if there is a
 * terminal.
 */
#include "program/waiting_keys.h"

#include "toolkit/display/toolkit_state.h"

namespace pw {

void DiscardWaitingKeys() {
  Toolkit& tk = Tk();
  tk.pending_mouse_event.reset();
  if (tk.terminal == nullptr) return;
  while (tk.terminal->EventWaiting()) {
    if (!tk.terminal->NextEvent(0)) break;
  }
}

}  // namespace pw
