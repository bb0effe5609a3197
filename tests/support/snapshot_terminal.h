#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.h"

namespace pw::test {

// Keeps the screen each time the program waits for input, so a test can see
// the lists, questions and notices that are gone again when a call returns.
class SnapshotTerminal : public HeadlessTerminal {
 public:
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    screens.push_back(Text());
    return HeadlessTerminal::NextEvent(timeout_ms);
  }
  bool Showed(std::string_view text) const {
    for (const auto& screen : screens) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> screens;
};

}  // namespace pw::test
