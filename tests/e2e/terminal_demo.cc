// A small program on the real terminal layer for the end-to-end tests: it
// draws a frame and shows every decoded key as "key character/scan" and
// every click as "click left|right column,row".
//   Ctrl-F10  ends normally
//   Ctrl-X    ends through exit(3), as the toolkit's halts do
//   !         aborts, as a crash does
// On SIGTERM/SIGHUP/SIGINT it writes "emergency.txt" (signal number) in the
// current folder before it ends.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/pc_keys.h"
#include "platform/tty_terminal.h"

namespace {

using pw::ScreenBytes;

void Put(ScreenBytes& screen, int row, int column, const std::string& text,
         std::uint8_t attribute) {
  for (char c : text) {
    if (column > pw::kScreenColumns) return;
    std::size_t at = static_cast<std::size_t>(((row - 1) * pw::kScreenColumns + column - 1) * 2);
    screen[at] = static_cast<std::uint8_t>(c);
    screen[at + 1] = attribute;
    ++column;
  }
}

void DrawFrame(ScreenBytes& screen) {
  constexpr std::uint8_t kFrame = 0x1F;
  for (int row = 1; row <= pw::kScreenRows; ++row) {
    Put(screen, row, 1, std::string(80, ' '), kFrame);
  }
  std::string middle = "\xBA" + std::string(78, ' ') + "\xBA";
  for (int row = 2; row < pw::kScreenRows; ++row) Put(screen, row, 1, middle, kFrame);
  Put(screen, 1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", kFrame);
  Put(screen, 25, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", kFrame);
  Put(screen, 1, 30, " Terminal demo ", kFrame);
  Put(screen, 6, 3, "Glyphs: \xB3\xC4\xDB\xB0\x01\x7F", kFrame);
  Put(screen, 7, 3, "Colour", 0x4E);
  Put(screen, 23, 3, "Ctrl-F10 quit  Ctrl-X exit(3)  ! abort", kFrame);
}

std::string Describe(const pw::InputEvent& event) {
  if (event.kind == pw::InputEvent::Kind::kMouse) {
    const char* button = event.mouse.button == pw::MouseButton::kLeft ? "left " : "right ";
    return std::string("click ") + button + std::to_string(event.mouse.column) + "," +
           std::to_string(event.mouse.row);
  }
  return "key " + std::to_string(event.key.character) + "/" + std::to_string(event.key.scan);
}

void SaveEmergency(int signal_number) {
  if (std::FILE* file = std::fopen("emergency.txt", "w")) {
    std::fprintf(file, "signal %d\n", signal_number);
    std::fclose(file);
  }
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<pw::TtyTerminal> terminal = pw::TtyTerminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "terminal demo: %s\n", error.c_str());
    return 1;
  }
  terminal->OnTermination(SaveEmergency);
  ScreenBytes screen{};
  DrawFrame(screen);
  int events = 0;
  std::string last = "none";
  for (;;) {
    Put(screen, 3, 3, "Events: " + std::to_string(events) + "   ", 0x1F);
    Put(screen, 4, 3, "Last: " + last + std::string(30, ' '), 0x1F);
    terminal->Present(screen);
    terminal->SetCursor(4, 9 + static_cast<int>(last.size()), pw::CursorShape::kBlock);
    std::optional<pw::InputEvent> event = terminal->NextEvent(-1);
    if (!event) continue;
    ++events;
    last = Describe(*event);
    if (event->kind != pw::InputEvent::Kind::kKey) continue;
    if (event->key == pw::KeyPress{0, pw::pc_key::kCtrlF1 + 9}) break;
    if (event->key.character == 24) std::exit(3);
    if (event->key.character == '!') std::abort();
  }
  return 0;
}
