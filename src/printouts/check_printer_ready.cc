/*
 * Alternates between the printer's status and the question until one of them ends the loop; a
 * ready printer leaves print_to_printer as it came in.
 */
#include "printouts/check_printer_ready.h"

namespace pw {

bool CheckPrinterReady(PrinterPort& printer, MessageSink& messages, bool& print_to_printer) {
  bool not_ready = PrinterNotReady(printer.Status());
  while (not_ready) {
    if (messages.Display_Message(MessageKind::kYesNo, "Printer Not Ready, Continue Printing? ") != 'Y') {
      print_to_printer = false;
      break;
    }
    not_ready = PrinterNotReady(printer.Status());
  }
  return not_ready;
}

}  // namespace pw
