#include "cutlist/cut_list_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "cutlist/csv_columns.h"
#include "cutlist/csv_numbers.h"
#include "cutlist/csv_reader.h"
#include "cutlist/csv_text.h"
#include "shell/piece_order.h"
#include "shell/format.h"

namespace pw::cutlist {

namespace {

enum Column { kKind, kLength, kHeight, kQuantity, kDescription, kValue, kColumns };

struct ColumnName {
  std::string_view name;
  Column column;
};
constexpr ColumnName kColumnNames[] = {
    {kKindColumn, kKind},         {kLengthColumn, kLength},
    {kHeightColumn, kHeight},     {kQuantityColumn, kQuantity},
    {"qty", kQuantity},           {kDescriptionColumn, kDescription},
    {kValueColumn, kValue},
};
constexpr std::string_view kCanonicalName[kColumns] = {kKindColumn,     kLengthColumn,
                                                       kHeightColumn,   kQuantityColumn,
                                                       kDescriptionColumn, kValueColumn};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A refused row: the message already carries its row number.
struct Refusal {
  std::string text;
};

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string BoundText(double bound) {
  const std::string t = FormatFixed(bound, 0, 2);
  return t.ends_with(".00") ? t.substr(0, t.size() - 3) : t;
}

class Importer {
 public:
  Importer(std::vector<CsvRow> rows, CsvEncoding encoding, char separator,
           const CutListOptions& options)
      : rows_(std::move(rows)), encoding_(encoding), decimal_comma_(separator == ';'),
        options_(options) {}

  CutListImport Run() {
    if (rows_.empty()) {
      result_.errors.push_back("row 1: the file is empty; it needs a header row naming the columns");
      return std::move(result_);
    }
    if (!ReadHeader(rows_.front())) return std::move(result_);
    for (std::size_t r = 1; r < rows_.size(); ++r) {
      current_ = &rows_[r];
      if (auto refusal = ReadRow()) result_.errors.push_back(refusal->text);
    }
    if (result_.errors.empty()) {
      NormaliseSheet(result_.job);
      OrderPiecesByArea(result_.job);
    }
    return std::move(result_);
  }

 private:
  bool ReadHeader(const CsvRow& header) {
    column_of_.fill(-1);
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
      const std::string name = Lower(header.fields[i]);
      if (name.empty()) continue;
      const auto* known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                       [&](const ColumnName& c) { return c.name == name; });
      if (known == std::end(kColumnNames)) {
        return HeaderError("unknown column " + Quoted(header.fields[i]) +
                           " (the columns are kind, length, height, quantity, description, value)");
      }
      if (column_of_[known->column] >= 0)
        return HeaderError("the column " + std::string(kCanonicalName[known->column]) +
                           " is named twice");
      column_of_[known->column] = static_cast<int>(i);
    }
    if (column_of_[kKind] < 0)
      return HeaderError("the header row names no 'kind' column (sheet, piece, kerf, cost or basis)");
    header_width_ = header.fields.size();
    return true;
  }

  bool HeaderError(const std::string& text) {
    result_.errors.push_back("row 1: " + text);
    return false;
  }

  std::string Field(Column c) const {
    const int i = column_of_[c];
    if (i < 0 || static_cast<std::size_t>(i) >= current_->fields.size()) return {};
    return current_->fields[i];
  }
  bool Given(Column c) const { return !Field(c).empty(); }

  Refusal Refuse(const std::string& text) const {
    return Refusal{"row " + std::to_string(current_->number) + ": " + text};
  }

  std::optional<Refusal> ReadRow() {
    const auto& f = current_->fields;
    if (std::all_of(f.begin(), f.end(), [](const std::string& s) { return s.empty(); }))
      return std::nullopt;
    for (std::size_t i = header_width_; i < f.size(); ++i)
      if (!f[i].empty())
        return Refuse("the row has " + std::to_string(f.size()) + " fields; the header names " +
                      std::to_string(header_width_) + " columns");
    const std::string kind = Lower(Field(kKind));
    if (kind.starts_with('#')) return std::nullopt;  // a comment row
    if (kind == kSheetKind) return ReadSheet();
    if (kind == kPieceKind) return ReadPiece();
    if (kind == kKerfKind || kind == kCostKind || kind == kBasisKind) return ReadSetting(kind);
    if (kind.empty()) return Refuse("the kind is blank (sheet, piece, kerf, cost or basis)");
    return Refuse("unknown kind " + Quoted(Field(kKind)) + " (sheet, piece, kerf, cost or basis)");
  }

