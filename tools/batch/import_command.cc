// `panelwise-batch import`: a cut list from a spreadsheet becomes a job file.

#include <cstdio>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "import_jobs.h"
#include "cutlist/csv_numbers.h"
#include "cutlist/cut_list_import.h"
#include "platform/dos_error.h"
#include "platform/file_system.h"

namespace pw::batch {
namespace {

// Turns a cut list into job data, either as one job or, with --each-material, through
// ImportEachMaterial. RunImport first settles all options and both file names, then reads the
// whole list into memory and passes a view of it on. For a single job, ImportCutList yields
// problems to print and, if the list is usable, a change for WriteImportedJob to apply. Without a
// change nothing is written: PrintHints names options that could help, and the exit code is 1
// rather than the 2 used for bad arguments or an unreadable list.
constexpr std::string_view kHelp =
    "usage: panelwise-batch import CUTLIST.csv JOB.usr [--unit in|mm|cm]\n"
    "                              [--material NAME | --each-material]\n"
    "                              [--sheet LxH[xN]] [--cut]\n"
    "\n"
    "Reads a cut list (CSV, as a spreadsheet or another cutting program saves\n"
    "it) and writes the job data file JOB.usr. The header row names the\n"
    "columns, in any order; case, blanks and a unit in parentheses do not\n"
    "matter, columns no one reads are named and skipped:\n"
    "\n"
    "  Length                       the first side\n"
    "  Width or Height              the second side\n"
    "  Quantity, Qty, Count, Pcs, Copies\n"
    "                               0 to 999 (0 keeps a size, not cut this\n"
    "                               time); without it, one piece a row\n"
    "  Description, Name, Part name, Label, Part #\n"
    "                               the first one filled; at most 20 characters\n"
    "  Material, Material Name, Thick\n"
    "                               the material (and thickness) of a row\n"
    "  Enabled                      false, no or 0 leaves the row out\n"
    "  Grain, Can Rotate            whether a piece keeps its direction: it\n"
    "                               is then never turned\n"
    "  Edge L1, Edge L2, Edge W1, Edge W2 (or L1 .. W2, Edge Length 1 ..,\n"
    "  Edge Bottom, Top, Left, Right)\n"
    "                               the band of each edge: its name, or yes\n"
    "  Banding, Edging              a banding code: 1L-2W, 2L2W, L1 W2, all\n"
    "  Band, Edge Material          the band of a code or of an edge marked yes\n"
    "                               (default EDGE)\n"
    "  Part Code, Part #, Part No   the part code, at most 12 characters\n"
    "  Kind, Value                  this tool's own rows (see below)\n"
    "\n"
    "Each row is a piece. In a list with a Kind column a row may instead be\n"
    "  sheet   a stock size: length, height, quantity (0 to 999); at most 6\n"
    "  kerf    the saw kerf, in the value column\n"
    "  cost    the material cost per unit area, in the value column\n"
    "  basis   'actual area' or 'sheets', in the value column\n"
    "and rows whose kind starts with # are skipped, as are blank rows.\n"
    "\n"
    "Sizes are greater than 0 and at most 999999.99, written 23.5, 23 1/2 or\n"
    "3/4 (23,5 in a file separated by ';'), with or without a unit: 795 mm,\n"
    "79.5cm, 31 1/4\", 31.25 in. Fields are separated by ',', ';' or tabs\n"
    "(a first line sep=, names it) and may be quoted. The file is UTF-8\n"
    "(with or without a byte order mark), UTF-16 with a byte order mark, or\n"
    "the PC code page. Punctuation the code page lacks (dashes, curly\n"
    "quotes, the multiplication sign, ...) and accented letters it lacks\n"
    "become their nearest form, with a note. Rows of one size and\n"
    "description become one piece size, their quantities added; a layout\n"
    "cuts at most 48 piece sizes, and a list that gives no piece is refused.\n"
    "Pieces are ordered by decreasing area, as the part sizes screen leaves\n"
    "them.\n"
    "\n"
    "  --unit U        convert every size to U (in, mm or cm): sizes with a\n"
    "                  unit, or under a header with one, are converted, bare\n"
    "                  numbers taken as in U. Without it sizes stay as\n"
    "                  written and a list that mixes units is refused\n"
    "  --material M    take only the rows of material M (any case; 'Birch\n"
    "                  3/4' names a thickness too); a list of several\n"
    "                  materials is refused without it, listing them\n"
    "  --each-material one job per material instead of JOB.usr: JOB-BIRCH18.usr\n"
    "                  and so on, named from JOB and the material's letters\n"
    "                  and digits, each with its own details\n"
    "  --sheet LxH[xN] stock size 1 for a list without sheet rows: N sheets\n"
    "                  of L by H (N 1 to 999, default 999); without it such a\n"
    "                  list keeps the stock of an existing JOB.usr\n"
    "  --cut           cut descriptions longer than 20 characters (with a\n"
    "                  note) instead of refusing their rows\n"
    "\n"
    "Every refused row is named with its row number on standard error, and then\n"
    "nothing is written. When JOB.usr exists, its customer and notes are kept,\n"
    "its pieces replaced, and its stock and settings replaced by those the\n"
    "list gives. The grain, bands and part codes go to JOB.dtl beside the job\n"
    "(the program reads them with it; a list without any removes an old one).\n"
    "Exit status: 0 when written, 1 when rows were refused, 2 for unusable\n"
    "arguments or files.\n";

// A cut list larger than this is no cut list.
constexpr std::size_t kLargestCutList = 4 << 20;
// Inclusive limit for either side given to --sheet.
constexpr double kLargestSize = 999999.99;
// Serves twice in SheetOption: as the highest count accepted and as the count used when none is
// given.
constexpr int kLargestSheets = 999;

// Returns the exit code as well as printing the reason, so a caller can report and leave in one
// return statement.
int Unusable(const std::string& reason) {
  std::fprintf(stderr, "panelwise-batch import: %s\n", reason.c_str());
  return kExitUnusable;
}

// Matches the exact lower-case spellings only: "MM" or an empty value gives nullopt, which
// RunImport reports as a bad argument.
std::optional<cutlist::Unit> UnitOption(std::string_view text) {
  if (text == "in") return cutlist::Unit::kInch;
  if (text == "mm") return cutlist::Unit::kMillimetre;
  if (text == "cm") return cutlist::Unit::kCentimetre;
  return std::nullopt;
}

// "2440x1220" or "2440x1220x10".
std::optional<cutlist::StockSize> SheetOption(std::string_view text) {
  // Splits at every x or X. For "2440x1220x10" the separators are found at 4 and 9, so the parts
  // are "2440", "1220" and "10", and the third search finds nothing and ends the loop.
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t x = text.find_first_of("xX", at);
    // With no separator left, npos as the length takes the rest of the text. After a trailing x,
    // at equals the text's size, which substr allows: "2440x" gives "2440" and an empty part.
    parts.push_back(text.substr(at, x == std::string_view::npos ? x : x - at));
    if (x == std::string_view::npos) break;
    at = x + 1;
  }
  // Must come before parts[1] is read: a value without any x has just one part. Four or more parts
  // are refused as well, instead of ignoring the extra ones.
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
  const auto length = cutlist::ParseMeasure(parts[0], false);
  const auto height = cutlist::ParseMeasure(parts[1], false);
  // A missing count becomes 999, so "2440x1220" means the same as "2440x1220x999". A count that is
  // given but cannot be parsed stays empty and is refused below.
  const auto count = parts.size() == 3 ? cutlist::ParseWholeNumber(parts[2]) : std::optional<int>(kLargestSheets);
  // The empty test has to stand first, since the comparisons dereference the optional. Both sides
  // pass through the same limits: 0 is refused, 999999.99 is accepted.
  for (const auto& side : {length, height})
    if (!side || *side <= 0 || *side > kLargestSize) return std::nullopt;
  if (!count || *count < 1 || *count > kLargestSheets) return std::nullopt;
  return cutlist::StockSize{*length, *height, *count};
}

// What to give on the command line for the questions the list leaves open.
void PrintHints(std::string_view text, const cutlist::CutListOptions& options) {
  // Looks at the list's text itself, independently of the options, which is why the hints below
  // also check whether the matching option was already given.
  const cutlist::CutListQuestions questions = cutlist::SurveyCutList(text);
  if (!options.cut_descriptions) {
    // Runs the import again on a copy of the options with cutting switched on, and throws the
    // result away. The hint appears only if that trial gives a change, so --cut is not suggested
    // while something else would still stop the list.
    cutlist::CutListOptions cutting = options;
    cutting.cut_descriptions = true;
    if (cutlist::ImportCutList(text, cutting).change)
      std::fprintf(stderr, "panelwise-batch import: give --cut to cut the descriptions that are too long\n");
  }
  if (questions.NeedsMaterial() && !options.material)
    std::fprintf(stderr, "panelwise-batch import: give --material NAME to take one material\n");
  if (questions.NeedsUnit() && !options.unit)
    std::fprintf(stderr, "panelwise-batch import: give --unit in, mm or cm to convert every size to it\n");
}

int RunImport(std::span<const std::string_view> args) {
  std::vector<std::string> files;
  cutlist::CutListOptions options;
  bool each_material = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool takes_value = a == "--unit" || a == "--material" || a == "--sheet";
    // Checked ahead of the branches because they read args[++i] without a test of their own.
    // Whatever follows is taken as the value, even if it looks like an option: "--material --cut"
    // asks for a material named "--cut".
    if (takes_value && i + 1 >= args.size()) return Unusable("option " + std::string(a) + " needs a value");
    if (a == "--cut") {
      options.cut_descriptions = true;
    } else if (a == "--each-material") {
      each_material = true;
    } else if (a == "--unit") {
      options.unit = UnitOption(args[++i]);
      if (!options.unit) return Unusable("--unit takes in, mm or cm");
    } else if (a == "--material") {
      // Each later --material replaces the one before it, so the last one counts.
      options.material = std::string(args[++i]);
    } else if (a == "--sheet") {
      options.sheet = SheetOption(args[++i]);
      if (!options.sheet)
        return Unusable("--sheet takes LENGTHxHEIGHT or LENGTHxHEIGHTxCOUNT, for example 2440x1220x10 "
                        "(sizes above 0 and at most 999999.99, count 1 to 999)");
    } else if (a.size() > 1 && a.starts_with('-')) {
      return Unusable("unknown option " + std::string(a) + " (try --help)");
    } else {
      files.emplace_back(a);
    }
  }
  if (files.size() != 2) return Unusable("give the cut list and the job file (try --help)");
  // Tested after the loop so that the two options are caught together in either order.
  if (each_material && options.material) return Unusable("give --material or --each-material, not both");
  const std::string& csv = files[0];
  const std::string& job_name = files[1];

