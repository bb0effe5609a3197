#pragma once

#include <string>
#include <string_view>

#include "platform/print_queue.h"
#include "records/printer_settings.h"
#include "toolkit/display/message_sink.h"

namespace pw {

// The two printouts made as PDF.
enum class PdfPrintout { kReport, kLabels };

// The file a PDF printout of the job goes to: beside the job's data file,
// named after it ("CABINET-report.pdf", "CABINET-labels.pdf"), or for a job
// never saved after its job name in the current folder ("job" without one).
std::string PdfFileName(std::string_view job_file_name, std::string_view job_name,
                        PdfPrintout what);

// Where the PDF of a printout goes when the printer setting is a print
// queue or a file, with the printer's questions and notice as LPT1 has them.
class PdfDestination {
 public:
  PdfDestination(const PrinterSettings& settings, PrintQueues& queues, MessageSink& messages,
                 std::string job_file_name, std::string job_name);

  // The status the printer question asks for: true while the queue takes
  // no jobs, or the job's folder cannot take the file.
  bool NotReady(PdfPrintout what);

  // Before a printout into a file that is there: "File Exists.  Over write
  // existing file?". False when it is to be left as it is; the printout is
  // then given up.
  bool MayWrite(PdfPrintout what);

  // The finished document to the queue or the file. A queue that refuses
  // it gets the printer notice, and the document is kept in the file a
  // PDF file printout would have made (after the same question), so that
  // nothing is lost. False when it did not reach the queue or the file.
  bool Deliver(PdfPrintout what, const std::string& pdf);

 private:
  bool MayReplace(PdfPrintout what);
  bool WriteFile(PdfPrintout what, const std::string& pdf);

  PrinterSettings settings_;
  PrintQueues& queues_;
  MessageSink& messages_;
  std::string job_file_name_;
  std::string job_name_;
};

}  // namespace pw