  // Only the columns in `allowed` may be filled on a row of this kind.
  std::optional<Refusal> OnlyColumns(std::string_view kind, std::initializer_list<Column> allowed) {
    for (int c = kLength; c < kColumns; ++c) {
      if (std::find(allowed.begin(), allowed.end(), c) != allowed.end()) continue;
      if (!Given(static_cast<Column>(c))) continue;
      const bool setting = allowed.size() == 1 && *allowed.begin() == kValue;
      return Refuse("a " + std::string(kind) + " row has no " + std::string(kCanonicalName[c]) +
                    "; leave that column blank" +
                    (setting ? " (the " + std::string(kind) + " goes in the value column)" : ""));
    }
    return std::nullopt;
  }

  std::optional<double> Measure(Column c, double lowest, bool lowest_allowed,
                                std::optional<Refusal>& refusal) {
    const std::string name(kCanonicalName[c]);
    const std::string text = Field(c);
    if (column_of_[c] < 0) {
      refusal = Refuse("the header row names no '" + name + "' column");
      return std::nullopt;
    }
    if (text.empty()) {
      refusal = Refuse("the " + name + " is blank");
      return std::nullopt;
    }
    const auto value = ParseMeasure(text, decimal_comma_);
    const std::string range = (lowest_allowed ? "from " + BoundText(lowest) + " to "
                                              : "greater than " + BoundText(lowest) + " and at most ") +
                              BoundText(kLargestMeasure);
    if (!value) {
      refusal = Refuse("the " + name + " " + Quoted(text) + " is not a number");
      return std::nullopt;
    }
    if (*value < lowest || (!lowest_allowed && *value == lowest) || *value > kLargestMeasure) {
      refusal = Refuse("the " + name + " " + text + " is out of bounds: it must be " + range);
      return std::nullopt;
    }
    return value;
  }

  std::optional<int> Quantity(int lowest, std::optional<Refusal>& refusal) {
    const std::string text = Field(kQuantity);
    if (column_of_[kQuantity] < 0) {
      refusal = Refuse("the header row names no 'quantity' column");
      return std::nullopt;
    }
    const std::string range = "a whole number from " + std::to_string(lowest) + " to " +
                              std::to_string(kLargestQuantity);
    if (text.empty()) {
      refusal = Refuse("the quantity is blank; it must be " + range);
      return std::nullopt;
    }
    const auto value = ParseWholeNumber(text);
    if (!value || *value < lowest || *value > kLargestQuantity) {
      refusal = Refuse("the quantity " + text + " is out of bounds: it must be " + range);
      return std::nullopt;
    }
    return value;
  }

  std::optional<Refusal> ReadSheet() {
    if (auto r = OnlyColumns(kSheetKind, {kLength, kHeight, kQuantity})) return r;
    std::optional<Refusal> refusal;
    const auto length = Measure(kLength, 0, false, refusal);
    const auto height = length ? Measure(kHeight, 0, false, refusal) : std::nullopt;
    // A job saved after a run may hold stock sizes used up to 0 sheets.
    const auto quantity = height ? Quantity(0, refusal) : std::nullopt;
    if (refusal) return refusal;
    if (sheets_ == JobData::kSheetSizes)
      return Refuse("too many stock sizes: a job holds at most " +
                    std::to_string(JobData::kSheetSizes));
    ++sheets_;
    result_.job.SetSheetLength(sheets_, *length);
    result_.job.SetSheetHeight(sheets_, *height);
    result_.job.SetSheetQuantity(sheets_, static_cast<std::int16_t>(*quantity));
    return std::nullopt;
  }

