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
#include "program/program_run.h"
#include "support/fake_printer.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pw;
  fuzz::EnterEmptyScratchFolder(3);
  fuzz::WriteGuard guard(fuzz::OutsideWrite::kRefuse);
  fuzz::TypingTerminal terminal;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b < 0xC0) {
      terminal.PushKey(fuzz::KeyFromByte(b));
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