  std::vector<std::uint8_t> bytes;
  // The read limit is one byte above the largest list allowed, so the size test that follows can
  // tell a file of exactly 4194304 bytes, which is accepted, from a longer one.
  if (const int code = ReadFileBytes(csv, bytes, kLargestCutList + 1))
    return Unusable("cannot read " + csv + ": " + DosErrorText(code));
  if (bytes.size() > kLargestCutList) return Unusable(csv + " is too large for a cut list");

  // A view, not a copy: bytes must stay alive and unchanged until the import has finished with the
  // text.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Leaves before the single-job path, so neither the problem listing nor PrintHints below runs
  // for this option, and the result is used directly as the exit code.
  if (each_material) return ImportEachMaterial(csv, text, job_name, options);
  const cutlist::CutListImport imported = cutlist::ImportCutList(text, options);
  // Problems are printed whether or not a change came out, each after the list's name rather than
  // the tool's.
  for (const cutlist::Problem& p : imported.problems)
    std::fprintf(stderr, "%s: %s\n", csv.c_str(), p.Message().c_str());
  // The presence of a change decides between writing and refusing, not the number of problems.
  // WriteImportedJob is therefore reached only with a change present.
  if (!imported.change) {
    PrintHints(text, options);
    std::fprintf(stderr, "panelwise-batch import: %zu problem(s); %s not written\n",
                 imported.problems.size(), job_name.c_str());
    // Tells a calling script that the list was read but its contents were refused, as opposed to 2
    // for arguments or files that cannot be used.
    return kExitRefused;
  }
  return WriteImportedJob(csv, job_name, imported);
}

}  // namespace

// The values follow the field order of BatchCommand: name, summary, help, run. RunImport has
// internal linkage, so other files reach it through this pointer.
const BatchCommand kImportCommand{"import", "make a job file from a CSV cut list", kHelp, &RunImport};

}  // namespace pw::batch
