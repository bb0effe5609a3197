/*
 * Joins the session's job file name and customer job name with the printer setting into a PDF
 * destination.
 */
#include "program/pdf_printing.h"

namespace pw {

PdfDestination SessionPdfDestination(const Session& session, ProgramServices& services,
                                     const PrinterSettings& printer) {
  // Static, so this fallback spooler outlives the call and is shared by later ones.
  static SpoolerQueues system_spooler;
  PrintQueues& queues = services.queues != nullptr ? *services.queues : system_spooler;
  return PdfDestination(printer, queues, services.messages, session.JobFileName,
                        session.customer.JobName());
}

}  // namespace pw
