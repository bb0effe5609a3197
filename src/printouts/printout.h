#pragma once

#include "platform/printer.h"
#include "printing/line_writer.h"
#include "toolkit/display/message_sink.h"

namespace pw {

// One printout on the printer, from the question whether it is ready to its
// last line: everything of it goes through Out(), and Finish() lets the
// printer go, so that a print queue has it as one job. A printer that stops
// taking text on the way is reported once, with the printer notice; the
// rest of the printout is dropped.
class Printout {
 public:
  Printout(PrinterPort& printer, MessageSink& messages)
      : printer_(printer), messages_(messages), out_(printer) {}
  // A printout given up before it printed anything ends here, unreported.
  ~Printout();
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  PrinterLineWriter& Out() { return out_; }

  // Sends what is left; false, after the notice, once the printer stopped.
  bool Going();
  // The end: sends what is left and lets the printer go. True when all of
  // the printout reached the printer; otherwise the notice was shown.
  bool Finish();

 private:
  void Report(const std::string& reason);

  PrinterPort& printer_;
  MessageSink& messages_;
  PrinterLineWriter out_;
  bool reported_ = false;
  bool finished_ = false;
};

}  // namespace pw
