#include "printouts/report_printing.h"

#include "printouts/check_printer_ready.h"
#include "printouts/printout.h"
#include "printing/cover_page.h"
#include "records/cut_settings.h"
#include "records/job_checks.h"

namespace pw {

bool PrintCoverReport(const Session& session, Printout& printout, MessageSink& messages,
                      const DateTime& now) {
  messages.Display_Message(MessageKind::kStatusLine, kPrintingReportText);
  PrintCover(printout.Out(), session.company, session.customer, session.job, session.messages,
             session.FractionalFormat, now);
  return printout.Going();
}

void RunPrintedLayout(Session& session, PrinterPort& printer, MessageSink& messages,
                      const PrintedRunPorts& ports) {
  PrinterReportPaper paper(printer, messages, session.FractionalFormat,
                           PrintCutSequence(session.settings));
  RunPrintedLayout(session, paper, messages, ports);
}

void RunPrintedLayout(Session& session, ReportPaper& paper, MessageSink& messages,
                      const PrintedRunPorts& ports) {
  session.PrintToPrinter = true;
  if (!paper.Begin()) return;
  const auto not_ready = [&paper] { return paper.NotReady(); };
  // The cover pages, the sheet pages and the summary are one printout.
  if (!CheckPrinterReady(not_ready, messages, session.PrintToPrinter) && session.PrintToPrinter &&
      session.operation.PrintCoverReport()) {
    // A printer lost on the cover pages gets no sheet pages after them.
    if (!paper.Cover(session, ports.clock.Now())) return;
  }
  if (!CheckJobInput(session.job, messages)) {
    paper.Finish();
    return;
  }
  // A No to the first question gives the run up; it is not asked again.
  if (!session.PrintToPrinter || CheckPrinterReady(not_ready, messages, session.PrintToPrinter)) {
    paper.Finish();
    return;
  }

  RunChosenLayout(ports.search,
                  LayoutRunInput{session.job, session.messages, session.operation,
                                 EdgeTrim(session.settings), &session.details},
                  LayoutRunPorts{paper.Pages(), ports.placements, ports.interaction, ports.random,
                                 ports.watcher});
  paper.Finish();
}

}  // namespace pw
