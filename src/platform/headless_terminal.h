#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace pw {

// Thrown when the program under test waits for input that the script no
// longer holds, so a test fails at once instead of hanging.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("headless terminal: no scripted input left") {}
};

// A Terminal for tests: keys and clicks are scripted beforehand, the screen,
// cursor, tones and waits are recorded. Nothing sleeps.
//
// When the script is empty, NextEvent with a timeout returns nothing, and
// EventWaiting returns false; but a wait forever (NextEvent(-1)), or more
// than kMaxIdlePolls empty polls in a row (a busy loop on EventWaiting or a
// timed NextEvent), throws ScriptExhausted.
class HeadlessTerminal : public Terminal {
 public:
  static constexpr int kMaxIdlePolls = 10000;

  struct ToneRequest {
    int frequency_hz = 0;
    int duration_ms = 0;
    friend bool operator==(const ToneRequest&, const ToneRequest&) = default;
  };

  explicit HeadlessTerminal(bool has_mouse = true, bool has_colour = true);

  // Script. Characters are code page 437 bytes; PushKeys sends one key per
  // byte with scan code 0 (use PushKey for keys whose scan code matters,
  // such as the grey minus: PushKey({'-', 74})).
  void PushKey(KeyPress key);
  void PushKeys(std::string_view text);
  void PushExtended(std::uint8_t scan);
  void PushClick(MouseButton button, int column, int row);
  std::size_t PendingEvents() const { return script_.size(); }

  // What the program last presented. Rows and columns are 1-based.
  const ScreenBytes& Screen() const { return screen_; }
  std::uint8_t CharAt(int row, int column) const;
  std::uint8_t AttrAt(int row, int column) const;
  // The 80 characters of a row as code page 437 bytes, byte 0 shown as a blank.
  std::string Line(int row) const;
  // All 25 rows as by Line, trailing blanks removed, each ending in '\n'.
  std::string Text() const;
  int PresentCount() const { return present_count_; }

  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  CursorShape Cursor() const { return cursor_shape_; }

  const std::vector<ToneRequest>& Tones() const { return tones_; }
  const std::vector<int>& Waits() const { return waits_; }

  // Terminal.
  void Present(const ScreenBytes& screen) override;
  void SetCursor(int row, int column, CursorShape shape) override;
  std::optional<InputEvent> NextEvent(int timeout_ms) override;
  bool EventWaiting() override;
  bool HasMouse() const override { return has_mouse_; }
  bool HasColour() const override { return has_colour_; }
  void Tone(int frequency_hz, int duration_ms) override;
  void Wait(int milliseconds) override;

 private:
  void CountIdlePoll();

  bool has_mouse_;
  bool has_colour_;
  std::deque<InputEvent> script_;
  int idle_polls_ = 0;
  ScreenBytes screen_{};
  int present_count_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  CursorShape cursor_shape_ = CursorShape::kUnderline;
  std::vector<ToneRequest> tones_;
  std::vector<int> waits_;
};

}  // namespace pw
