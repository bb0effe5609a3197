#include "shell/program/layout_commands.h"

#include "engine/layout_output.h"
#include "engine/layout_run.h"
#include "engine/placement_file_sink.h"
#include "engine/seeded_random.h"
#include "reports/report_printing.h"
#include "shell/job_checks.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

// The run itself does not look at the placement file's results; a file
// that could not be written would leave labels for a different job, so
// say so once the run is over.
void ReportPlacementFailure(const PlacementFileSink& placements) {
  if (placements.FirstError() != 0) ShowIOError(placements.FirstError());
}

}  // namespace

std::uint32_t TimeOfDaySeed(const DateTime& now) {
  return static_cast<std::uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 100 +
                                    now.hundredths);
}

void RunScreenLayout(Session& session, ProgramServices& services) {
  session.PrintToPrinter = false;
  if (!CheckJobInput(session.job, services.messages)) return;
  SilentLayoutOutput nothing_printed;
  PlacementFileSink placements;
  SeededRandom random(TimeOfDaySeed(services.clock.Now()));
  LayoutRun run(LayoutRunInput{session.job, session.messages, session.operation},
                LayoutRunPorts{nothing_printed, placements, services.interaction, random});
  run.RunLayout();
  ClearScreen(Tk().text_attribute);
  ReportPlacementFailure(placements);
}

void RunPrinterLayout(Session& session, ProgramServices& services) {
  PlacementFileSink placements;
  SeededRandom random(TimeOfDaySeed(services.clock.Now()));
  RunPrintedLayout(session, services.printer, services.messages,
                   PrintedRunPorts{placements, services.interaction, random, services.clock});
  ClearScreen(Tk().text_attribute);
  ReportPlacementFailure(placements);
}

}  // namespace pw
