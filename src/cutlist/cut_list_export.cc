#include "cutlist/cut_list_export.h"
#include "numbers/real48_text.h"

#include <initializer_list>

#include "cutlist/csv_columns.h"
#include "cutlist/csv_numbers.h"
#include "cutlist/csv_reader.h"
#include "cutlist/csv_text.h"

namespace pw::cutlist {

namespace {

class RowWriter {
 public:
  explicit RowWriter(char separator) : separator_(separator) {}

  void Row(std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& f : fields) {
      if (!first) text_ += separator_;
      text_ += CsvField(f, separator_);
      first = false;
    }
    text_ += '\n';
  }
  std::string& Text() { return text_; }

 private:
  char separator_;
  std::string text_ = "\xEF\xBB\xBF";
};

// A piece size to cut, or one kept with quantity 0 for a later job.
bool Kept(const JobData& job, int i) {
  return job.PieceQuantity(i) > 0 ||
         (job.PieceQuantity(i) == 0 && job.PieceLength(i) > 0 && job.PieceHeight(i) > 0);
}

}  // namespace

std::optional<CutListExport> ExportCutList(const JobData& job, char separator, std::string& error) {
  const auto basis = static_cast<CostBasisCode>(job.CostBasis());
  if (basis != CostBasisCode::kActualArea && basis != CostBasisCode::kSheets) {
    error = "the job's cost basis code " + std::to_string(job.CostBasis()) +
            " is neither 0 (actual area) nor 1 (sheets)";
    return std::nullopt;
  }
  CutListExport out;
  RowWriter w(separator);
  const std::string length(kLengthColumn), width(kWidthColumn), quantity(kQuantityColumn),
      description(kDescriptionColumn), kind(kKindColumn), value(kValueColumn);
  w.Row({length, width, quantity, description, kind, value});
  bool pieces = false;
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    if (!Kept(job, i)) continue;
    pieces = true;
    if (i > kImportedPieceSizes)
      out.warnings.push_back("piece size " + std::to_string(i) +
                             " is never laid out; importing the list refuses it");
    w.Row({Real48Text(job.PieceLength(i)), Real48Text(job.PieceHeight(i)),
           std::to_string(job.PieceQuantity(i)), CodePageToUtf8(job.PieceDescription(i)),
           std::string(kPieceKind), ""});
  }
  if (!pieces) out.warnings.push_back("the job has no piece sizes; importing the list refuses it");
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    if (job.SheetLength(k) == 0 && job.SheetHeight(k) == 0 && job.SheetQuantity(k) == 0) continue;
    w.Row({Real48Text(job.SheetLength(k)), Real48Text(job.SheetHeight(k)),
           std::to_string(job.SheetQuantity(k)), "", std::string(kSheetKind), ""});
  }
  w.Row({"", "", "", "", std::string(kKerfKind), Real48Text(job.SawKerf())});
  w.Row({"", "", "", "", std::string(kCostKind), Real48Text(job.MaterialCost())});
  w.Row({"", "", "", "", std::string(kBasisKind),
         std::string(basis == CostBasisCode::kSheets ? kSheetsBasis : kActualAreaBasis)});
  out.text = std::move(w.Text());
  return out;
}

}  // namespace pw::cutlist
