#include <cstdio>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/printer_lpt1.h"
#include "platform/termination_signals.h"
#include "platform/tty_terminal.h"
#include "program/emergency_save.h"
#include "program/program_run.h"
#include "records/program_state.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/toolkit_state.h"

int main() {
  pw::TreatFileSizeLimitAsWriteError();
  std::string error;
  std::unique_ptr<pw::TtyTerminal> terminal = pw::TtyTerminal::Open(&error);
  if (!terminal) {
    std::fprintf(stderr, "panelwise: %s\n", error.c_str());
    return 1;
  }
  pw::SetImageDirectory(pw::FindImageDirectory());
  pw::Lpt1Printer printer;  // the file or device LPT1 in the current folder
  pw::SystemClock clock;
  auto session = std::make_unique<pw::Session>();
  pw::SaveJobOnTermination(*terminal, *session);
  int status = 0;
  std::string halt;
  try {
    pw::RunProgram(*terminal, printer, clock, *session);
  } catch (const pw::ToolkitHalt& stop) {
    halt = stop.what();
    status = 1;
  } catch (const pw::InputClosed&) {
    halt = "the terminal closed";
    status = 1;
  }
  terminal.reset();  // puts the terminal back as it was
  // Said once the screen is the user's again, so the reason stays readable.
  if (!halt.empty()) std::fprintf(stderr, "panelwise: %s\n", halt.c_str());
  return status;
}
