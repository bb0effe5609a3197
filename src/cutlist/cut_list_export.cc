/*
 * Writes a job as CSV text in a fixed order: header, piece sizes, stock sizes, then kerf, cost and
 * basis. The Kind column tells the rows apart, and the three settings put their number or word
 * under Value. Each row goes through RowWriter, which leaves quoting to CsvField. Things a later
 * import would refuse are still written, with a warning, whereas an unknown cost basis stops the
 * export before any text is made.
 */
#include "cutlist/cut_list_export.h"
#include "numbers/real48_text.h"

#include <initializer_list>

#include "cutlist/csv_columns.h"
#include "cutlist/csv_numbers.h"
#include "cutlist/csv_reader.h"
#include "cutlist/csv_text.h"

namespace pw::cutlist {

namespace {

// Gathers rows into one string that starts with the UTF-8 byte order mark, so the mark is there
// once and ahead of the header.
class RowWriter {
 public:
  explicit RowWriter(char separator) : separator_(separator) {}

  // The fields, then `more` (the details' columns, or none).
  void Row(std::initializer_list<std::string> fields, const std::vector<std::string>& more = {}) {
    bool first = true;
    const auto put = [&](const std::string& f) {
      if (!first) text_ += separator_;
      text_ += CsvField(f, separator_);
      first = false;
    };
    for (const std::string& f : fields) put(f);
    for (const std::string& f : more) put(f);
    text_ += '\n';
  }
  std::string& Text() { return text_; }

 private:
  char separator_;
  std::string text_ = "\xEF\xBB\xBF";
};

// A piece size to cut, or one kept with quantity 0 for a later job.
bool Kept(const JobData& job, int i) {
  // A size with quantity 0 needs both sides above zero; one with only a length is dropped, as is a
  // negative quantity.
  return job.PieceQuantity(i) > 0 ||
         (job.PieceQuantity(i) == 0 && job.PieceLength(i) > 0 && job.PieceHeight(i) > 0);
}

// The details' fields of piece size i: none for a job without details,
// blanks for a row that is no piece.
std::vector<std::string> DetailFields(const PieceDetails* details, int i) {
  // No details means no extra columns at all, while a row that is no piece gets six empty fields,
  // so that it stays as wide as the header.
  if (details == nullptr) return {};
  if (i < 1 || i > PieceDetails::kPieces) return std::vector<std::string>(6);
  std::vector<std::string> fields{details->KeepsDirection(i) ? std::string(kKeepsGrain) : ""};
  for (PieceEdge e : kPieceEdges) fields.push_back(CodePageToUtf8(details->Band(i, e)));
  fields.push_back(CodePageToUtf8(details->PartCode(i)));
  return fields;
}

}  // namespace

std::optional<CutListExport> ExportCutList(const JobData& job, char separator, std::string& error,
                                           const PieceDetails* job_details) {
  const auto basis = static_cast<CostBasisCode>(job.CostBasis());
  // The basis is checked first because the last row can only name these two codes; any other would
  // be written as actual area.
  if (basis != CostBasisCode::kActualArea && basis != CostBasisCode::kSheets) {
    error = "the job's cost basis code " + std::to_string(job.CostBasis()) +
            " is neither 0 (actual area) nor 1 (sheets)";
    return std::nullopt;
  }
  CutListExport out;
  // Details with nothing set count as no details. The header and DetailFields both go by this
  // pointer, so they agree on whether the six columns exist.
  const PieceDetails* details =
      job_details != nullptr && job_details->HasAny() ? job_details : nullptr;
  std::vector<std::string> detail_columns;
  if (details) {
    detail_columns.emplace_back(kGrainColumn);
    for (std::string_view name : kEdgeColumnNames) detail_columns.emplace_back(name);
    detail_columns.emplace_back(kPartCodeColumn);
  }
  RowWriter w(separator);
  const std::string length(kLengthColumn), width(kWidthColumn), quantity(kQuantityColumn),
      description(kDescriptionColumn), kind(kKindColumn), value(kValueColumn);
  w.Row({length, width, quantity, description, kind, value}, detail_columns);
  bool pieces = false;
  // Piece and sheet numbers start at 1, which leaves 0 free to mean "no piece" for DetailFields.
  for (int i = 1; i <= JobData::kPieceSizes; ++i) {
    if (!Kept(job, i)) continue;
    pieces = true;
    if (i > kImportedPieceSizes)
      out.warnings.push_back("piece size " + std::to_string(i) +
                             " is never laid out; importing the list refuses it");
    // The piece's height goes under Width, in the order of the header above.
    w.Row({Real48Text(job.PieceLength(i)), Real48Text(job.PieceHeight(i)),
           std::to_string(job.PieceQuantity(i)), CodePageToUtf8(job.PieceDescription(i)),
           std::string(kPieceKind), ""},
          DetailFields(details, i));
  }
  if (!pieces) out.warnings.push_back("the job has no piece sizes; importing the list refuses it");
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    // A stock size is left out only when all three values are zero, so one with sides but no
    // sheets left still gets its row.
    if (job.SheetLength(k) == 0 && job.SheetHeight(k) == 0 && job.SheetQuantity(k) == 0) continue;
    w.Row({Real48Text(job.SheetLength(k)), Real48Text(job.SheetHeight(k)),
           std::to_string(job.SheetQuantity(k)), "", std::string(kSheetKind), ""},
          DetailFields(details, 0));
  }
  // The four empty fields bring the kind and the value under their own columns.
  w.Row({"", "", "", "", std::string(kKerfKind), Real48Text(job.SawKerf())},
        DetailFields(details, 0));
  w.Row({"", "", "", "", std::string(kCostKind), Real48Text(job.MaterialCost())},
        DetailFields(details, 0));
  w.Row({"", "", "", "", std::string(kBasisKind),
         std::string(basis == CostBasisCode::kSheets ? kSheetsBasis : kActualAreaBasis)},
        DetailFields(details, 0));
  // The writer's text is moved out, so no row may be added after this.
  out.text = std::move(w.Text());
  return out;
}

}  // namespace pw::cutlist
