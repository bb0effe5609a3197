#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/snapshot_terminal.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw::testing {

// A fresh toolkit on a headless terminal for every test.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&term);
    MouseStartup();
  }

  // len characters of a row from a column, as shown.
  std::string TextAt(int row, int column, int len) const {
    return term.Line(row).substr(column - 1, len);
  }

  test::SnapshotTerminal term;
};

}  // namespace pw::testing
