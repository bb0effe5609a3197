#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.h"
#include "platform/pc_keys.h"
#include "support/key_script.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw::entry_test {

// Remembers the screen each time a timed notice holds it, so a test can tell
// which notices were shown although each one is gone when it returns.
class NoticeTerminal : public HeadlessTerminal {
 public:
  void Wait(int milliseconds) override {
    std::string screen;
    for (int row = 1; row <= 25; ++row) screen += Line(row) + '\n';
    notices.push_back(screen);
    HeadlessTerminal::Wait(milliseconds);
  }
  // The cursor shape each time input was waited for.
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    shapes_at_input.push_back(Cursor());
    return HeadlessTerminal::NextEvent(timeout_ms);
  }
  bool Noticed(std::string_view text) const {
    for (const auto& screen : notices) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> notices;
  std::vector<CursorShape> shapes_at_input;
};

using test::Key;

constexpr std::uint8_t kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF9 = 67,
                       kF10 = 68;
using pc_key::kAltM, pc_key::kCtrlLeft, pc_key::kCtrlRight, pc_key::kDelete, pc_key::kDown,
    pc_key::kEnd, pc_key::kHome, pc_key::kInsert, pc_key::kLeft, pc_key::kRight, pc_key::kUp;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal = NoticeTerminal();
    ResetToolkit(&terminal);
  }

  void Type(const std::vector<Key>& script) { test::TypeKeys(terminal, script); }

  // Characters of count screen cells from (row, column).
  static std::string Cells(int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += static_cast<char>(Tk().video[((row - 1) * 80 + column - 1 + i) * 2]);
    }
    return text;
  }
  static std::uint8_t Attribute(int row, int column) {
    return Tk().video[((row - 1) * 80 + column - 1) * 2 + 1];
  }
  static int Command() { return Tk().current_command; }

  // A field on row 5 from column 10, edited (Field_Mode 0).
  static void PlaceField(const std::string& mask) {
    Entry().Field_Context.Mask = mask;
    Entry().Field_Context.Row = 5;
    Entry().Field_Context.Col = 10;
    Entry().Field_Context.Show_Color = 0x1F;
    Entry().Field_Context.Edit_Color = 0x70;
    Entry().Field_Context.Alt_Color = 0x08;
    Tk().Field_Mode = 0;
  }

  NoticeTerminal terminal;
};

inline std::string Codes(int code, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

}  // namespace pw::entry_test
