/*
 * Builds the printer choice from the settings' text on top of the struct's own defaults, so an
 * unmatched word leaves kind at kLpt1.
 */
#include "records/printer_settings.h"

namespace pw {

PrinterSettings PrinterSettingsOf(const ProgramSettings& settings) {
  PrinterSettings printer;
  const std::string kind = settings.Text(kPrinterKey, "lpt1");
  if (kind == "queue") printer.kind = PrinterKind::kPrintQueue;
  if (kind == "pdf-file") printer.kind = PrinterKind::kPdfFile;
  printer.queue = settings.Text(kPrintQueueKey);
  printer.paper = settings.Text(kPaperKey, printer.paper);
  printer.label_sheet = settings.Text(kLabelSheetKey, printer.label_sheet);
  // The fallback above serves only a missing key; a key present with nothing after "=" reads as
  // empty text and gets its default here.
  if (printer.label_sheet.empty()) printer.label_sheet = kDefaultLabelSheetName;
  return printer;
}

}  // namespace pw
