#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw::testing {

// A headless terminal that also keeps the screen as it stood each time the
// program asked for input, so that a box can be checked while it waits.
class WaitingTerminal : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    screens_.push_back(Screen());
    return HeadlessTerminal::NextEvent(timeout_ms);
  }
  // The screen at the n-th wait for input (0-based).
  const ScreenBytes& ScreenAtWait(std::size_t n) const { return screens_.at(n); }
  std::string LineAtWait(std::size_t n, int row) const {
    std::string line;
    for (int c = 0; c < kScreenColumns; ++c) {
      std::uint8_t ch = screens_.at(n)[((row - 1) * kScreenColumns + c) * 2];
      line.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    return line;
  }
  std::uint8_t AttrAtWait(std::size_t n, int row, int column) const {
    return screens_.at(n)[((row - 1) * kScreenColumns + column - 1) * 2 + 1];
  }
  std::size_t InputWaits() const { return screens_.size(); }

  void Present(const ScreenBytes& screen) override {
    presented_.push_back(screen);
    HeadlessTerminal::Present(screen);
  }
  // Every screen presented, in order.
  const std::vector<ScreenBytes>& Presented() const { return presented_; }

 private:
  std::vector<ScreenBytes> screens_;
  std::vector<ScreenBytes> presented_;
};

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

  WaitingTerminal term;
};

}  // namespace pw::testing
