#pragma once

#include "platform/printer.h"
#include "records/records.h"

namespace pw {

// Tries a label format: asks "Print Labels to Printer ", shows three rows of
// sample labels on a cleared screen as the printer would lay them out, waits
// for a key and then, when asked to and the printer is ready, prints the
// same rows. print_to_printer is cleared when the user gives up on a printer
// that is not ready.
void PrintSampleLabels(const LabelFormat& format, PrinterPort& printer, bool& print_to_printer);

}  // namespace pw
