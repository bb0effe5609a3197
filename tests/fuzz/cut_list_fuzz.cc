// libFuzzer target for cut lists: any bytes as a cut list file, read with
// the options the first byte chooses (unit, a material from the list's own,
// a stock sheet, cutting long descriptions).
//
// Checked on every run: the import gives a change or problems, never both
// or neither; every problem says something and names a row of the file or
// none; a change stays within what a job holds; the job and pieces' details
// it makes, exported and imported again, are the same (as every caller
// keeps the details: without them, sizes the list tells apart by their
// bands alone would come back as one); the survey calls a file unreadable
// only when the import refuses it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cutlist/cut_list_export.h"
#include "cutlist/cut_list_import.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace pw;
using namespace pw::cutlist;

constexpr double kLargestSize = 999999.99;

CutListOptions OptionsFrom(std::uint8_t choice, const CutListQuestions& questions) {
  CutListOptions options;
  static constexpr Unit kUnits[] = {Unit::kInch, Unit::kMillimetre, Unit::kCentimetre};
  if (choice & 0x03) options.unit = kUnits[(choice & 0x03) - 1];
  if ((choice & 0x04) && !questions.materials.empty())
    options.material = questions.materials[(choice >> 4) % questions.materials.size()].name;
  if (choice & 0x08) options.sheet = StockSize{96, 48, 10};
  options.cut_descriptions = (choice & 0x80) != 0;
  return options;
}

void CheckChange(const JobChange& change) {
  if (change.pieces.size() > 48) fuzz::Fail("more than 48 piece sizes");
  for (const PieceSize& p : change.pieces) {
    if (!(p.length > 0 && p.length <= kLargestSize && p.height > 0 && p.height <= kLargestSize))
      fuzz::Fail("a piece size out of bounds");
    if (p.quantity < 0 || p.quantity > 999) fuzz::Fail("a piece quantity out of bounds");
    if (p.description.size() > JobData::kDescriptionLength) fuzz::Fail("a description too long");
  }
  if (change.stock && change.stock->size() > JobData::kSheetSizes) fuzz::Fail("more than 6 stock sizes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputBytes input(data, size);
  const std::uint8_t choice = input.Byte();
  const auto rest = input.Take(size);
  const std::string_view file(reinterpret_cast<const char*>(rest.data()), rest.size());

  const CutListQuestions questions = SurveyCutList(file);
  const CutListImport imported = ImportCutList(file, OptionsFrom(choice, questions));
  if (imported.change.has_value() == !imported.problems.empty())
    fuzz::Fail("an import with both a change and problems, or neither");
  if (questions.unreadable && imported.change) fuzz::Fail("an unreadable file was imported");
  const std::size_t lines = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n') +
                                                     std::count(file.begin(), file.end(), '\r') + 1);
  for (const Problem& p : imported.problems)
    if (p.text.empty() || p.row < 0 || static_cast<std::size_t>(p.row) > lines)
      fuzz::Fail("a problem that says nothing or names no row of the file");
  if (!imported.change) return 0;
  CheckChange(*imported.change);

  JobData job;
  PieceDetails details;
  ApplyJobChange(*imported.change, job, &details);
  std::string error;
  const auto exported = ExportCutList(job, ',', error, &details);
  if (!exported) fuzz::Fail("an imported job cannot be exported");
  const CutListImport again = ImportCutList(exported->text, CutListOptions{});
  if (!again.change) fuzz::Fail("an exported list is refused");
  JobData second;
  PieceDetails second_details;
  ApplyJobChange(*again.change, second, &second_details);
  if (second.Bytes() != job.Bytes()) fuzz::Fail("export and import again change the job");
  if (second_details.Bytes() != details.Bytes()) fuzz::Fail("export and import again change the pieces' details");
  return 0;
}
