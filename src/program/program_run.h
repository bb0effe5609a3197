#pragma once

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/terminal.h"
#include "records/program_state.h"

namespace pw {

// The whole program on a terminal: the toolkit's start-up, the program's
// start-up, the main menu until the user leaves through Exit, and the
// toolkit's exit. Printouts go to printer. The session is the caller's so
// that tests can look at it afterwards.
void RunProgram(Terminal& terminal, PrinterPort& printer, const Clock& clock, Session& session);

}  // namespace pw