  std::optional<Refusal> ReadPiece() {
    if (auto r = OnlyColumns(kPieceKind, {kLength, kHeight, kQuantity, kDescription})) return r;
    std::optional<Refusal> refusal;
    const auto length = Measure(kLength, 0, false, refusal);
    const auto height = length ? Measure(kHeight, 0, false, refusal) : std::nullopt;
    const auto quantity = height ? Quantity(1, refusal) : std::nullopt;
    if (refusal) return refusal;
    std::string refused;
    auto description = ToCodePage(Field(kDescription), encoding_, refused);
    if (!description)
      return Refuse("the description holds " + refused + ", which the PC code page cannot hold");
    if (description->size() > JobData::kDescriptionLength) {
      const std::string limit = std::to_string(JobData::kDescriptionLength);
      if (!options_.cut_descriptions)
        return Refuse("the description is " + std::to_string(description->size()) +
                      " characters long; a job holds at most " + limit + " (--cut cuts it)");
      description->resize(JobData::kDescriptionLength);
      result_.warnings.push_back("row " + std::to_string(current_->number) +
                                 ": description cut to " + limit + " characters: " +
                                 CodePageToUtf8(*description));
    }
    if (pieces_ == kImportedPieceSizes)
      return Refuse("too many piece sizes: a layout cuts at most " +
                    std::to_string(kImportedPieceSizes));
    ++pieces_;
    result_.job.SetPieceLength(pieces_, *length);
    result_.job.SetPieceHeight(pieces_, *height);
    result_.job.SetPieceQuantity(pieces_, static_cast<std::int16_t>(*quantity));
    result_.job.SetPieceDescription(pieces_, *description);
    return std::nullopt;
  }

  std::optional<Refusal> ReadSetting(const std::string& kind) {
    if (auto r = OnlyColumns(kind, {kValue})) return r;
    int& seen = kind == kKerfKind ? kerf_row_ : kind == kCostKind ? cost_row_ : basis_row_;
    if (seen > 0)
      return Refuse("the " + kind + " is given twice (first on row " + std::to_string(seen) + ")");
    if (column_of_[kValue] < 0)
      return Refuse("a " + kind + " row needs a 'value' column in the header row");
    if (kind == kBasisKind) {
      const std::string value = Lower(Field(kValue));
      if (value == kActualAreaBasis || value == "area" || value == "0") {
        result_.job.SetCostBasis(static_cast<std::int16_t>(CostBasisCode::kActualArea));
      } else if (value == kSheetsBasis || value == "# sheets" || value == "1") {
        result_.job.SetCostBasis(static_cast<std::int16_t>(CostBasisCode::kSheets));
      } else {
        return Refuse("the basis " + Quoted(Field(kValue)) + " is neither 'actual area' nor 'sheets'");
      }
    } else {
      std::optional<Refusal> refusal;
      const auto value = Measure(kValue, 0, true, refusal);
      if (refusal) return refusal;
      if (kind == kKerfKind) result_.job.SetSawKerf(*value);
      else result_.job.SetMaterialCost(*value);
    }
    seen = current_->number;
    return std::nullopt;
  }

  std::vector<CsvRow> rows_;
  CsvEncoding encoding_;
  bool decimal_comma_;
  CutListOptions options_;
  std::array<int, kColumns> column_of_{};
  std::size_t header_width_ = 0;
  const CsvRow* current_ = nullptr;
  int sheets_ = 0;
  int pieces_ = 0;
  int kerf_row_ = 0, cost_row_ = 0, basis_row_ = 0;
  CutListImport result_{};
};

}  // namespace

CutListImport ImportCutList(std::string_view file_bytes, const CutListOptions& options) {
  const CsvEncoding encoding = DetectEncoding(file_bytes);
  const std::string_view text = WithoutByteOrderMark(file_bytes);
  const char separator = DetectSeparator(text);
  std::vector<CsvRow> rows;
  if (auto reason = ParseCsv(text, separator, rows)) {
    CutListImport failed;
    failed.errors.push_back(*reason);
    return failed;
  }
  return Importer(std::move(rows), encoding, separator, options).Run();
}

}  // namespace pw::cutlist
