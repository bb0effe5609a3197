/*
 * Opens a cut list into a header and its data rows, and answers what a single row means.
 * OpenCutList fills the CutListSource and must succeed before the other functions are used on it.
 * They look cells up through the header's column index, so the order of columns in the file does
 * not matter, and a missing column or a short row reads as blank.
 */
#include "cutlist/cut_list_source.h"
#include "numbers/real48_text.h"

#include <algorithm>
#include <cctype>

#include "cutlist/csv_encoding.h"
#include "cutlist/csv_numbers.h"

namespace pw::cutlist {

namespace {

// Field and Description return references, so their blank answer needs an object that outlives the
// call.
const std::string kNoField;

// Compares exactly, so the words must be written as Folded leaves text: lower case, with single
// blanks.
bool OneOf(const std::string& folded, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), folded) != words.end();
}

}  // namespace

// A blank is only noted when met and written before the next other character, which drops blanks
// at both ends and joins runs into one: "  No   Grain " becomes "no grain".
std::string Folded(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    // The cast matters: tolower is undefined for negative values, which bytes above 127 can be as
    // plain char.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// The result refers into the row and lasts only as long as the row does.
const std::string& CutListSource::Field(const CsvRow& row, Column c) const {
  const int i = header.index[static_cast<int>(c)];
  if (i < 0 || static_cast<std::size_t>(i) >= row.fields.size()) return kNoField;
  return row.fields[i];
}

const std::string& CutListSource::Description(const CsvRow& row) const {
  const std::string& best = Field(row, Column::kDescription);
  if (!best.empty()) return best;
  for (int i : header.other_descriptions)
    if (static_cast<std::size_t>(i) < row.fields.size() && !row.fields[i].empty())
      return row.fields[i];
  return kNoField;
}

std::optional<Problem> OpenCutList(std::string_view file_bytes, CutListSource& source) {
  std::string refused;
  const std::optional<std::string> text = CutListText(file_bytes, refused);
  if (!text) return Problem{0, refused};
  CsvFile file;
  if (auto error = ParseCsvFile(*text, file)) return Problem{error->row, error->text};
  // Where semicolons separate the fields, a comma is free to be the decimal sign, as in 12,5.
  source.decimal_comma = file.separator == ';';
  // The header is the first row with any filled field, so blank rows above it are passed over.
  auto first = std::find_if(file.rows.begin(), file.rows.end(), [](const CsvRow& r) {
    return std::any_of(r.fields.begin(), r.fields.end(),
                       [](const std::string& f) { return !f.empty(); });
  });
  if (first == file.rows.end())
    return Problem{file.rows.empty() ? 1 : file.rows.back().number,
                   "the file is empty; it needs a header row naming the columns"};
  source.header_row = first->number;
  if (auto reason = ReadHeader(*first, source.header)) return Problem{first->number, *reason};
  // Moves the rows out of the local file, keeping their own numbers for messages.
  source.rows.assign(std::make_move_iterator(first + 1), std::make_move_iterator(file.rows.end()));
  return std::nullopt;
}

RowUse UseOf(const CutListSource& source, const CsvRow& row) {
  if (std::all_of(row.fields.begin(), row.fields.end(),
                  [](const std::string& s) { return s.empty(); }))
    return RowUse::kSkipped;
  const std::string kind = Folded(source.Field(row, Column::kKind));
  if (kind.starts_with('#')) return RowUse::kSkipped;
  const std::string enabled = Folded(source.Field(row, Column::kEnabled));
  // The switch is read before the kind, so a switched-off row is left out even if its kind is
  // unknown.
  if (OneOf(enabled, {"false", "no", "n", "0", "off"})) return RowUse::kSwitchedOff;
  if (!OneOf(enabled, {"", "true", "yes", "y", "1", "on", "x"})) return RowUse::kBadSwitch;
  if (kind.empty() || kind == "piece") return RowUse::kPiece;
  if (kind == "sheet") return RowUse::kSheet;
  if (kind == "kerf" || kind == "cost" || kind == "basis") return RowUse::kSetting;
  return RowUse::kUnknownKind;
}

MaterialOfRow MaterialOf(const CutListSource& source, const CsvRow& row) {
  const std::string& material = source.Field(row, Column::kMaterial);
  const std::string& thickness = source.Field(row, Column::kThickness);
  MaterialOfRow out;
  out.plain = Folded(material);
  out.key = out.plain;
  out.name = material;
  if (!thickness.empty()) {
    // 3/4 and 0.75 are one thickness.
    const SizeText split = SplitUnit(thickness);
    const auto value = ParseMeasure(split.number, source.decimal_comma);
    const std::optional<Unit> unit =
        split.unit ? split.unit : source.header.unit[static_cast<int>(Column::kThickness)];
    out.key += "|" + (value ? Real48Text(*value) + (unit ? std::string(UnitName(*unit)) : "")
                            : Folded(thickness));
    out.name += (out.name.empty() ? "" : " ") + thickness;
  }
  return out;
}

std::optional<Unit> UnitOf(const CutListSource& source, const CsvRow& row, Column c) {
  const int i = source.header.index[static_cast<int>(c)];
  if (i < 0 || static_cast<std::size_t>(i) >= row.fields.size() || row.fields[i].empty())
    return std::nullopt;
  // A unit in the cell wins over the header's: "24 in" under "Length (mm)" is in inches.
  if (const auto own = SplitUnit(row.fields[i]).unit) return own;
  return source.header.unit[static_cast<int>(c)];
}

}  // namespace pw::cutlist
