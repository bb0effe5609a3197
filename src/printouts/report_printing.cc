#include "printouts/report_printing.h"

#include "printouts/check_printer_ready.h"
#include "printouts/printout.h"
#include "printing/printed_layout_output.h"
#include "printing/cover_page.h"
#include "records/cut_settings.h"
#include "records/job_checks.h"

namespace pw {

bool PrintCoverReport(const Session& session, Printout& printout, MessageSink& messages,
                      const DateTime& now) {
  messages.Display_Message(MessageKind::kStatusLine, "   Printing Report   ");
  PrintCover(printout.Out(), session.company, session.customer, session.job, session.messages,
             session.FractionalFormat, now);
  return printout.Going();
}

void RunPrintedLayout(Session& session, PrinterPort& printer, MessageSink& messages,
                      const PrintedRunPorts& ports) {
  session.PrintToPrinter = true;
  // The cover pages, the sheet pages and the summary are one printout.
  Printout printout(printer, messages);
  if (!CheckPrinterReady(printer, messages, session.PrintToPrinter) && session.PrintToPrinter &&
      session.operation.PrintCoverReport()) {
    // A printer lost on the cover pages gets no sheet pages after them.
    if (!PrintCoverReport(session, printout, messages, ports.clock.Now())) return;
  }
  if (!CheckJobInput(session.job, messages)) {
    printout.Finish();
    return;
  }
  // A No to the first question gives the run up; it is not asked again.
  if (!session.PrintToPrinter || CheckPrinterReady(printer, messages, session.PrintToPrinter)) {
    printout.Finish();
    return;
  }

  PrintedLayoutOutput pages(printout.Out(), session.FractionalFormat, PrintCutSequence(session.settings));
  RunChosenLayout(ports.search,
                  LayoutRunInput{session.job, session.messages, session.operation, EdgeTrim(session.settings),
                                 &session.details},
                  LayoutRunPorts{pages, ports.placements, ports.interaction, ports.random, ports.watcher});
  printout.Finish();
}

}  // namespace pw
