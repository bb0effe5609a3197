#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pw {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// The text screen as the PC kept it: 80 x 25 cells of (character, attribute),
// row by row, 4000 bytes. Characters are code page 437 bytes.
using ScreenBytes = std::array<std::uint8_t, kScreenRows * kScreenColumns * 2>;

enum class CursorShape { kHidden, kUnderline, kBlock };

// One keystroke as the PC keyboard delivered it: an ASCII character, or
// character 0 with the scan code of an extended key (F1 = 59, Up = 72, ...).
struct KeyPress {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

enum class MouseButton { kLeft, kRight };

// A mouse button release at a 1-based cell.
struct MouseRelease {
  MouseButton button = MouseButton::kLeft;
  int column = 1;
  int row = 1;
  friend bool operator==(const MouseRelease&, const MouseRelease&) = default;
};

struct InputEvent {
  enum class Kind { kKey, kMouse } kind = Kind::kKey;
  KeyPress key;
  MouseRelease mouse;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// What the toolkit needs of the display, keyboard, mouse, speaker and timer.
// The real one talks to a terminal; the headless one serves tests.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the cell buffer and places the cursor (1-based row and column).
  virtual void Present(const ScreenBytes& screen) = 0;
  virtual void SetCursor(int row, int column, CursorShape shape) = 0;

  // Next key or click; waits at most timeout_ms (negative: forever).
  virtual std::optional<InputEvent> NextEvent(int timeout_ms) = 0;
  // True when a key or click is waiting.
  virtual bool EventWaiting() = 0;

  virtual bool HasMouse() const = 0;
  virtual bool HasColour() const = 0;

  virtual void Tone(int frequency_hz, int duration_ms) = 0;
  virtual void Wait(int milliseconds) = 0;
};

}  // namespace pw
