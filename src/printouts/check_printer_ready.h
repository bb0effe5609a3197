#pragma once

#include <functional>

#include "platform/printer.h"
#include "toolkit/display/message_sink.h"
#include "toolkit/display/printer_notice.h"

namespace pw {

// Asks the printer's status and, while it is not ready, whether to go on
// ("Printer Not Ready, Continue Printing? "): Y asks the printer again, N
// clears print_to_printer and stops asking. Returns true when the printer is
// still not ready, that is when printing is to be given up.
bool CheckPrinterReady(PrinterPort& printer, MessageSink& messages, bool& print_to_printer);

// The same for a printer whose status is `not_ready` (a print queue, a file).
bool CheckPrinterReady(const std::function<bool()>& not_ready, MessageSink& messages,
                       bool& print_to_printer);

}  // namespace pw
