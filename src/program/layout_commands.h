#pragma once

#include "program/program_services.h"
#include "records/program_state.h"

namespace pw {

// "Screen Output": lays the job out without printing; the placement file
// and the stock counts change as with a printed run.
void RunScreenLayout(Session& session, ProgramServices& services);

// "Printer & Screen Output": the cover pages, the sheet pages and the
// summary on the printer, once it is ready.
void RunPrinterLayout(Session& session, ProgramServices& services);

inline constexpr char kNoSheetLayoutsNotice[] = "There are no sheet layouts yet.";

// "View Layouts": pages through the sheets of the last run (or of the job
// retrieved) as the placement file holds them, without laying out again.
void ViewLayouts(Session& session, ProgramServices& services);

}  // namespace pw
