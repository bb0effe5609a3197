/*
 * Prints the labels of a range of sheet layouts, reading one placement record at a time.
 * PrintLabels puts the questions and owns the printout from start to finish, while PrintLabelRange
 * checks the file and the format, settles the range and does the printing. The range is corrected
 * in the session itself, so the corrected numbers remain there after the call.
 */
#include "printouts/label_printing.h"

#include <algorithm>
#include <string>

#include "printouts/check_printer_ready.h"
#include "printing/print_fields.h"
#include "platform/dos_error.h"
#include "printing/label_row.h"

namespace pw {

namespace {

constexpr int kToTheEnd = 999;

void Notice(MessageSink& messages, std::string_view text) {
  messages.Display_Message(MessageKind::kErrorNotice, text);
}

}  // namespace

std::string SheetLayoutUnreadableText(int sheet, int dos_code) {
  return "Sheet layout " + std::to_string(sheet) + " could not be read: " + DosErrorText(dos_code);
}

int PrintLabelRange(Session& session, Printout& printout, MessageSink& messages,
                    LabelScreen& screen, std::string_view placement_file) {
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
  // This must come before the comparison below, which would otherwise refuse 999 as too large.
  // With 12 records, 999 quietly becomes 12, while 15 brings the notice and sets both ends to 12.
  if (session.LabelLastSheet == kToTheEnd) session.LabelLastSheet = static_cast<std::int16_t>(records);
  if (session.LabelLastSheet > records) {
    Notice(messages, "Invalid number. The last sheet will be printed.");
    session.LabelLastSheet = static_cast<std::int16_t>(records);
    session.LabelFirstSheet = static_cast<std::int16_t>(records);
  }
  int printed = 0;
  // A first sheet beyond the last prints nothing and returns 0.
  for (int s = session.LabelFirstSheet; s <= session.LabelLastSheet; ++s) {
    screen.WriteLine("Printing Labels for Sheet Layout # " + IntField(s, 2));
    PlacementRecord layout;
    if (const int err = ReadPlacementRecord(placement_file, std::max(s, 1), layout); err != 0) {
      Notice(messages, SheetLayoutUnreadableText(s, err));
      break;
    }
    PrintSheetLabels(printout.Out(), layout, s, session.job, session.customer, session.company, format,
                     session.FractionalFormat);
    // Going sends the buffered labels out, so a printer failure shows up at the sheet it struck,
    // and that sheet is not counted.
    if (!printout.Going()) break;
    ++printed;
  }
  return printed;
}

void PrintLabels(Session& session, PrinterPort& printer, MessageSink& messages,
                 LabelScreen& screen, std::string_view placement_file) {
  screen.ClearScreen();
  // PrintLabelRange makes this check too, but here it spares the user the questions when there is
  // nothing to print.
  if (CountPlacementRecords(placement_file) <= 0) {
    Notice(messages, kNoSheetLayoutsText);
    return;
  }
  if (messages.Display_Message(MessageKind::kYesNo, "Ready to print labels.  Continue? ") != 'Y') return;
  Notice(messages, "Is the printer positioned at the first label. ");
  // When the printer is given up on the next line, the destructor ends this printout without a
  // notice.
  Printout printout(printer, messages);
  if (CheckPrinterReady(printer, messages, session.PrintToPrinter)) return;
  PrintLabelRange(session, printout, messages, screen, placement_file);
  printout.Finish();
}

}  // namespace pw
