#pragma once

#include "printouts/pdf_destination.h"
#include "program/program_services.h"
#include "records/printer_settings.h"
#include "records/program_state.h"

namespace pw {

// Where the session's PDF printouts go by its printer setting: the queue
// through the services' spooler, or the files beside the job.
PdfDestination SessionPdfDestination(const Session& session, ProgramServices& services,
                                     const PrinterSettings& printer);

}  // namespace pw
