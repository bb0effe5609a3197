/*
 * Carries out the cover step for both kinds of paper, and the end of a PDF report, which is
 * delivered only once it is complete.
 */
#include "printouts/report_paper.h"

#include "printouts/report_printing.h"
#include "toolkit/display/printer_notice.h"

namespace pw {

bool PrinterReportPaper::Cover(const Session& session, const DateTime& now) {
  return PrintCoverReport(session, printout_, messages_, now);
}

bool PdfReportPaper::Cover(const Session& session, const DateTime& now) {
  messages_.Display_Message(MessageKind::kStatusLine, kPrintingReportText);
  report_.Cover(session.company, session.customer, session.job, session.messages, now);
  // Nothing has left the program yet, so the cover cannot fail here.
  return true;
}

bool PdfReportPaper::Finish() {
  // A run given up before its first page delivers no file.
  if (report_.Pages() == 0) return true;
  std::string pdf, problem;
  if (!report_.Finish(pdf, problem)) {
    messages_.Display_Message(MessageKind::kErrorNotice, PrinterStoppedText(problem));
    return false;
  }
  return destination_.Deliver(PdfPrintout::kReport, pdf);
}

}  // namespace pw
