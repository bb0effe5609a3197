/*
 * Sets the first and last sheet of the label range in the session, then prints that range on the
 * printer or through a PDF destination, as the settings say. Each command checks that the
 * placements are this job's before it asks for a sheet or changes the range.
 */
#include "program/label_commands.h"

#include <optional>
#include <string>

#include "pdf/label_sheets.h"
#include "program/job_placements.h"
#include "program/pdf_printing.h"
#include "toolkit/entry/ask_number.h"

namespace pw {
namespace {

// Above the highest starting page that can be asked for (100), so the range never ends before it
// starts.
constexpr std::int16_t kToTheEnd = 999;

void Print(Session& session, ProgramServices& services) {
  const PrinterSettings printer = PrinterSettingsOf(session.settings);
  if (!printer.Pdf()) {
    PrintLabels(session, services.printer, services.messages, services.label_screen);
    return;
  }
  std::string problem;
  const std::optional<LabelSheet> sheet = LabelSheetNamed(printer.label_sheet, problem);
  if (!sheet) {
    // An unknown sheet name ends the command before a PDF destination is made.
    services.messages.Display_Message(MessageKind::kErrorNotice, kLabelSheetUnknownText);
    return;
  }
  PdfDestination destination = SessionPdfDestination(session, services, printer);
  PrintLabels(session, destination, *sheet, services.messages, services.label_screen);
}

void AskStartingPage(Session& session) {
  int row = 10;
  int column = 10;
  Ask_Number(2, "Starting Page", row, column, true, false, 1, 100, 0, &session.LabelFirstSheet);
}

}  // namespace

void PrintAllLabels(Session& session, ProgramServices& services) {
  if (JobNotLaidOut(session, services.messages)) return;
  session.LabelFirstSheet = 1;
  session.LabelLastSheet = kToTheEnd;
  Print(session, services);
}

void PrintLabelsForOneSheet(Session& session, ProgramServices& services) {
  if (JobNotLaidOut(session, services.messages)) return;
  AskStartingPage(session);
  // Has to follow the question: an answer of 7 gives the range 7 to 7.
  session.LabelLastSheet = session.LabelFirstSheet;
  Print(session, services);
}

void PrintLabelsFromSheetToEnd(Session& session, ProgramServices& services) {
  if (JobNotLaidOut(session, services.messages)) return;
  AskStartingPage(session);
  session.LabelLastSheet = kToTheEnd;
  Print(session, services);
}

}  // namespace pw
