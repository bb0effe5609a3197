#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.h"

namespace pw::test {

// Keeps the screen each time the program waits for input and, when asked,
// each time it holds a timed notice, so a test can see the lists, questions
// and notices that are gone again when a call returns.
class SnapshotTerminal : public HeadlessTerminal {
 public:
  enum class Notices { kNotKept, kKept };
  explicit SnapshotTerminal(Notices keep = Notices::kNotKept) : keep_notices_(keep) {}
  SnapshotTerminal(bool has_mouse, bool has_colour, Notices keep = Notices::kNotKept)
      : HeadlessTerminal(has_mouse, has_colour), keep_notices_(keep) {}

  std::optional<InputEvent> NextEvent(int timeout_ms) override {
    at_input_.push_back(Screen());
    screens.push_back(Text());
    shapes_at_input.push_back(Cursor());
    return HeadlessTerminal::NextEvent(timeout_ms);
  }
  void Wait(int milliseconds) override {
    if (keep_notices_ == Notices::kKept) {
      screens.push_back(Text());
      std::string whole;  // every row 80 wide, so a test can pick a cell
      for (int row = 1; row <= kScreenRows; ++row) whole += Line(row) + '\n';
      notices.push_back(whole);
    }
    HeadlessTerminal::Wait(milliseconds);
  }
  void Present(const ScreenBytes& screen) override {
    presented_.push_back(screen);
    HeadlessTerminal::Present(screen);
  }

  // Whether any screen kept shows the text.
  bool Showed(std::string_view text) const { return AnyHas(screens, text); }
  // Whether a timed notice showed the text (with notices kept).
  bool Noticed(std::string_view text) const { return AnyHas(notices, text); }

  // The screen at the n-th wait for input (0-based).
  std::size_t InputWaits() const { return at_input_.size(); }
  const ScreenBytes& ScreenAtWait(std::size_t n) const { return at_input_.at(n); }
  std::string LineAtWait(std::size_t n, int row) const {
    std::string line;
    for (int c = 0; c < kScreenColumns; ++c) {
      std::uint8_t ch =
          at_input_.at(n)[static_cast<std::size_t>(((row - 1) * kScreenColumns + c) * 2)];
      line.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    return line;
  }
  std::uint8_t AttrAtWait(std::size_t n, int row, int column) const {
    return at_input_.at(
        n)[static_cast<std::size_t>(((row - 1) * kScreenColumns + column - 1) * 2 + 1)];
  }
  // Every screen presented, in order.
  const std::vector<ScreenBytes>& Presented() const { return presented_; }

  std::vector<std::string> screens;  // as text, at input waits (and notices), in order
  std::vector<std::string> notices;  // at timed notices, rows of 80 and '\n'

  std::vector<CursorShape> shapes_at_input;

 private:
  static bool AnyHas(const std::vector<std::string>& kept, std::string_view text) {
    for (const auto& screen : kept) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }

  Notices keep_notices_;
  std::vector<ScreenBytes> at_input_;
  std::vector<ScreenBytes> presented_;
};

}  // namespace pw::test
