/*
 * Runs the print jobs: cover report, sample labels and the full layout. Each wraps the printer
 * port in a line writer, lets other code compose the lines, and ends in Finish, which flushes and
 * reports a failure. The session's PrintToPrinter flag goes into the readiness check and decides
 * afterwards whether a layout run goes on.
 */
#include "reports/report_printing.h"

#include "engine/layout_run.h"
#include "output/check_printer_ready.h"
#include "output/line_writer.h"
#include "output/printed_layout_output.h"
#include "reports/cover_page.h"
#include "reports/label_row.h"
#include "shell/job_checks.h"

namespace pw {

namespace {

// Sends what is left and reports a printer that gave up on the way.
bool Finish(PrinterLineWriter& out, MessageSink& messages) {
  // Flushing comes before the test because the last lines may be the ones that fail.
  out.Flush();
  if (!out.Failed()) return true;
  messages.Display_Message(MessageKind::kErrorNotice, PrinterStoppedText(out.Error()));
  return false;
}

}  // namespace

// Does not ask whether the printer is ready; RunPrintedLayout does that before calling it.
bool PrintCoverReport(const Session& session, PrinterPort& printer, MessageSink& messages,
                      const DateTime& now) {
  messages.Display_Message(MessageKind::kStatusLine, "   Printing Report   ");
  PrinterLineWriter out(printer);
  PrintCover(out, session.company, session.customer, session.job, session.messages,
             session.FractionalFormat, now);
  return Finish(out, messages);
}

void PrintSampleLabelsOnPrinter(Session& session, PrinterPort& printer, MessageSink& messages) {
  if (CheckPrinterReady(printer, messages, session.PrintToPrinter)) return;
  PrinterLineWriter out(printer);
  PrintSampleLabelRows(out, session.label_setup.Current());
  Finish(out, messages);
}

void RunPrintedLayout(Session& session, PrinterPort& printer, MessageSink& messages,
                      const PrintedRunPorts& ports) {
  // Set anew for each run, so that a No given earlier does not carry over.
  session.PrintToPrinter = true;
  if (!CheckPrinterReady(printer, messages, session.PrintToPrinter) && session.PrintToPrinter &&
      session.operation.PrintCoverReport()) {
    PrintCoverReport(session, printer, messages, ports.clock.Now());
  }
  if (!CheckJobInput(session.job, messages)) return;
  // A No to the first question gives the run up; it is not asked again.
  if (!session.PrintToPrinter || CheckPrinterReady(printer, messages, session.PrintToPrinter)) return;

  // Created only after the cover report has flushed its own writer, so the cover's lines go out
  // ahead of the layout pages.
  PrinterLineWriter out(printer);
  PrintedLayoutOutput pages(out, session.FractionalFormat);
  LayoutRun run(LayoutRunInput{session.job, session.messages, session.operation},
                LayoutRunPorts{pages, ports.placements, ports.interaction, ports.random});
  run.RunLayout();
  Finish(out, messages);
}

}  // namespace pw
