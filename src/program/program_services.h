#pragma once

#include "engine/layout_ports.h"
#include "platform/clock.h"
#include "platform/print_queue.h"
#include "platform/printer.h"
#include "printouts/label_printing.h"
#include "toolkit/display/message_sink.h"

namespace pw {

// What the menu's commands print to and show on, made once at start-up:
// the real program passes LPT1, the message box and the screen; tests pass
// fakes.
struct ProgramServices {
  PrinterPort& printer;
  MessageSink& messages;
  LayoutInteraction& interaction;
  LabelScreen& label_screen;
  const Clock& clock;
  // The print spooler's queues for PDF printouts; none given: the system's own.
  PrintQueues* queues = nullptr;
};

}  // namespace pw
