// `panelwise-batch layout`: the layout run of "Printer & Screen Output"
// after the printer said ready, with files in place of the printer and the
// screen.

#include <cstdio>
#include <optional>
#include <string>

#include "batch_commands.h"
#include "job_arguments.h"
#include "job_details.h"
#include "engine/chosen_layout_run.h"
#include "records/placement_file_sink.h"
#include "engine/seeded_random.h"
#include "printing/cut_list_csv.h"
#include "printing/line_writer.h"
#include "printing/printed_layout_output.h"
#include "printing/svg_files.h"
#include "platform/dos_error.h"
#include "platform/file_system.h"
#include "platform/clock.h"
#include "layout_search_options.h"
#include "pdf/report_pdf.h"
#include "output_files.h"
#include "report_options.h"
#include "printing/cover_page.h"
#include "records/cut_settings.h"
#include "records/job_checks.h"
#include "records/job_file.h"
#include "records/layout_search_settings.h"
#include "records/printer_settings.h"
#include "records/settings_files.h"
#include "records/strong_threads_setting.h"

namespace pw::batch {
namespace {

constexpr std::string_view kHelp =
    "usage: panelwise-batch layout JOB.usr [--op FILE] [--placements FILE]\n"
    "                              [--report FILE] [--job-out FILE] [--seed N]\n"
    "                              [--co FILE] [--now \"YYYY-MM-DD HH:MM:SS\"]\n"
    "                              [--svg FOLDER] [--pdf FILE] [--paper a4|letter]\n"
    "                              [--optimizer standard|strong]\n"
    "                              [--time-limit SECONDS] [--threads N]\n"
    "                              [--cuts FILE] [--trim T]\n"
    "\n"
    "Lays out the job as the menu item \"Printer & Screen Output\" does once the\n"
    "printer is ready: checks the sheet and piece sizes, then lays out one stock\n"
    "sheet after another. The pieces that keep their direction by JOB.dtl beside\n"
    "the job are never turned.\n"
    "\n"
    "  --op FILE          operation parameters (default: Op.set of the current\n"
    "                     folder; all zero when it is missing)\n"
    "  --placements FILE  placement file, one record per sheet (default: BF.lbl)\n"
    "  --report FILE      what the printer receives: the cover pages (when the\n"
    "                     parameters ask for them), the sheet pages and the\n"
    "                     summary page; - for standard output (default: not kept)\n"
    "  --co FILE          company record for the cover (default: Co.set)\n"
    "  --now TIME         date and time on the cover (default: the clock)\n"
    "  --job-out FILE     the job file after the run, with the stock it used taken\n"
    "                     off the sheet quantities (its details beside it)\n"
    "  --svg FOLDER       a drawing to scale of every cutting pattern\n"
    "                     (sheet-NNN.svg, by its first sheet) and index.html\n"
    "                     showing them all with the summary figures; grain,\n"
    "                     banded edges and part codes are drawn, and the\n"
    "                     banding each band takes is added up\n"
    "  --pdf FILE         the same pages as PDF, made for paper: the cover pages,\n"
    "                     a page for every pattern with its sheet drawn to scale\n"
    "                     and its part list, and the summary; - for standard\n"
    "                     output; grain, banded edges and part codes are\n"
    "                     drawn, and the summary ends with the banding each\n"
    "                     band takes\n"
    "  --paper NAME       the PDF's paper: a4 or letter (default: as Panelwise.cfg\n"
    "                     of the current folder says, else a4)\n"
    "  --seed N           seed of the random choices (default: the time of day);\n"
    "                     a run with Iterations 1 makes no random choice\n"
    "  --optimizer NAME   the layout search: standard (the program's strip\n"
    "                     search) or strong (the strong optimizer: fewer sheets,\n"
    "                     same files and pages, patterns of strips, columns and\n"
    "                     stacked pieces); default: as Panelwise.cfg (or an\n"
    "                     earlier Search.set) of the current folder chooses,\n"
    "                     standard when neither does\n"
    "  --time-limit S     seconds the strong search may take, the whole run\n"
    "                     (default: the limit in Panelwise.cfg, 0.5 when it\n"
    "                     sets none); only for a strong search\n"
    "  --threads N        searches the strong search runs side by side, one a\n"
    "                     thread: 0 for every core, 1 for a single search\n"
    "                     (default: search_threads in Panelwise.cfg, else 0);\n"
    "                     only for a strong search\n"
    "  --cuts FILE        every saw cut of every pattern as CSV, one line a cut\n"
    "                     after a header, in the job's unit (- for standard\n"
    "                     output): pattern (its first sheet), length, height\n"
    "                     (the stock size), cut (1.. in the sawyer's order),\n"
    "                     stage (0 the edge trim, 1 right across the sheet,\n"
    "                     ...), axis (x: along x = at from y = from to y = to;\n"
    "                     y: along y = at from x = from to x = to; the kerf\n"
    "                     lies between at and at + kerf), at, from, to, then\n"
    "                     sheets, part, direction, fence, cut_length\n"
    "  --trim T           strip taken off every edge of a stock sheet before the\n"
    "                     first cut, in the job's unit, 0 to 999 (default: the\n"
    "                     edge_trim of Panelwise.cfg, else 0)\n"
    "\n"
    "With print_cut_sequence = yes in Panelwise.cfg the report has each sheet's\n"
    "cut list after its page and the job's cut totals on the summary page.\n"
    "Notices and the checks' messages go to standard error. The pause after each\n"
    "sheet is not made (there is no keyboard).\n"
    "Exit status: 0 after a run, 1 when the checks refused the job, 2 for unusable\n"
    "arguments or files that cannot be read or written.\n";

// Options as given. The optionals stay empty when an option is absent, so that RunLayoutCommand
// can tell "not given" from a value such as 0 and fall back to the program settings, the default
// file or the clock.
struct LayoutArgs {
  std::string job;
  std::optional<std::string> op;
  std::string placements{kPlacementFileName};
  std::optional<std::string> report;
  std::optional<std::string> job_out;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> co;
  std::optional<DateTime> now;
  std::optional<std::string> svg;
  std::optional<std::string> pdf;
  std::optional<Paper> paper;
  std::optional<LayoutSearch> search;
  std::optional<double> time_limit;
  std::optional<std::string> cuts;
  std::optional<double> trim;
  std::optional<int> threads;
};

int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch layout: %s\n", reason.c_str());
  return kExitUnusable;
}

// Builds "what name: reason" from a DOS error code, for example "cannot read job" followed by the
// file name and the error text.
std::string FileError(std::string_view what, std::string_view name, int code) {
  return std::string(what) + " " + std::string(name) + ": " + DosErrorText(code);
}

// Fills `out` or returns the reason the arguments are unusable.
ArgumentProblem Parse(std::span<const std::string_view> args, LayoutArgs& out) {
  // Called once per option with its value. A returned text stops the command; an empty
  // ArgumentProblem at the end means the value was stored.
  const auto take = [&](std::string_view a, const std::string& value) {
    if (a == "--op") out.op = value;
    else if (a == "--placements") out.placements = value;
    else if (a == "--report") out.report = value;
    else if (a == "--job-out") out.job_out = value;
    else if (a == "--co") out.co = value;
    else if (a == "--svg") out.svg = value;
    else if (a == "--cuts") out.cuts = value;
    else if (a == "--trim") {
      const auto trim = NumberFrom<double>(value);
      // Written as a negated range so that "nan", which from_chars accepts as a double, is refused
      // too: comparisons with it are false, and "*trim < 0 || *trim > kMostEdgeTrim" would let it
      // through. A trim of 0 is allowed and overrides the one in the settings.
      if (!trim || !(*trim >= 0 && *trim <= kMostEdgeTrim))
        return ArgumentProblem("--trim takes a length from 0 to 999 in the job's unit, not '" + value + "'");
      out.trim = trim;
    }
    else if (a == "--pdf") out.pdf = value;
    else if (a == "--paper") return ParsePaper(value, out.paper);
    else if (a == "--optimizer") {
      out.search = SearchNamed(value);
      if (!out.search)
        return ArgumentProblem("--optimizer takes 'standard' or 'strong', not '" + value + "'");
    }
    else if (a == "--time-limit") {
      const auto seconds = NumberFrom<double>(value);
      // The same negated form keeps out "nan". Here 0 is refused, while 0.5 and 3600 are accepted.
      if (!seconds || !(*seconds > 0 && *seconds <= 3600))
        return ArgumentProblem("--time-limit takes seconds above 0 and up to 3600, not '" + value + "'");
      out.time_limit = seconds;
    }
    else if (a == "--threads") {
      const auto threads = NumberFrom<int>(value);
      // Whole numbers have no "nan", so plain comparisons do. 0 is a valid value here.
      if (!threads || *threads < 0 || *threads > kMostStrongThreads)
        return ArgumentProblem("--threads takes a whole number from 0 to " + std::to_string(kMostStrongThreads) +
                               ", not '" + value + "'");
      out.threads = threads;
    }
    else if (a == "--now") {
      DateTime now;
      // The time is parsed into a local first, so out.now is set only when the text was usable.
      if (auto reason = ParseNow(value, now)) return reason;
      out.now = now;
    }
    else if (a == "--seed") {
      // Parsing as an unsigned 32-bit number refuses "-1" as well as 4294967296, one past the
      // largest seed.
      const auto seed = NumberFrom<std::uint32_t>(value);
      if (!seed) return ArgumentProblem("--seed takes a whole number from 0 to 4294967295, not '" + value + "'");
      out.seed = seed;
    } else {
      return UnknownOption(a);
    }
    return ArgumentProblem();
  };
  return ParseJobArguments(args, out.job, take);
}

// Passes the messages of the job checks to standard error and returns zero without waiting for an
// answer.
class StderrMessages final : public MessageSink {
 public:
  char Display_Message(MessageKind, std::string_view text) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return 0;
  }
};

