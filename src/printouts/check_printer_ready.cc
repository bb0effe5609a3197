/*
 * Both overloads share one loop, which asks for the status again after each Y.
 */
#include "printouts/check_printer_ready.h"

namespace pw {

bool CheckPrinterReady(PrinterPort& printer, MessageSink& messages, bool& print_to_printer) {
  return CheckPrinterReady([&printer] { return PrinterNotReady(printer.Status()); }, messages,
                           print_to_printer);
}

bool CheckPrinterReady(const std::function<bool()>& printer_not_ready, MessageSink& messages,
                       bool& print_to_printer) {
  // A printer that is ready, at once or after some Y answers, gives false and leaves
  // print_to_printer as it was.
  bool not_ready = printer_not_ready();
  while (not_ready) {
    if (messages.Display_Message(MessageKind::kYesNo, "Printer Not Ready, Continue Printing? ") !=
        'Y') {
      print_to_printer = false;
      break;
    }
    not_ready = printer_not_ready();
  }
  return not_ready;
}

}  // namespace pw
