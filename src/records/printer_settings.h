#pragma once

#include <string>
#include <string_view>

#include "records/program_settings.h"

namespace pw {

// Where the program prints: the text printer LPT1 as it always has, or the
// job report and the labels as PDF pages for today's printers, to a queue
// of the system's print spooler or to a file in the job's folder.
enum class PrinterKind { kLpt1, kPrintQueue, kPdfFile };

inline constexpr std::string_view kPrinterKey = "printer";         // lpt1, queue or pdf-file
inline constexpr std::string_view kPrintQueueKey = "print_queue";  // the spooler's name for it
inline constexpr std::string_view kPaperKey = "paper";  // of the PDF report: a4 or letter
inline constexpr std::string_view kLabelSheetKey = "label_sheet";  // a stock name, or its measures
inline constexpr std::string_view kDefaultLabelSheetName = "a4-3x7";

struct PrinterSettings {
  PrinterKind kind = PrinterKind::kLpt1;
  std::string queue;
  std::string paper = "a4";
  std::string label_sheet{kDefaultLabelSheetName};
  bool Pdf() const { return kind != PrinterKind::kLpt1; }
};

// The settings' printer; a word the program does not know is LPT1.
PrinterSettings PrinterSettingsOf(const ProgramSettings& settings);

}  // namespace pw
