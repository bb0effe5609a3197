// libFuzzer target for the keyboard and mouse: any bytes become a stream of
// keys and clicks for the whole program on a headless terminal, from the
// introduction through the main menu into every screen, command and page,
// with a printer that takes everything. Each byte below 0xC0 is a key of the
// table; a byte from 0xC0 on is a click at the position of the next two.
//
// The program runs in a folder deep inside a scratch tree, with the pictures
// of the build; a write that would leave the tree (the file selector walks
// folders) fails as a read-only folder would. Checked on every run: the
// program ends only through Exit, the orderly halt or the end of the keys;
// nothing outside the tree is written or removed; the job in memory survives
// a save and a retrieve.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/clock.h"
#include "platform/headless_terminal.h"
#include "shell/program/program_run.h"
#include "support/fake_printer.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"

namespace {

using pw::KeyPress;

constexpr KeyPress kKeys[] = {
    {13, 0}, {27, 0}, {9, 0}, {8, 0}, {' ', 0}, {0, 72}, {0, 80}, {0, 75}, {0, 77}, {0, 73},
    {0, 81}, {0, 71}, {0, 79}, {0, 82}, {0, 83}, {0, 15}, {0, 59}, {0, 60}, {0, 61}, {0, 62},
    {0, 63}, {0, 64}, {0, 65}, {0, 66}, {0, 67}, {0, 68}, {0, 50}, {0, 45}, {0, 94}, {23, 0},
    {26, 0}, {'Y', 0}, {'N', 0}, {'y', 0}, {'n', 0}, {'0', 0}, {'1', 0}, {'2', 0}, {'4', 0},
    {'9', 0}, {'.', 0}, {'-', 0}, {'*', 0}, {'a', 0}, {'e', 0}, {'j', 0}, {'o', 0}, {'s', 0},
    {'x', 0}, {'p', 0}, {'c', 0}, {'l', 0}, {'h', 0}, {'r', 0}, {'f', 0}, {'g', 0}, {'u', 0},
    {'/', 0}, {'?', 0}, {'-', 74}, {'+', 78}, {0, 133}, {0, 134}, {0, 200}};

// Keys come as the user types them, one after the program waits for the
// last: a look for waiting keys sees none, so the program's discarding of
// keys typed ahead drops nothing. A loop that keeps looking sees the next
// key on its third look, as if the user had typed it meanwhile.
class TypingTerminal final : public pw::HeadlessTerminal {
 public:
  bool EventWaiting() override { return ++looks_ > 2 && HeadlessTerminal::EventWaiting(); }
  std::optional<pw::InputEvent> NextEvent(int timeout_ms) override {
    looks_ = 0;
    return HeadlessTerminal::NextEvent(timeout_ms);
  }

 private:
  int looks_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pw;
  fuzz::EnterEmptyScratchFolder(3);
  fuzz::WriteGuard guard(fuzz::OutsideWrite::kRefuse);
  TypingTerminal terminal;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b < 0xC0) {
      terminal.PushKey(kKeys[b % std::size(kKeys)]);
    } else {
      const int column = i + 1 < size ? data[i + 1] % 82 : 1;  // 0 and 81: off the screen
      const int row = i + 2 < size ? data[i + 2] % 27 : 1;
      terminal.PushClick((b & 1) != 0 ? MouseButton::kRight : MouseButton::kLeft, column, row);
      i += 2;
    }
  }
  SetImageDirectory(PANELWISE_BUILD_DIR);
  FakePrinter printer;
  const FixedClock clock(DateTime{});
  Session session;
  try {
    RunProgram(terminal, printer, clock, session);
  } catch (const ScriptExhausted&) {
  } catch (const ToolkitHalt&) {
  }
  fuzz::CheckSaveRetrieve(session);
  return 0;
}
