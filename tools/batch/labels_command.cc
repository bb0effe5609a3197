// `panelwise-batch labels`: the label printing of the main menu's label
// items, without the questions, to the printer or to a file.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "batch_commands.h"
#include "job_arguments.h"
#include "job_details.h"
#include "printouts/printout.h"
#include "platform/dos_error.h"
#include "platform/printer_file.h"
#include "platform/printer_lpt1.h"
#include "pdf/label_sheets.h"
#include "pdf/labels_pdf.h"
#include "output_files.h"
#include "report_options.h"
#include "printouts/label_printing.h"
#include "printing/label_row.h"
#include "records/job_file.h"
#include "records/printer_settings.h"
#include "records/placement_file.h"

namespace pw::batch {
namespace {

constexpr std::string_view kHelp =
    "usage: panelwise-batch labels JOB.usr [--placements FILE] [--co FILE] [--labl FILE]\n"
    "                              [--op FILE] [--first N] [--last N|end] [--report FILE]\n"
    "                              [--pdf FILE [--label-sheet NAME|MEASURES]]\n"
    "\n"
    "Prints a label for every piece on the sheet layouts of the placement file,\n"
    "as the menu items under \"Label Printing\" do: all labels (the default), one\n"
    "sheet (--first N --last N) or from a sheet to the end (--first N).\n"
    "\n"
    "  --placements FILE  placement file of the layout run (default: BF.lbl)\n"
    "  --co FILE          company record for \"Mfg by\" (default: Co.set)\n"
    "  --labl FILE        label format (default: Labl.set)\n"
    "  --op FILE          operation parameters; their number format decides\n"
    "                     decimal or fractional sizes (default: Op.set)\n"
    "  --first N          first sheet layout (default: 1)\n"
    "  --last N|end       last sheet layout (default: end); past the last one\n"
    "                     recorded, only the last one is printed\n"
    "  --report FILE      write what the printer would receive to FILE (- for\n"
    "                     standard output) instead of printing on LPT1\n"
    "  --pdf FILE         the labels as PDF on sheets of labels for a page\n"
    "                     printer, each with a QR code of its job, sheet, piece\n"
    "                     number and size (- for standard output); a piece\n"
    "                     with a part code in JOB.dtl has it on its label and\n"
    "                     in its code\n"
    "  --label-sheet S    the sheet of labels: a4-3x7, a4-3x8, a4-2x7, letter-3x10,\n"
    "                     letter-2x10, letter-2x5, or\n"
    "                     ACROSSxDOWN:WIDTHxHEIGHT:PITCHXxPITCHY:LEFTxTOP[:a4|letter]\n"
    "                     in millimetres, e.g. 3x7:63.5x38.1:66x38.1:7.2x15.1:a4\n"
    "                     (default: as Panelwise.cfg of the current folder says,\n"
    "                     else a4-3x7)\n"
    "\n"
    "Settings files default to those of the current folder. Notices go to\n"
    "standard error.\n"
    "Exit status: 0 after printing, 1 when there is nothing to label, 2 for unusable\n"
    "arguments, files that cannot be read or written, or a printer that is not ready.\n";

// Serves both as the highest sheet number accepted and as the value of "end", so "--last 999" and
// "--last end" mean the same.
constexpr int kToTheEnd = 999;

// The arguments after parsing. An empty optional means the option was not given, and the choice of
// a default is left to the place that uses it; the label sheet, for example, is looked up in the
// program settings once a PDF is asked for.
struct LabelsArgs {
  std::string job;
  std::string placements{kPlacementFileName};
  std::optional<std::string> co, labl, op, report, pdf;
  std::optional<LabelSheet> sheet;
  int first = 1;
  int last = kToTheEnd;
};

// Prints the reason and returns the status, so a caller can write "return Unusable(...)" in one
// step.
int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch labels: %s\n", reason.c_str());
  return kExitUnusable;
}

// Gives nothing for text that is not wholly a number or is outside 1 to 999: "12" gives 12, while
// "0", "1000" and "12a" are refused.
std::optional<int> SheetNumber(std::string_view text) {
  const auto n = NumberFrom<int>(text);
  if (!n || *n < 1 || *n > kToTheEnd) return std::nullopt;
  return n;
}

// Fills out through the callback that ParseJobArguments calls with an option and its value. An
// empty ArgumentProblem means the option was taken; a filled one holds the reason that ends up on
// standard error.
ArgumentProblem Parse(std::span<const std::string_view> args, LabelsArgs& out) {
  return ParseJobArguments(args, out.job, [&](std::string_view a, const std::string& value) {
    if (a == "--placements") out.placements = value;
    else if (a == "--co") out.co = value;
    else if (a == "--labl") out.labl = value;
    else if (a == "--op") out.op = value;
    else if (a == "--report") out.report = value;
    else if (a == "--pdf") out.pdf = value;
    else if (a == "--label-sheet") {
      std::string problem;
      // An unknown name or bad measures leave the optional empty and the explanation in problem,
      // which is passed on with the option's name in front.
      out.sheet = LabelSheetNamed(value, problem);
      if (!out.sheet) return ArgumentProblem("--label-sheet: " + problem);
    }    else if (a == "--first" || a == "--last") {
      // The word "end" is accepted for --last alone; "--first end" goes on to SheetNumber and is
      // refused as not a number.
      const bool end = a == "--last" && value == "end";
      const auto n = end ? std::optional<int>(kToTheEnd) : SheetNumber(value);
      if (!n) return ArgumentProblem(std::string(a) + " takes a sheet number from 1 to 999" +
                                     (a == "--last" ? " or end" : "") + ", not '" + value + "'");
      (a == "--first" ? out.first : out.last) = *n;
    } else {
      return UnknownOption(a);
    }
    return ArgumentProblem();
  });
}

// Sends the notices of the label run to standard error, which keeps standard output free for a
// report or PDF written to "-".
class StderrNotices final : public MessageSink {
 public:
  char Display_Message(MessageKind, std::string_view text) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    ++shown;
    // Returns at once with zero, as a batch run has no key press to wait for.
    return 0;
  }
  int shown = 0;
};

