#pragma once

#include "engine/chosen_layout_run.h"
#include "engine/layout_ports.h"
#include "engine/layout_watcher.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "printouts/printout.h"
#include "printouts/report_paper.h"
#include "toolkit/display/message_sink.h"
#include "records/program_state.h"

namespace pw {

inline constexpr std::string_view kPrintingReportText = "   Printing Report   ";

// The cover pages into a printout, with "   Printing Report   " on the
// status line. A printer that stops taking text is reported; the job stays
// as it is. False when the printout failed.
bool PrintCoverReport(const Session& session, Printout& printout, MessageSink& messages,
                      const DateTime& now);

// What a printed layout run needs besides the session and the printer.
struct PrintedRunPorts {
  PlacementSink& placements;
  LayoutInteraction& interaction;
  RandomSource& random;
  const Clock& clock;
  LayoutWatcher* watcher = nullptr;  // the screen that shows the patterns, if any
  ChosenSearch search = {};          // the run that lays the sheets out
};

// "Printer & Screen Output": sets PrintToPrinter; asks whether the printer is
// ready and prints the cover pages when they are wanted; checks the job's
// sizes; asks again and, when the printer is ready, runs the layout with its
// sheet pages and summary on the printer. All of it is one printout; when
// the printer is lost on the cover pages, the layout is not run.
void RunPrintedLayout(Session& session, PrinterPort& printer, MessageSink& messages,
                      const PrintedRunPorts& ports);

// The same with the pages going to `paper` (the text printer or PDF).
void RunPrintedLayout(Session& session, ReportPaper& paper, MessageSink& messages,
                      const PrintedRunPorts& ports);

}  // namespace pw
