#pragma once

#include <optional>

#include "support/snapshot_terminal.h"
#include "toolkit/entry/open_edits.h"

namespace pw::test {

// Hangs up at the first wait for a key the script no longer holds: the
// open edits finish, then the program is cut short as its end does.
class HangingUpTerminal : public SnapshotTerminal {
 public:
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    if (PendingEvents() == 0) {
      FinishOpenEditsAsEntered();
      throw ScriptExhausted();
    }
    return SnapshotTerminal::NextEvent(timeout_ms);
  }
};

}  // namespace pw::test
