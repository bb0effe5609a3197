/*
 * Creates the objects a run needs, starts the program up and stays in the main menu loop until
 * that returns.
 */
#include "program/program_run.h"

#include "program/menu_actions.h"
#include "program/program_startup.h"
#include "program/screen_ports.h"
#include "toolkit/display/toolkit_messages.h"
#include "toolkit/entry/toolkit_start.h"

namespace pw {

void RunProgram(Terminal& terminal, PrinterPort& printer, const Clock& clock, Session& session) {
  // Comes first because StartProgram already draws and waits for a key.
  Toolkit_Session toolkit(terminal, &printer);
  ToolkitMessages messages;
  StartProgram(session, messages);

  ScreenLayoutInteraction interaction;
  ScreenLabelProgress label_progress;
  SpoolerQueues queues;
  // Holds references to the locals above, which must outlive the menu loop.
  ProgramServices services{printer, messages, interaction, label_progress, clock, &queues};
  RunMainMenuLoop(session, BuildMenuDispatch(services));
}

}  // namespace pw
