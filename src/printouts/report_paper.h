#pragma once

#include <string>

#include "engine/layout_output.h"
#include "pdf/paper.h"
#include "pdf/report_pdf.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "printing/printed_layout_output.h"
#include "printouts/pdf_destination.h"
#include "printouts/printout.h"
#include "records/program_state.h"
#include "toolkit/display/message_sink.h"

namespace pw {

// Where the pages of a printed layout run go, from the printer question to
// the printout's end.
class ReportPaper {
 public:
  virtual ~ReportPaper() = default;
  // Before anything else: false gives the run up, nothing printed.
  virtual bool Begin() = 0;
  // What the printer question asks: true while the pages cannot go out.
  virtual bool NotReady() = 0;
  // The cover pages, with "   Printing Report   " on the status line. False
  // when the printer stopped taking them (the notice has been shown).
  virtual bool Cover(const Session& session, const DateTime& now) = 0;
  // The run's sheet pages and summary go here.
  virtual LayoutOutput& Pages() = 0;
  // The printout's end. False when not all of it arrived (after the notice).
  virtual bool Finish() = 0;
};

// The text printer: every line as it is printed, as always.
class PrinterReportPaper final : public ReportPaper {
 public:
  // print_cuts: each sheet's cut list and the job's cut totals are printed.
  PrinterReportPaper(PrinterPort& printer, MessageSink& messages, bool fractional, bool print_cuts)
      : printer_(printer),
        messages_(messages),
        printout_(printer, messages),
        pages_(printout_.Out(), fractional, print_cuts) {}

  bool Begin() override { return true; }
  bool NotReady() override { return PrinterNotReady(printer_.Status()); }
  bool Cover(const Session& session, const DateTime& now) override;
  LayoutOutput& Pages() override { return pages_; }
  bool Finish() override { return printout_.Finish(); }

 private:
  PrinterPort& printer_;
  MessageSink& messages_;
  Printout printout_;
  PrintedLayoutOutput pages_;
};

// The same pages as PDF, handed on whole once the run is over.
class PdfReportPaper final : public ReportPaper {
 public:
  PdfReportPaper(PdfDestination& destination, MessageSink& messages, Paper paper, bool fractional,
                 const std::string& title, bool print_cuts)
      : destination_(destination),
        messages_(messages),
        report_(paper, fractional, title, print_cuts) {}

  bool Begin() override { return destination_.MayWrite(PdfPrintout::kReport); }
  bool NotReady() override { return destination_.NotReady(PdfPrintout::kReport); }
  bool Cover(const Session& session, const DateTime& now) override;
  LayoutOutput& Pages() override { return report_; }
  bool Finish() override;

 private:
  PdfDestination& destination_;
  MessageSink& messages_;
  PdfReport report_;
};

}  // namespace pw
