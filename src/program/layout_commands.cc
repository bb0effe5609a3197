#include "program/layout_commands.h"

#include "engine/layout_output.h"
#include "engine/chosen_layout_run.h"
#include "records/placement_file_sink.h"
#include "engine/seeded_random.h"
#include "platform/termination_signals.h"
#include "records/cut_settings.h"
#include "printouts/report_printing.h"
#include "program/job_placements.h"
#include "program/pdf_printing.h"
#include "records/job_checks.h"
#include "records/placement_file.h"
#include "records/strong_threads_setting.h"
#include "screens/placement_book.h"
#include "screens/sheet_view.h"
#include "screens/sheet_view_recorder.h"
#include "screens/sheet_view_summary.h"
#include "screens/strong_search_box.h"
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

// The placements a run wrote whole are this job's; a run that did not
// leaves the file, and whose placements it holds, as they were.
void NoteRunPlacements(Session& session, const PlacementFileSink& placements) {
  if (placements.WrittenWhole()) session.PlacementsLaidOutFor = session.job;
}

// Once a run has ended the user pages through its sheets and its summary;
// the menu redraws itself afterwards.
void ShowRunSheets(const SheetViewRecorder& sheets, const Session& session) {
  if (!sheets.RunHasEnded()) return;
  SheetViewLook look = sheets.Look();
  look.details = &session.details;
  SheetViewBook book = sheets.Book();
  AddBandingToSummary(book, session.job, session.details, session.FractionalFormat);
  ShowSheetView(book, session.job, look);
  ClearScreen(Tk().text_attribute);
}

// The search the session chose; a strong one shows its progress in the box
// and stops on Esc.
ChosenSearch SessionSearch(const Session& session, const DateTime& now, StrongSearchBox& box) {
  ChosenSearch chosen = SearchFor(session.search);
  chosen.strong.Seed = TimeOfDaySeed(now);
  chosen.strong.Threads = StrongThreads(session.settings);
  chosen.strong.WorkerStarted = LeaveTerminationSignalsToTheMainThread;
  box.Watch(chosen.strong);
  return chosen;
}

}  // namespace

void RunScreenLayout(Session& session, ProgramServices& services) {
  session.PrintToPrinter = false;
  if (!CheckJobInput(session.job, services.messages)) return;
  SilentLayoutOutput nothing_printed;
  PlacementFileSink placements;
  const DateTime now = services.clock.Now();
  SeededRandom random(TimeOfDaySeed(now));
  SheetViewRecorder sheets(session.job, session.operation, session.FractionalFormat);
  StrongSearchBox box;
  RunChosenLayout(
      SessionSearch(session, now, box),
      LayoutRunInput{session.job, session.messages, session.operation, EdgeTrim(session.settings),
                     &session.details},
      LayoutRunPorts{nothing_printed, placements, services.interaction, random, &sheets});
  ClearScreen(Tk().text_attribute);
  NoteRunPlacements(session, placements);
  ReportPlacementFailure(placements);
  ShowRunSheets(sheets, session);
}

void RunPrinterLayout(Session& session, ProgramServices& services) {
  PlacementFileSink placements;
  const DateTime now = services.clock.Now();
  SeededRandom random(TimeOfDaySeed(now));
  SheetViewRecorder sheets(session.job, session.operation, session.FractionalFormat);
  StrongSearchBox box;
  const PrintedRunPorts ports{placements, services.interaction,
                              random,     services.clock,
                              &sheets,    SessionSearch(session, now, box)};
  const PrinterSettings printer = PrinterSettingsOf(session.settings);
  if (printer.Pdf()) {
    PdfDestination destination = SessionPdfDestination(session, services, printer);
    PdfReportPaper paper(destination, services.messages,
                         PaperNamed(printer.paper).value_or(Paper::kA4), session.FractionalFormat,
                         session.customer.JobName(), PrintCutSequence(session.settings));
    RunPrintedLayout(session, paper, services.messages, ports);
  } else {
    RunPrintedLayout(session, services.printer, services.messages, ports);
  }
  ClearScreen(Tk().text_attribute);
  NoteRunPlacements(session, placements);
  ReportPlacementFailure(placements);
  ShowRunSheets(sheets, session);
}

void ViewLayouts(Session& session, ProgramServices& services) {
  if (JobNotLaidOut(session, services.messages)) return;
  int error = 0;
  const int count = CountPlacementRecords(kPlacementFileName, &error);
  std::vector<PlacementRecord> records;
  for (int n = 1; n <= count && error == 0; ++n) {
    PlacementRecord record;
    error = ReadPlacementRecord(kPlacementFileName, n, record);
    if (error == 0) records.push_back(record);
  }
  if (records.empty()) {
    services.messages.Display_Message(MessageKind::kErrorNotice, kNoSheetLayoutsNotice);
    return;
  }
  SheetViewLook look = LookFor(session.operation, session.FractionalFormat);
  look.details = &session.details;
  SheetViewBook book = BookFromPlacements(records, session.job, session.FractionalFormat,
                                          EdgeTrim(session.settings));
  AddBandingToSummary(book, session.job, session.details, session.FractionalFormat);
  ShowSheetView(book, session.job, look);
}

}  // namespace pw
