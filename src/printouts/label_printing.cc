/*
 * Prints the labels of a range of sheet layouts, either straight to a printer or into a PDF. Both
 * PrintLabels overloads ask the user first, check that the destination is ready and then give
 * PrintLabelRange a LabelPaper, the one part that differs between them while the sheets are worked
 * through. PrintLabelRange reads a placement record for each sheet and hands it to the paper,
 * whose answer decides whether the loop goes on. The range comes from the session and is corrected
 * there, so a changed range outlasts the call.
 */
#include "printouts/label_printing.h"

#include <algorithm>
#include <string>

#include "printouts/check_printer_ready.h"
#include "printing/print_fields.h"
#include "platform/dos_error.h"
#include "printing/label_row.h"
#include "toolkit/display/printer_notice.h"

namespace pw {

namespace {

// As LabelLastSheet this means up to the last record; PrintLabelRange replaces it with the record
// count.
constexpr int kToTheEnd = 999;

void Notice(MessageSink& messages, std::string_view text) {
  messages.Display_Message(MessageKind::kErrorNotice, text);
}

// The questions before labels are printed: whether to go on and whether
// the paper is in place. False when there is nothing to label or the user
// does not go on.
bool AskToPrintLabels(MessageSink& messages, LabelScreen& screen, std::string_view placement_file) {
  screen.ClearScreen();
  if (CountPlacementRecords(placement_file) <= 0) {
    Notice(messages, kNoSheetLayoutsText);
    return false;
  }
  if (messages.Display_Message(MessageKind::kYesNo, "Ready to print labels.  Continue? ") != 'Y')
    return false;
  Notice(messages, "Is the printer positioned at the first label. ");
  return true;
}

}  // namespace

std::string SheetLayoutUnreadableText(int sheet, int dos_code) {
  return "Sheet layout " + std::to_string(sheet) + " could not be read: " + DosErrorText(dos_code);
}

// The labels go out at once, so the printout's state after each sheet decides whether the next one
// is tried.
bool PrinterLabelPaper::SheetLabels(const Session& session, const PlacementRecord& layout,
                                    int sheet_no, const LabelFormat& format) {
  PrintSheetLabels(printout_.Out(), layout, sheet_no, session.job, session.customer,
                   session.company, format, session.FractionalFormat);
  return printout_.Going();
}

// Only gathers the labels, so it has no reason to stop the loop; a problem with the PDF shows up
// later, in Finish.
bool PdfLabelPaper::SheetLabels(const Session& session, const PlacementRecord& layout, int sheet_no,
                                const LabelFormat& format) {
  labels_.AddSheetLabels(layout, sheet_no, session.job, session.customer, session.company, format,
                         session.FractionalFormat, &session.details);
  return true;
}

int PrintLabelRange(Session& session, LabelPaper& paper, MessageSink& messages, LabelScreen& screen,
                    std::string_view placement_file) {
  const int records = CountPlacementRecords(placement_file);
  if (records <= 0) {
    Notice(messages, kNoSheetLayoutsText);
    return 0;
  }
  const LabelFormat format = session.label_setup.Current();
  if (!LabelFormatUsable(format)) {
    Notice(messages, kLabelFormatNotSetUpText);
    return 0;
  }
  // Has to come before the range check, which would otherwise take 999 for a wrong number. With 12
  // records, 999 becomes 12 and the first sheet stays; a last sheet of 15 brings the notice and
  // sets both ends to 12, so one sheet is printed.
  if (session.LabelLastSheet == kToTheEnd)
    session.LabelLastSheet = static_cast<std::int16_t>(records);
  if (session.LabelLastSheet > records) {
    Notice(messages, "Invalid number. The last sheet will be printed.");
    session.LabelLastSheet = static_cast<std::int16_t>(records);
    session.LabelFirstSheet = static_cast<std::int16_t>(records);
  }
  int printed = 0;
  // A first sheet beyond the last runs no pass and gives 0.
  for (int s = session.LabelFirstSheet; s <= session.LabelLastSheet; ++s) {
    screen.WriteLine("Printing Labels for Sheet Layout # " + IntField(s, 2));
    PlacementRecord layout;
    if (const int err = ReadPlacementRecord(placement_file, std::max(s, 1), layout); err != 0) {
      Notice(messages, SheetLayoutUnreadableText(s, err));
      break;
    }
    // A sheet at which the paper stops is not counted, even if some of its labels were printed.
    if (!paper.SheetLabels(session, layout, s, format)) break;
    ++printed;
  }
  return printed;
}

void PrintLabels(Session& session, PrinterPort& printer, MessageSink& messages, LabelScreen& screen,
                 std::string_view placement_file) {
  if (!AskToPrintLabels(messages, screen, placement_file)) return;
  Printout printout(printer, messages);
  if (CheckPrinterReady(printer, messages, session.PrintToPrinter)) return;
  PrinterLabelPaper paper(printout);
  PrintLabelRange(session, paper, messages, screen, placement_file);
  // Reached even when the range stopped early, so the printout is finished in either case.
  printout.Finish();
}

void PrintLabels(Session& session, PdfDestination& destination, const LabelSheet& sheet,
                 MessageSink& messages, LabelScreen& screen, std::string_view placement_file) {
  // The destination is asked only after the user has agreed to print, since || stops at the first
  // refusal.
  if (!AskToPrintLabels(messages, screen, placement_file) ||
      !destination.MayWrite(PdfPrintout::kLabels))
    return;
  if (CheckPrinterReady([&destination] { return destination.NotReady(PdfPrintout::kLabels); },
                        messages, session.PrintToPrinter))
    return;
  PdfLabels labels(sheet, session.customer.JobName());
  PdfLabelPaper paper(labels);
  PrintLabelRange(session, paper, messages, screen, placement_file);
  // With no labels gathered, for instance when the first record could not be read, no PDF is made;
  // PrintLabelRange has already shown the reason.
  if (labels.Labels() == 0) return;
  std::string pdf, problem;
  // The document is put together in memory, so if that fails the user sees the problem and nothing
  // is delivered.
  if (!labels.Finish(pdf, problem)) {
    messages.Display_Message(MessageKind::kErrorNotice, PrinterStoppedText(problem));
    return;
  }
  destination.Deliver(PdfPrintout::kLabels, pdf);
}

}  // namespace pw
