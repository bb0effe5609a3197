/*
 * Sends buffered text to the printer and ends the printout there; finished_ keeps the destructor
 * from ending it again after Finish, and reported_ limits the notices to one.
 */
#include "printouts/printout.h"

#include "toolkit/display/printer_notice.h"

namespace pw {

Printout::~Printout() {
  if (finished_) return;
  out_.Flush();
  printer_.EndPrintout();
}

bool Printout::Going() {
  out_.Flush();
  if (!out_.Failed()) return true;
  Report(out_.Error());
  return false;
}

bool Printout::Finish() {
  bool whole = Going();
  finished_ = true;
  // EndPrintout stands first in the condition so that the printer is let go even after a failure;
  // its own error counts only when all went well before.
  if (!printer_.EndPrintout() && whole) {
    Report(printer_.LastError());
    whole = false;
  }
  return whole;
}

void Printout::Report(const std::string& reason) {
  if (reported_) return;
  reported_ = true;
  messages_.Display_Message(MessageKind::kErrorNotice, PrinterStoppedText(reason));
}

}  // namespace pw
