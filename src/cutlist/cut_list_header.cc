/*
 * Works out which column of a cut list holds what from the names in its header row. ReadHeader
 * splits each field into a name and a unit, reduces the name with Key and looks it up in
 * kKnownNames. Most kinds take one column and a second is an error, but descriptions are collected
 * and ranked after the loop. The checks for bands and for required columns come last because they
 * depend on the whole row. A returned string is the reason for refusal, and the header may then be
 * partly filled.
 */
#include "cutlist/cut_list_header.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace pw::cutlist {

namespace {

// A key has to be spelled as Key would return it; one with a capital, blank or hyphen would never
// match.
struct KnownName {
  std::string_view key;  // lower case, without blanks, "_", "-" and "."
  Column column;
  int rank;  // for descriptions: the lower, the better
};
// Names that share a column exclude each other in one file, so a header with both Width and Height
// is refused; descriptions are the exception. The lookup takes the first match, so a key listed
// twice would hide its second entry. Bottom and top mean edges L1 and L2, left and right W1 and
// W2.
constexpr KnownName kKnownNames[] = {
    {"kind", Column::kKind, 0},
    {"length", Column::kLength, 0},
    {"len", Column::kLength, 0},
    {"width", Column::kWidth, 0},
    {"height", Column::kWidth, 0},
    {"quantity", Column::kQuantity, 0},
    {"qty", Column::kQuantity, 0},
    {"count", Column::kQuantity, 0},
    {"pcs", Column::kQuantity, 0},
    {"copies", Column::kQuantity, 0},
    {"pieces", Column::kQuantity, 0},
    {"description", Column::kDescription, 0},
    {"name", Column::kDescription, 1},
    {"partname", Column::kDescription, 1},
    {"label", Column::kDescription, 2},
    {"part#", Column::kDescription, 3},
    {"partno", Column::kDescription, 3},
    {"partnumber", Column::kDescription, 3},
    {"value", Column::kValue, 0},
    {"material", Column::kMaterial, 0},
    {"materialname", Column::kMaterial, 0},
    {"thick", Column::kThickness, 0},
    {"thickness", Column::kThickness, 0},
    {"enabled", Column::kEnabled, 0},
    {"enable", Column::kEnabled, 0},
    {"grain", Column::kGrain, 0},
    {"graindirection", Column::kGrain, 0},
    {"canrotate", Column::kCanRotate, 0},
    {"rotate", Column::kCanRotate, 0},
    {"allowrotation", Column::kCanRotate, 0},
    {"edgel1", Column::kEdgeL1, 0},
    {"edgel2", Column::kEdgeL2, 0},
    {"edgew1", Column::kEdgeW1, 0},
    {"edgew2", Column::kEdgeW2, 0},
    {"l1", Column::kEdgeL1, 0},
    {"l2", Column::kEdgeL2, 0},
    {"w1", Column::kEdgeW1, 0},
    {"w2", Column::kEdgeW2, 0},
    {"bandl1", Column::kEdgeL1, 0},
    {"bandl2", Column::kEdgeL2, 0},
    {"bandw1", Column::kEdgeW1, 0},
    {"bandw2", Column::kEdgeW2, 0},
    {"edgelength1", Column::kEdgeL1, 0},
    {"edgelength2", Column::kEdgeL2, 0},
    {"edgewidth1", Column::kEdgeW1, 0},
    {"edgewidth2", Column::kEdgeW2, 0},
    {"edginglength1", Column::kEdgeL1, 0},
    {"edginglength2", Column::kEdgeL2, 0},
    {"edgingwidth1", Column::kEdgeW1, 0},
    {"edgingwidth2", Column::kEdgeW2, 0},
    {"edgebottom", Column::kEdgeL1, 0},
    {"edgetop", Column::kEdgeL2, 0},
    {"edgeleft", Column::kEdgeW1, 0},
    {"edgeright", Column::kEdgeW2, 0},
    {"bottomedge", Column::kEdgeL1, 0},
    {"topedge", Column::kEdgeL2, 0},
    {"leftedge", Column::kEdgeW1, 0},
    {"rightedge", Column::kEdgeW2, 0},
    {"bottomband", Column::kEdgeL1, 0},
    {"topband", Column::kEdgeL2, 0},
    {"leftband", Column::kEdgeW1, 0},
    {"rightband", Column::kEdgeW2, 0},
    {"banding", Column::kBanding, 0},
    {"edgebanding", Column::kBanding, 0},
    {"edging", Column::kBanding, 0},
    {"edges", Column::kBanding, 0},
    {"bandingcode", Column::kBanding, 0},
    {"edgecode", Column::kBanding, 0},
    {"band", Column::kBand, 0},
    {"edgeband", Column::kBand, 0},
    {"bandmaterial", Column::kBand, 0},
    {"edgematerial", Column::kBand, 0},
    {"edgebandmaterial", Column::kBand, 0},
    {"bandingmaterial", Column::kBand, 0},
    {"partcode", Column::kPartCode, 0},
    {"code", Column::kPartCode, 0},
    {"itemcode", Column::kPartCode, 0},
};

// Part numbers are the part code and, behind the better names, a
// description too.
bool IsPartNumber(std::string_view key) {
  return key == "part#" || key == "partno" || key == "partnumber";
}

// Indexed by the number of the Column value, so the order here must follow that enum. The words
// appear in the message about two columns of the same kind.
constexpr std::string_view kCanonical[kColumnKinds] = {"kind",
                                                       "length",
                                                       "width",
                                                       "quantity",
                                                       "description",
                                                       "value",
                                                       "material",
                                                       "thickness",
                                                       "enabled",
                                                       "grain",
                                                       "can rotate",
                                                       "band of edge L1",
                                                       "band of edge L2",
                                                       "band of edge W1",
                                                       "band of edge W2",
                                                       "banding code",
                                                       "band",
                                                       "part code"};

// Units count for these columns alone; a bracketed text after another name, as in "Quantity
// (each)", is cut off and ignored.
bool IsSize(Column c) {
  return c == Column::kLength || c == Column::kWidth || c == Column::kThickness;
}

// "Part No." and "part_no" both become "partno". The "#" is kept, since "part#" is a key of its
// own. The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of UTF-8 text can be.
std::string Key(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '.') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

std::string_view WithoutBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "Length (mm)" gives "Length" and "mm"; a name without parentheses at its
// end gives no unit text.
void SplitName(std::string_view field, std::string_view& name,
               std::optional<std::string_view>& unit) {
  // Both results are views into `field`, so they are valid only as long as the row's string is.
  name = WithoutBlanks(field);
  unit.reset();
  if (name.size() < 3) return;
  const char close = name.back();
  const char open = close == ')' ? '(' : close == ']' ? '[' : 0;
  if (!open) return;
  const std::size_t at = name.rfind(open);
  // A field that is wholly in brackets, such as "(mm)", has no name in front and is kept whole as
  // the name.
  if (at == std::string_view::npos || at == 0) return;
  // For "Length (mm)" the size is 11 and the bracket stands at 7, so two characters from position
  // 8 are taken: "mm".
  unit = WithoutBlanks(name.substr(at + 1, name.size() - at - 2));
  name = WithoutBlanks(name.substr(0, at));
}

}  // namespace

