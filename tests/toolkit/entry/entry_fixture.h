/*
 * Gives entry tests a fresh terminal and toolkit, a way to queue keys, and readers that take
 * results straight from video memory and the shared state. Keys are queued with Type before the
 * editor is called, since the editor reads them as it runs. A test may call SetUp again to start
 * over between cases.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/snapshot_terminal.h"
#include "platform/pc_keys.h"
#include "support/key_script.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw::entry_test {

using test::Key;

constexpr std::uint8_t kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF9 = 67,
                       kF10 = 68;
using pc_key::kAltM, pc_key::kCtrlLeft, pc_key::kCtrlRight, pc_key::kDelete, pc_key::kDown,
    pc_key::kEnd, pc_key::kHome, pc_key::kInsert, pc_key::kLeft, pc_key::kRight, pc_key::kUp;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The terminal is replaced in place, so its address stays the same, and only then is the
    // toolkit reset onto it.
    terminal = test::SnapshotTerminal(test::SnapshotTerminal::Notices::kKept);
    ResetToolkit(&terminal);
  }

  void Type(const std::vector<Key>& script) { test::TypeKeys(terminal, script); }

  // Characters of count screen cells from (row, column).
  static std::string Cells(int row, int column, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      // Row 5, column 10 gives (4 * 80 + 9) * 2 = 658 for the character; Attribute reads the byte
      // after it, 659.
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

  // Keeps the timed notices too: each one is gone when its editor returns.
  test::SnapshotTerminal terminal{test::SnapshotTerminal::Notices::kKept};
};

inline std::string Codes(int code, int count) {
  // The cast lets codes above 127 be passed as plain ints and still match the single bytes that
  // Cells returns.
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

}  // namespace pw::entry_test
