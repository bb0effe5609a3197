/*
 * Opens the terminal, sets up the toolkit and a fresh session, and runs the main menu until it
 * ends. main owns the terminal and Run borrows it, so it is released after the session is gone.
 * The exit status is 1 when the terminal cannot be opened or an exception caught here cuts the
 * menu short.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "platform/tty_terminal.h"
#include "shell/program/menu_loop.h"
#include "shell/program_state.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/key_legend.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"

namespace {

// Items that run nothing yet stay empty.
pw::MenuDispatch MenuActions() { return {}; }

int Run(pw::Terminal& terminal) {
  pw::ResetToolkit(&terminal);
  pw::SetImageDirectory(pw::FindImageDirectory());
  pw::MouseStartup();
  pw::BuildKeyLegends(std::bitset<5>{}.set(2).set(3).set(4));

  pw::Session session;
  session.LabelFirstSheet = 1;
  session.LabelLastSheet = 1;
  session.ClearJob();
  session.MenuChoice = 1;
  pw::ShowMouseCursor();
  pw::RunMainMenuLoop(session, MenuActions());
  return 0;
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<pw::TtyTerminal> terminal = pw::TtyTerminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "panelwise: %s\n", error.c_str());
    return 1;
  }
  int status = 0;
  // Catching here lets the terminal reset below run after a halt or closed input too.
  try {
    status = Run(*terminal);
  } catch (const pw::ToolkitHalt&) {
    status = 1;
  } catch (const pw::InputClosed&) {
    status = 1;
  }
  terminal.reset();  // puts the terminal back as it was
  return status;
}