// Stands where the keyboard and screen would be during the run: notices go to standard error, and
// the wait after a sheet returns immediately, so the run goes through without stopping.
class StderrInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view text) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  void WaitAfterSheet() override {}
};

// An explicitly named parameters file must be there and whole.
std::optional<std::string> CheckOperationFile(const std::string& name) {
  // Gives the reason the file cannot be used, or nothing. It is called for a file named with --op;
  // the default file skips it, because a missing default is allowed and means zero parameters.
  std::uint64_t size = 0;
  if (const int code = FileSizeOf(name, size)) return FileError("cannot read", name, code);
  // A longer file passes; what matters is that at least kSize bytes are there.
  if (size < OperationParameters::kSize)
    return name + " is too short for the operation parameters (" +
           std::to_string(OperationParameters::kSize) + " bytes)";
  return std::nullopt;
}

// `what` names the text in a failure: "report", "cut list".
int WriteText(std::string_view what, const std::string& name, const std::string& text) {
  // Returns 0 on success and kExitUnusable after printing the reason, so callers compare the
  // result with 0.
  if (const auto reason = WriteOutput(name, text, what)) return Unusable(*reason);
  return 0;
}

// Completes the pages into one string and writes it in a single step. If Finish fails, the output
// file is not touched. The result follows WriteText: 0 for success, kExitUnusable otherwise.
int FinishPdf(const std::string& name, PdfReport& report) {
  std::string pdf, problem;
  if (!report.Finish(pdf, problem)) return Unusable("cannot make the PDF: " + problem);
  return WriteText("PDF", name, pdf);
}

