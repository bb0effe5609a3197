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

std::string PrinterStoppedText(const std::string& reason) {
  // A notice box holds 76 characters, " Press ESC" included.
  constexpr std::size_t kBoxText = 66;
  std::string text = "Printing stopped, the printer took no more text: " + reason;
  if (text.size() > kBoxText) text.resize(kBoxText);
  return text;
}

}  // namespace pw
