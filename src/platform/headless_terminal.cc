/*
 * Plays a queue of scripted events to the program and records what it shows, sounds and waits for.
 * The Push functions append to script_, NextEvent takes from its front and EventWaiting only
 * looks. Those two share the idle_polls_ count, which goes up while the script is empty and
 * returns to zero when NextEvent delivers an event. The screen given to Present is what CharAt,
 * AttrAt, Line and Text read back.
 */
#include "platform/headless_terminal.h"

namespace pw {

namespace {

std::size_t CellOffset(int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) {
    throw std::out_of_range("headless terminal: cell outside the 80 x 25 screen");
  }
  // A cell is two bytes, character then attribute, stored row by row: row 2, column 1 starts at (1
  // * 80 + 0) * 2 = 160, and its attribute is at 161.
  return static_cast<std::size_t>(((row - 1) * kScreenColumns + (column - 1)) * 2);
}

}  // namespace

HeadlessTerminal::HeadlessTerminal(bool has_mouse, bool has_colour)
    : has_mouse_(has_mouse), has_colour_(has_colour) {}

void HeadlessTerminal::PushKey(KeyPress key) {
  InputEvent event;
  event.kind = InputEvent::Kind::kKey;
  event.key = key;
  script_.push_back(event);
}

void HeadlessTerminal::PushKeys(std::string_view text) {
  // The cast keeps code page bytes above 127 as they are where char is signed.
  for (char c : text) PushKey({static_cast<std::uint8_t>(c), 0});
}

void HeadlessTerminal::PushExtended(std::uint8_t scan) { PushKey({0, scan}); }

void HeadlessTerminal::PushClick(MouseButton button, int column, int row) {
  InputEvent event;
  event.kind = InputEvent::Kind::kMouse;
  event.mouse = {button, column, row};
  script_.push_back(event);
}

std::uint8_t HeadlessTerminal::CharAt(int row, int column) const {
  return screen_[CellOffset(row, column)];
}

std::uint8_t HeadlessTerminal::AttrAt(int row, int column) const {
  return screen_[CellOffset(row, column) + 1];
}

std::string HeadlessTerminal::Line(int row) const {
  std::string line;
  line.reserve(kScreenColumns);
  for (int column = 1; column <= kScreenColumns; ++column) {
    std::uint8_t c = CharAt(row, column);
    line.push_back(c == 0 ? ' ' : static_cast<char>(c));
  }
  return line;
}

std::string HeadlessTerminal::Text() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string line = Line(row);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased
    // and only the newline remains.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

void HeadlessTerminal::Present(const ScreenBytes& screen) {
  screen_ = screen;
  ++present_count_;
}

void HeadlessTerminal::SetCursor(int row, int column, CursorShape shape) {
  cursor_row_ = row;
  cursor_column_ = column;
  cursor_shape_ = shape;
}

void HeadlessTerminal::CountIdlePoll() {
  // Counts before comparing: 10000 empty polls in a row pass and the next one throws.
  if (++idle_polls_ > kMaxIdlePolls) throw ScriptExhausted();
}

std::optional<InputEvent> HeadlessTerminal::NextEvent(int timeout_ms) {
  if (script_.empty()) {
    if (timeout_ms < 0) throw ScriptExhausted();
    CountIdlePoll();
    return std::nullopt;
  }
  idle_polls_ = 0;
  InputEvent event = script_.front();
  script_.pop_front();
  return event;
}

bool HeadlessTerminal::EventWaiting() {
  if (script_.empty()) {
    CountIdlePoll();
    return false;
  }
  return true;
}

void HeadlessTerminal::Tone(int frequency_hz, int duration_ms) {
  tones_.push_back({frequency_hz, duration_ms});
}

void HeadlessTerminal::Wait(int milliseconds) { waits_.push_back(milliseconds); }

}  // namespace pw
