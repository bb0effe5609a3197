#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_terminal.h"

namespace pw::test {

// One step of a key script: typed text (one key per byte: "\r" Enter, "\x1b"
// Esc, "\b" Backspace, "\t" Tab) or one extended key by its scan code.
struct Key {
  Key(const char* typed) : text(typed) {}
  Key(std::string typed) : text(std::move(typed)) {}
  Key(std::uint8_t extended_scan) : scan(extended_scan) {}
  std::string text;
  int scan = -1;
};

// Queues the script's keys for the program to read.
inline void TypeKeys(HeadlessTerminal& terminal, const std::vector<Key>& script) {
  for (const Key& key : script) {
    if (key.scan >= 0) {
      terminal.PushExtended(static_cast<std::uint8_t>(key.scan));
    } else {
      terminal.PushKeys(key.text);
    }
  }
}

}  // namespace pw::test