// Runs in a fixed order: arguments and settings, job and details, cover pages, job checks, the
// layout itself, then the requested files. Up to the checks an unreadable input ends the command;
// after the run a failed output is noted in the status and the remaining outputs are still tried.
int RunLayoutCommand(std::span<const std::string_view> raw) {
  LayoutArgs args;
  if (const auto reason = Parse(raw, args)) return Unusable(*reason);
  // Read once and used for several fallbacks further down: search, threads, paper, cut sequence
  // and edge trim.
  ProgramSettings settings;
  if (const int code = LoadProgramSettings(settings))
    return Unusable(FileError("cannot read settings", kProgramSettingsFile, code));
  ChosenSearch chosen;
  if (const auto reason =
          ResolveSearch(args.search, args.time_limit, SavedLayoutSearch(settings), chosen))
    return Unusable(*reason);
  // Comes after ResolveSearch because it works on the search that call has put in chosen.
  if (const auto reason = ResolveThreads(args.threads, settings, chosen)) return Unusable(*reason);

  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  if (const int code = ReadJobFile(args.job, customer, job, messages))
    return Unusable(FileError("cannot read job", args.job, code));
  // The same details guide the layout, go into the drawings and are saved beside the job of
  // --job-out.
  PieceDetails details;
  if (!LoadBatchDetails(args.job, details, "layout")) return kExitUnusable;
  OperationParameters params;
  if (args.op) {
    if (const auto reason = CheckOperationFile(*args.op)) return Unusable(*reason);
    LoadOperationParameters(params, *args.op);
  } else {
    LoadOperationParameters(params);
  }

  CompanyInfo company;
  if (auto reason = LoadCompany(args.co, company)) return Unusable(*reason);

  // The cover pages are printed before the job's checks, as in the program.
  TextLineWriter report;
  const bool fractional = params.NumberFormat() != 0;
  // Three steps: the --paper option, then the paper named in the settings, then A4 when that name
  // gives no paper.
  const Paper paper = args.paper.value_or(PaperNamed(PrinterSettingsOf(settings).paper).value_or(Paper::kA4));
  // Stays empty without --pdf, and later code tests it to decide whether PDF work is due.
  std::optional<PdfReport> pdf;
  if (args.pdf) pdf.emplace(paper, fractional, customer.JobName(), PrintCutSequence(settings));
  if (params.PrintCoverReport()) {
    // Fetched once so that the text cover and the PDF cover carry the same time.
    const DateTime now = PrintingTime(args.now);
    PrintCover(report, company, customer, job, messages, fractional, now);
    if (pdf) pdf->Cover(company, customer, job, messages, now);
  }

  StderrMessages check_messages;
  // A refused job still delivers the cover pages made so far. The report is written whenever it
  // was asked for, even with no text, while the PDF needs at least one page. The status is
  // kExitRefused whatever becomes of these writes.
  if (!CheckJobInput(job, check_messages)) {
    if (args.report) WriteText("report", *args.report, report.Text());
    if (pdf && pdf->Pages() > 0) FinishPdf(*args.pdf, *pdf);
    return kExitRefused;
  }

  // Appends to the same writer as the cover, so the report text holds the cover first and the
  // sheet pages after it.
  PrintedLayoutOutput printed(report, fractional, PrintCutSequence(settings));
  SilentLayoutOutput no_pdf;
  // The cast gives both branches of the conditional a common type; PdfReport and
  // SilentLayoutOutput are different classes and would not convert to each other. Without a PDF
  // the second output is the silent one.
  BothLayoutOutputs pages(printed, pdf ? static_cast<LayoutOutput&>(*pdf) : no_pdf);
  // Sits in front of the page outputs and keeps the patterns, which the cut list and the drawings
  // read after the run.
  PatternRecorder output(pages);
  PlacementFileSink placements(args.placements);
  StderrInteraction interaction;
  // One seed for whichever search runs, so --seed repeats a run exactly.
  const std::uint32_t seed = args.seed.value_or(TimeOfDaySeed(SystemClock().Now()));
  // Both the random source and chosen.strong.Seed get this seed, so it must be settled before
  // RunChosenLayout is called.
  SeededRandom random(seed);
  // The --trim value takes precedence over the edge trim of the settings, including when it is 0.
  const LayoutRunInput input{job, messages, params, args.trim.value_or(EdgeTrim(settings)), &details};
  chosen.strong.Seed = seed;
  const RunSummary summary =
      RunChosenLayout(chosen, input, LayoutRunPorts{output, placements, interaction, random});

  // Starts as done and is changed only by failures, so a later success cannot hide an earlier
  // error.
  int status = kExitDone;
  if (const int code = placements.FirstError())
    status = Unusable(CannotWrite("placements", args.placements, code));
  if (args.report && WriteText("report", *args.report, report.Text()) != 0) status = kExitUnusable;
  if (args.cuts) {
    // Names the patterns whose cuts could not be worked out, by sheet number. This is a notice and
    // leaves the exit status alone.
    for (const DrawnPattern& p : output.Patterns())
      if (!p.Cuts.Cuttable()) std::fprintf(stderr, "sheet %d: %s\n", p.SheetNo, p.Cuts.Failure.c_str());
    if (WriteText("cut list", *args.cuts, CutListCsv(output.Patterns())) != 0) status = kExitUnusable;
  }
  if (pdf && FinishPdf(*args.pdf, *pdf) != 0) status = kExitUnusable;
  if (args.svg) {
    // Receives the name of the drawing that could not be written, for use in the message.
    std::string failed;
    if (const int code = WriteLayoutDrawings(*args.svg, output.Patterns(), summary, job,
                                             customer.JobName(), fractional, failed, &details))
      status = Unusable(CannotWrite("drawing", failed, code));
  }
  // Done after the run so that the job carries the stock quantities left by it. The details are
  // saved only when the job file was written; otherwise the first failure is the one reported.
  if (args.job_out) {
    if (const int code = WriteJobFile(*args.job_out, customer, job, messages))
      status = Unusable(CannotWrite("job", *args.job_out, code));
    else if (!SaveBatchDetails(*args.job_out, details, "layout"))
      status = kExitUnusable;
  }
  return status;
}

}  // namespace

// Ties the command's name, summary and help text to RunLayoutCommand, and is the one thing here
// defined outside the unnamed namespace.
const BatchCommand kLayoutCommand{"layout", "lay out a job file's sheets (placements, report)", kHelp,
                                  &RunLayoutCommand};

}  // namespace pw::batch