// Swallows the screen output that PrintLabelRange expects to be able to make.
class NoScreen final : public LabelScreen {
 public:
  void ClearScreen() override {}
  void WriteLine(std::string_view) override {}
};

// Loads the job and settings into a Session, then takes one of two ways: a PDF built in memory and
// written at the end, or printer output sent to LPT1 or a report file. Both ways call
// PrintLabelRange with the same session and differ in the paper they hand it.
int RunLabelsCommand(std::span<const std::string_view> raw) {
  LabelsArgs args;
  if (const auto reason = Parse(raw, args)) return Unusable(*reason);

  Session session;
  if (const int code = ReadJobFile(args.job, session.customer, session.job, session.messages)) {
    return Unusable("cannot read job " + args.job + ": " + DosErrorText(code));
  }
  if (auto reason = LoadCompany(args.co, session.company)) return Unusable(*reason);
  if (auto reason = LoadLabels(args.labl, session.label_setup)) return Unusable(*reason);
  if (auto reason = LoadOperation(args.op, session.operation)) return Unusable(*reason);
  // Derived from the operation parameters, so it must follow LoadOperation. Any number format
  // other than 0 selects fractional sizes.
  session.FractionalFormat = session.operation.NumberFormat() != 0;
  // Tested before an output is opened, so an unusable format touches neither a report nor the
  // printer.
  if (!LabelFormatUsable(session.label_setup.Current())) {
    return Unusable("the label format has no labels across; set it up in the program first");
  }
  // The narrowing cannot lose anything, since parsing keeps both numbers between 1 and 999.
  session.LabelFirstSheet = static_cast<std::int16_t>(args.first);
  session.LabelLastSheet = static_cast<std::int16_t>(args.last);

  StderrNotices notices;
  NoScreen screen;
  if (args.pdf) {
    if (args.report) return Unusable("--pdf and --report cannot be given together");
    std::string problem;
    // A sheet named on the command line wins, and in that case the program settings are not even
    // read.
    if (!args.sheet) {
      ProgramSettings settings;
      if (const int code = LoadProgramSettings(settings))
        return Unusable("cannot read settings " + std::string(kProgramSettingsFile) + ": " + DosErrorText(code));
      args.sheet = LabelSheetNamed(PrinterSettingsOf(settings).label_sheet, problem);
      if (!args.sheet) return Unusable("the label sheet of " + std::string(kProgramSettingsFile) + ": " + problem);
    }
    // The part codes of JOB.dtl; the printer's labels are the same without.
    if (!LoadBatchDetails(args.job, session.details, "labels")) return kExitUnusable;
    const LabelSheet& sheet = *args.sheet;
    PdfLabels labels(sheet, session.customer.JobName());
    PdfLabelPaper paper(labels);
    PrintLabelRange(session, paper, notices, screen, args.placements);
    // Leaves before Finish and WriteOutput, so a run without labels does not write the PDF file.
    if (labels.Labels() == 0) return kExitRefused;
    std::string pdf;
    if (!labels.Finish(pdf, problem)) return Unusable("cannot make the PDF: " + problem);
    if (const auto reason = WriteOutput(*args.pdf, pdf, "PDF")) return Unusable(*reason);
    return kExitDone;
  }

  std::unique_ptr<PrinterPort> printer;
  // A second, non-owning pointer to the object that printer owns. It stays null when printing on
  // LPT1 and gives access to Close, which the report needs at the end.
  FilePrinter* report = nullptr;
  if (args.report) {
    auto file = std::make_unique<FilePrinter>(*args.report);
    if (!file->Open()) return Unusable("cannot write report " + *args.report + ": " + file->LastError());
    report = file.get();
    printer = std::move(file);
  } else {
    printer = std::make_unique<Lpt1Printer>();
    // Checked before the first label, so a printer that is not ready ends the run with its own
    // error text.
    if (PrinterNotReady(printer->Status())) {
      return Unusable("the printer LPT1 is not ready: " + printer->LastError());
    }
  }

  Printout printout(*printer, notices);
  PrinterLabelPaper paper(printout);
  const int printed = PrintLabelRange(session, paper, notices, screen, args.placements);
  // Finish has to come before Close, because its result decides whether the report is closed at
  // all: when it is false, the || skips Close.
  const bool whole = printout.Finish();
  // A report only takes the place of the old one when it was written whole.
  if (report != nullptr && (!whole || !report->Close())) {
    return Unusable("cannot write report " + *args.report + ": " + report->LastError());
  }
  // Reached with an incomplete printout only when printing on LPT1, since an incomplete report has
  // already returned above.
  if (!whole) return kExitUnusable;
  // Both conditions are needed for kExitRefused: no label printed and no records counted in the
  // placement file. A range that prints nothing from a file with records still ends in kExitDone.
  if (printed == 0 && CountPlacementRecords(args.placements) <= 0) return kExitRefused;
  return kExitDone;
}

}  // namespace

const BatchCommand kLabelsCommand{"labels", "print the labels of a layout run's sheets", kHelp,
                                  &RunLabelsCommand};

}  // namespace pw::batch
