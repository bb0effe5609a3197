#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"
#include "support/key_script.h"
#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"

namespace pw::screens_test {

// Keeps the screen also each time the program holds a timed notice, so that
// a test sees the notices, questions and forms that are gone again when the
// screen returns.
class ScreenTerminal : public test::SnapshotTerminal {
 public:
  ScreenTerminal() : SnapshotTerminal(Notices::kKept) {}
  // The keys typed ahead stay hidden from "is a key waiting?", so that a
  // screen that discards waiting keys keeps the rest of the script.
  bool EventWaiting() override { return !hide_typeahead && SnapshotTerminal::EventWaiting(); }
  bool hide_typeahead = false;
};

using test::Key;

inline constexpr std::uint8_t kF10 = 68;
using pc_key::kDown, pc_key::kUp;

// Each test runs in an empty folder of its own (the settings files are
// written there) and loads the pictures the build compiled.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&terminal);
    Reset_Print_Settings();
    Entry().Automatic_Menus = false;
    const char* build = std::getenv("PANELWISE_BUILD_DIR");
    SetImageDirectory(build ? build : ".");
  }
  void TearDown() override { SetImageDirectory(""); }

  void Type(const std::vector<Key>& script) { test::TypeKeys(terminal, script); }

  // Characters of count screen cells from (row, column) of the screen as it
  // was when the program last waited for a key.
  std::string Shown(int row, int column, int count) const {
    if (terminal.screens.empty()) return {};
    const std::string& screen = terminal.screens.back();
    std::size_t at = 0;
    for (int r = 1; r < row; ++r) at = screen.find('\n', at) + 1;
    const std::string line = screen.substr(at, screen.find('\n', at) - at) + std::string(80, ' ');
    return line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
  }

  // Line `row` of the screen at the n-th wait for input.
  std::string LineAt(std::size_t wait, int row) const {
    const std::string& screen = terminal.screens.at(wait);
    std::size_t at = 0;
    for (int r = 1; r < row; ++r) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  }

  test::TempFolder folder;
  ScreenTerminal terminal;
};

}  // namespace pw::screens_test