std::optional<std::string> ReadHeader(const CsvRow& row, CutListHeader& header) {
  // -1 marks a column the file does not have; 0 would be a valid field index.
  header.index.fill(-1);
  // Counts all fields of the header row, including unnamed and unknown ones.
  header.width = row.fields.size();
  struct Candidate {
    int rank, field;
  };
  std::vector<Candidate> descriptions;
  for (std::size_t i = 0; i < row.fields.size(); ++i) {
    std::string_view name;
    std::optional<std::string_view> unit_text;
    SplitName(row.fields[i], name, unit_text);
    // A column without a name is passed over and not reported among those not read.
    if (name.empty()) continue;
    const std::string key = Key(name);
    const auto* known = std::find_if(std::begin(kKnownNames), std::end(kKnownNames),
                                     [&](const KnownName& k) { return k.key == key; });
    if (known == std::end(kKnownNames)) {
      // An unknown column is no error; its full text, unit included, is kept for the caller to
      // report.
      header.not_read.emplace_back(WithoutBlanks(row.fields[i]));
      continue;
    }
    const int c = static_cast<int>(known->column);
    // The first part number column becomes the part code if no column has taken that place yet. It
    // then carries on below as a description of rank 3, so a file with only Length, Width and
    // "Part No" has both.
    if (IsPartNumber(key) && header.index[static_cast<int>(Column::kPartCode)] < 0) {
      header.index[static_cast<int>(Column::kPartCode)] = static_cast<int>(i);
      header.name[static_cast<int>(Column::kPartCode)] = std::string(name);
    }
    // Several description columns are allowed, so they skip the check for doubles and wait for the
    // ranking.
    if (known->column == Column::kDescription) {
      descriptions.push_back({known->rank, static_cast<int>(i)});
      continue;
    }
    // Two columns for one value leave no way to tell which is meant, so the file is refused and
    // both names are given.
    if (header.index[c] >= 0)
      return "the columns '" + header.name[c] + "' and '" + std::string(name) + "' both give the " +
             std::string(kCanonical[c]);
    header.index[c] = static_cast<int>(i);
    header.name[c] = std::string(name);
    // A size column without a unit text leaves its unit unset, while a text that UnitFromText does
    // not know refuses the file.
    if (unit_text && IsSize(known->column)) {
      header.unit[c] = UnitFromText(*unit_text);
      if (!header.unit[c])
        return "the unit '" + std::string(*unit_text) + "' of the column '" + std::string(name) +
               "' is none of mm, cm, m and in";
    }
  }
  // The stable sort keeps file order among equal ranks. Label, Name, Part No have ranks 2, 1, 3,
  // so Name becomes the description and Label, then Part No, go to other_descriptions.
  std::stable_sort(descriptions.begin(), descriptions.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  if (!descriptions.empty()) {
    const int c = static_cast<int>(Column::kDescription);
    header.index[c] = descriptions.front().field;
    std::string_view name;
    std::optional<std::string_view> unit_text;
    // The name is split off again because the candidates hold only a rank and a field index.
    SplitName(row.fields[descriptions.front().field], name, unit_text);
    header.name[c] = std::string(name);
    for (std::size_t k = 1; k < descriptions.size(); ++k)
      header.other_descriptions.push_back(descriptions[k].field);
  }
  // A band column names the band of the edges that others mark; alone it
  // says nothing of which edges.
  const bool edges_given = std::any_of(std::begin(kEdgeColumns), std::end(kEdgeColumns),
                                       [&](Column c) { return header.Has(c); }) ||
                           header.Has(Column::kBanding);
  // With no column that marks edges the band is reported as not read, and its index goes back to
  // -1 so that later code treats it as absent.
  if (header.Has(Column::kBand) && !edges_given) {
    header.not_read.push_back(header.name[static_cast<int>(Column::kBand)]);
    header.index[static_cast<int>(Column::kBand)] = -1;
  }
  // With a Kind column these two may be missing; without one, both a length and a width column are
  // required. A missing quantity column is not refused here.
  if (!header.Has(Column::kKind)) {
    if (!header.Has(Column::kLength))
      return std::string("the header row names no length column (Length, and Width or Height)");
    if (!header.Has(Column::kWidth))
      return std::string("the header row names no width column (Width or Height)");
  }
  return std::nullopt;
}

}  // namespace pw::cutlist
