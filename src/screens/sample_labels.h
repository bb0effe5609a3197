#pragma once

#include <string>

#include "platform/printer.h"
#include "records/records.h"

namespace pw {

// The question before the sample of a format whose rows are `width`
// characters, wider than the printer's line.
std::string LabelsTooWideQuestion(int width);

// Tries a label format: a format wider than the printer's line is questioned
// first (LabelsTooWideQuestion), as its rows would wrap into each other; asks
// "Print Labels to Printer ", shows three rows of
// sample labels on a cleared screen as the printer would lay them out, waits
// for a key and then, when asked to and the printer is ready, prints the
// same rows. print_to_printer is cleared when the user gives up on a printer
// that is not ready.
void PrintSampleLabels(const LabelFormat& format, PrinterPort& printer, bool& print_to_printer);

}  // namespace pw
