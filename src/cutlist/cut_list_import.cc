/*
 * Turns the bytes of a cut list into either one job change with its notices or a list of problems.
 * ImportCutList opens the bytes into a CutListSource and gives it to an Importer, whose Run picks
 * the rows that take part, checks their units, reads them one by one into stock, pieces and
 * settings, and then settles which stock applies. A refused row does not end the run: problems
 * gather in result_, and the change is handed over only when there are none. The row readers work
 * on current_, which Run must set before calling them.
 */
#include "cutlist/cut_list_import.h"
#include "numbers/real48_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "cutlist/csv_columns.h"
#include "cutlist/csv_numbers.h"
#include "cutlist/csv_text.h"
#include "cutlist/cut_list_source.h"
#include "cutlist/edge_banding.h"
#include "cutlist/material_choice.h"
#include "cutlist/row_lists.h"
#include "records/format.h"
#include "numbers/real48.h"

namespace pw::cutlist {

namespace {

// Adds only the quote marks; control characters inside are escaped later, when ImportCutList
// passes the finished messages through Printable.
std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string BoundText(double bound) {
  const std::string t = FormatFixed(bound, 0, 2);
  return t.ends_with(".00") ? t.substr(0, t.size() - 3) : t;
}

// A converted size keeps four decimals: enough for a saw, and 795 mm reads
// 31.2992 in rather than a tail of binary noise.
double Converted(double value, Unit from, Unit to) {
  const double factor = UnitFactor(from, to);
  // Equal units return the value untouched, so a size is rounded only when it really changes unit.
  if (factor == 1) return value;
  return std::round(value * factor * 10000) / 10000;
}

// One piece size of the list, with the rows it came from.
struct ListPiece {
  // Its quantity is the sum over the rows below, kept up to date by AddPiece.
  PieceSize size;
  // In the order read and never empty: the front is the row that first gave this size.
  std::vector<int> rows;
};

// Good for one Run only, since Run moves the result and the change out of the members. The readers
// return nothing or an empty optional after calling Refuse, so a caller that gets no value must
// stop without refusing again; that keeps ReadRow to one problem a row.
class Importer {
 public:
  Importer(CutListSource source, const CutListOptions& options)
      : source_(std::move(source)), options_(options) {}

  CutListImport Run() {
    // These point into source_.rows, so that vector must not be changed while the run lasts.
    const std::vector<const CsvRow*> rows = ChosenRows();
    CheckUnits(rows);
    for (const CsvRow* row : rows) {
      current_ = row;
      ReadRow();
    }
    // Waits until the rows are read, because only then is it known whether the list has stock of
    // its own.
    TakeStock();
    // A refused piece row also leaves pieces_ empty; its own problem then says enough, so this
    // reason is given only when nothing else was refused.
    if (pieces_.empty() && result_.problems.empty()) Refuse(0, NoPieceReason());
    // Counts sizes after equal rows were merged, not rows. The problem is placed on the row that
    // gave the first size beyond the limit, which is the element at index kImportedPieceSizes.
    if (pieces_.size() > static_cast<std::size_t>(kImportedPieceSizes))
      Refuse(pieces_[kImportedPieceSizes].rows.front(),
             "too many piece sizes: a layout cuts at most " + std::to_string(kImportedPieceSizes) +
                 "; the list holds " + std::to_string(pieces_.size()));
    // Problems were added by stage (switches, material, units, rows, stock), so they need sorting.
    // Row 0 puts those of the whole list in front, and the stable sort keeps problems of one row
    // in the order found.
    if (!result_.problems.empty()) {
      // In the file's order, what concerns the whole list first.
      std::stable_sort(result_.problems.begin(), result_.problems.end(),
                       [](const Problem& a, const Problem& b) { return a.row < b.row; });
      return std::move(result_);
    }
    // Reached only without problems, so notices never go out beside a refusal.
    Notices();
    for (const ListPiece& p : pieces_) change_.pieces.push_back(p.size);
    result_.change = std::move(change_);
    return std::move(result_);
  }

 private:
  void Refuse(int row, std::string text) {
    result_.problems.push_back(Problem{row, std::move(text)});
  }
  // For the row being read; it needs current_ set. Steps outside the row loop use the form that
  // takes a row number.
  void Refuse(std::string text) { Refuse(current_->number, std::move(text)); }

  // The rows that take part: switched-off rows are left out, and so are
  // the rows of the materials not chosen.
  std::vector<const CsvRow*> ChosenRows() {
    std::vector<const CsvRow*> live;
    for (const CsvRow& row : source_.rows) {
      const RowUse use = UseOf(source_, row);
      if (use == RowUse::kSkipped) continue;
      if (use == RowUse::kSwitchedOff) {
        // Kept for two uses: a notice when the import succeeds, and the reason when no piece is
        // left.
        switched_off_.push_back(row.number);
        continue;
      }
      if (use == RowUse::kBadSwitch) {
        Refuse(row.number, "the " + Named(Column::kEnabled) + " " +
                               Quoted(source_.Field(row, Column::kEnabled)) +
                               " is neither true nor false");
        // The row is dropped as well as refused, so it does not reach PickMaterial or ReadRow and
        // gets no second problem.
        continue;
      }
      live.push_back(&row);
    }
    // The switches come first, so a material found only on switched-off rows is not among those
    // PickMaterial sees.
    MaterialPick pick = PickMaterial(source_, live, options_.material);
    for (Problem& p : pick.problems) result_.problems.push_back(std::move(p));
    if (pick.chosen)
      material_notice_ =
          "only the rows of " + *pick.chosen + " were read; the list also holds " + pick.others;
    return pick.rows;
  }

  // A list without pieces would leave the job without any: it is refused
  // for what it holds instead.
  std::string NoPieceReason() const {
    const std::string text = "the list gives no piece to cut";
    // The likeliest cause is tried first: switched-off rows, then no rows at all, then rows of
    // other kinds. Run asks only when there are no problems, so unknown kinds need no reason here.
    if (!switched_off_.empty())
      return text + ": " + RowList(switched_off_) + (switched_off_.size() == 1 ? " is" : " are") +
             " switched off";
    const bool has_rows =
        std::any_of(source_.rows.begin(), source_.rows.end(),
                    [&](const CsvRow& row) { return UseOf(source_, row) != RowUse::kSkipped; });
    if (!has_rows) return text + ": it has no rows below its header row";
    return text + ": its rows give only stock sheets and settings";
  }

  // Without a unit to convert to, every size must be in one unit.
  void CheckUnits(const std::vector<const CsvRow*>& rows) {
    // The rows under each unit that sizes are written in. Bare numbers without a header unit have
    // no entry, so a list of bare numbers leaves this empty and list_unit_ unset.
    std::map<Unit, std::vector<int>> rows_of;
    for (const CsvRow* row : rows)
      for (Column c : {Column::kLength, Column::kWidth, Column::kValue})
        if (const auto unit = UnitOf(source_, *row, c)) {
          auto& list = rows_of[*unit];
          // A row with length and width in the same unit is listed once; comparing with the last
          // entry is enough because one row's columns are visited together.
          if (list.empty() || list.back() != row->number) list.push_back(row->number);
        }
    if (rows_of.size() == 1) list_unit_ = rows_of.begin()->first;
    // With a target unit a mixture is no problem, since Measure converts each size. Without one,
    // 600 mm on row 2 and 24 in on row 3 are refused together for the whole list.
    if (options_.unit || rows_of.size() < 2) return;
    std::string text = "the list mixes units:";
    bool first = true;
    for (const auto& [unit, numbers] : rows_of) {
      text +=
          std::string(first ? " " : "; ") + std::string(UnitName(unit)) + " on " + RowList(numbers);
      first = false;
    }
    Refuse(0, text + "; choose the unit to convert them to");
  }

  // The header's own wording in lower case, so messages use the user's column names. It is blank
  // for a column the header does not name; Measure and Quantity check for that first.
  std::string Named(Column c) const {
    const std::string& name = source_.header.name[static_cast<int>(c)];
    return Folded(name);
  }
  bool Given(Column c) const { return !source_.Field(*current_, c).empty(); }

  void ReadRow() {
    const auto& f = current_->fields;
    // Extra fields are accepted when blank, as trailing separators leave them. A filled one often
    // means an unquoted separator: under four columns, 600,400,2,Shelf,left has five fields, and
    // reading on would lose "left".
    for (std::size_t i = source_.header.width; i < f.size(); ++i)
      if (!f[i].empty())
        return Refuse("the row has " + std::to_string(f.size()) + " fields; the header names " +
                      std::to_string(source_.header.width) + " columns");
    switch (UseOf(source_, *current_)) {
      case RowUse::kSheet:
        return ReadSheet();
      case RowUse::kPiece:
        return ReadPiece();
      case RowUse::kSetting:
        return ReadSetting(Folded(source_.Field(*current_, Column::kKind)));
      // ChosenRows has already taken out blank, switched-off and badly switched rows, so what
      // remains here is an unknown kind.
      default:
        return Refuse("unknown kind " + Quoted(source_.Field(*current_, Column::kKind)) +
                      " (sheet, piece, kerf, cost or basis; blank for a piece)");
    }
  }

  // Only the columns in `allowed` may be filled on a row of this kind.
  bool OnlyColumns(std::string_view kind, std::initializer_list<Column> allowed) {
    // Only these five columns are checked; others, such as material or grain, may be filled on any
    // kind of row without being refused.
    for (Column c : {Column::kLength, Column::kWidth, Column::kQuantity, Column::kDescription,
                     Column::kValue}) {
      if (std::find(allowed.begin(), allowed.end(), c) != allowed.end()) continue;
      if (!Given(c)) continue;
      // Setting rows are the ones that allow the value column alone, and for them the message adds
      // where the number belongs.
      const bool setting = allowed.size() == 1 && *allowed.begin() == Column::kValue;
      Refuse("a " + std::string(kind) + " row has no " + Named(c) + "; leave that column blank" +
             (setting ? " (the " + std::string(kind) + " goes in the value column)" : ""));
      return false;
    }
    return true;
  }

  // Reads one size or amount of the current row, or refuses it and returns nothing.
  // `lowest_allowed` tells whether the lower bound itself is accepted: not for sides, which must
  // be above 0, but for kerf and cost, which may be 0. `what` names the column only when the
  // header does not.
  std::optional<double> Measure(Column c, double lowest, bool lowest_allowed,
                                std::string_view what) {
    const std::string name = source_.header.Has(c) ? Named(c) : std::string(what);
    if (!source_.header.Has(c)) {
      Refuse("the header row names no '" + name + "' column");
      return std::nullopt;
    }
    const std::string& text = source_.Field(*current_, c);
    if (text.empty()) {
      Refuse("the " + name + " is blank");
      return std::nullopt;
    }
    const SizeText split = SplitUnit(text);
    // A decimal comma is accepted when the source says so, which it does for files separated by
    // semicolons.
    auto value = ParseMeasure(split.number, source_.decimal_comma);
    if (!value) {
      Refuse("the " + name + " " + Quoted(text) + " is not a number");
      return std::nullopt;
    }
    const std::optional<Unit> unit = UnitOf(source_, *current_, c);
    // A bare number with no header unit is taken as already in the chosen unit and passes
    // unchanged.
    if (options_.unit && unit && *unit != *options_.unit) {
      value = Converted(*value, *unit, *options_.unit);
      converted_ = true;
    }
    // Tested after conversion, so the bounds apply to the value the job will get. A side of 0.001
    // mm converted to inches rounds to 0 and is refused here, though it was above 0 as written.
    if (*value < lowest || (!lowest_allowed && *value == lowest) || *value > kLargestMeasure) {
      const std::string range =
          (lowest_allowed ? "from " + BoundText(lowest) + " to "
                          : "greater than " + BoundText(lowest) + " and at most ") +
          BoundText(kLargestMeasure);
      Refuse("the " + name + " " + text + " is out of bounds: it must be " + range);
      return std::nullopt;
    }
    return value;
  }

  // With `optional` set, a missing column means 1. A column that exists but is blank on this row
  // is refused either way, rather than guessed.
  std::optional<int> Quantity(int lowest, bool optional) {
    if (!source_.header.Has(Column::kQuantity)) {
      if (optional) return 1;  // one piece a row
      Refuse("the header row names no 'quantity' column");
      return std::nullopt;
    }
    const std::string& text = source_.Field(*current_, Column::kQuantity);
    const std::string name = Named(Column::kQuantity);
    const std::string range =
        "a whole number from " + std::to_string(lowest) + " to " + std::to_string(kLargestQuantity);
    if (text.empty()) {
      Refuse("the " + name + " is blank; it must be " + range);
      return std::nullopt;
    }
    const auto value = ParseWholeNumber(text);
    // One message covers text that is no whole number and numbers outside the range, since both
    // are answered by stating the range.
    if (!value || *value < lowest || *value > kLargestQuantity) {
      Refuse("the " + name + " " + text + " is out of bounds: it must be " + range);
      return std::nullopt;
    }
    return value;
  }

  void ReadSheet() {
    if (!OnlyColumns(kSheetKind, {Column::kLength, Column::kWidth, Column::kQuantity})) return;
    const auto length = Measure(Column::kLength, 0, false, "length");
    // Each value is read only if the one before it was good, so a row with several bad fields
    // reports just the first.
    const auto height = length ? Measure(Column::kWidth, 0, false, "height") : std::nullopt;
    // A job saved after a run may hold stock sizes used up to 0 sheets.
    const auto quantity = height ? Quantity(0, false) : std::nullopt;
    if (!quantity) return;
    // Sheet rows are not merged as pieces are: two rows of the same size take two of the job's
    // places.
    if (stock_.size() == static_cast<std::size_t>(JobData::kSheetSizes))
      return Refuse("too many stock sizes: a job holds at most " +
                    std::to_string(JobData::kSheetSizes));
    // Remembered so that TakeStock can place its refusal on a row.
    if (stock_.empty()) first_sheet_row_ = current_->number;
    stock_.push_back(StockSize{*length, *height, *quantity});
  }

  // A grain or rotation column says the piece may not be turned.
  bool KeepsDirection() {
    const std::string grain = Folded(source_.Field(*current_, Column::kGrain));
    static constexpr std::string_view kFree[] = {"",  "no", "none", "no grain", "false",
                                                 "0", "n",  "-",    "any"};
    // Any word not in the free list counts as a grain direction and decides the matter, even if
    // the rotation column says true. Only with a free or blank grain does the rotation column
    // count, and a blank there lets the piece turn.
    if (std::find(std::begin(kFree), std::end(kFree), grain) == std::end(kFree)) return true;
    const std::string rotate = Folded(source_.Field(*current_, Column::kCanRotate));
    return rotate == "false" || rotate == "no" || rotate == "n" || rotate == "0";
  }

  void ReadPiece() {
    if (!OnlyColumns(kPieceKind,
                     {Column::kLength, Column::kWidth, Column::kQuantity, Column::kDescription}))
      return;
    const auto length = Measure(Column::kLength, 0, false, "length");
    const auto height = length ? Measure(Column::kWidth, 0, false, "height") : std::nullopt;
    // Quantity 0 keeps a size in the job without cutting it this time.
    const auto quantity = height ? Quantity(0, true) : std::nullopt;
    if (!quantity) return;
    // Converted before the length is checked, because the limit applies to the text as the job
    // stores it, not to its UTF-8 bytes.
    CodePageText description = ToCodePage(source_.Description(*current_));
    if (!description.refused.empty())
      return Refuse("the description holds " + description.refused +
                    ", which the PC code page cannot hold");
    // Only the first replacement is kept as an example; the notice lists all the rows.
    if (!description.nearest.empty()) {
      if (nearest_rows_.empty()) first_nearest_ = description.nearest;
      nearest_rows_.push_back(current_->number);
    }
    if (description.text.size() > JobData::kDescriptionLength) {
      const std::string limit = std::to_string(JobData::kDescriptionLength);
      if (!options_.cut_descriptions)
        return Refuse("the description is " + std::to_string(description.text.size()) +
                      " characters long; a job holds at most " + limit);
      description.text.resize(JobData::kDescriptionLength);
      cut_notices_.push_back("row " + std::to_string(current_->number) + ": description cut to " +
                             limit + " characters: " + CodePageToUtf8(description.text));
    }
    PieceSize size{*length, *height, *quantity, std::move(description.text)};
    // Bands and part code must be in place before AddPiece, since they are part of what makes two
    // rows the same piece.
    if (!ReadDetails(size)) return;
    AddPiece(size);
  }

  // Grain, bands and part code of the current row; false when refused.
  bool ReadDetails(PieceSize& size) {
    size.keeps_direction = KeepsDirection();
    std::array<std::string, 4> written;
    const std::string band_column = source_.Field(*current_, Column::kBand);
    // The band for edges that are marked without naming one: the row's band column, or the default
    // when that is blank.
    const std::string marked = band_column.empty() ? std::string(kDefaultBand) : band_column;
    if (source_.header.Has(Column::kBanding)) {
      const std::string& code = source_.Field(*current_, Column::kBanding);
      const auto edges = ParseBandingCode(code);
      if (!edges) {
        Refuse("the " + Named(Column::kBanding) + " " + Quoted(code) +
               " is no banding code (such as 1L-2W, 2L2W or L1 W2)");
        return false;
      }
      for (std::size_t e = 0; e < 4; ++e)
        if ((*edges)[e]) written[e] = marked;
    }
    // Runs after the banding code so that a band named in an edge's own column replaces the code's
    // mark. An edge column that yields no band leaves the mark as it was.
    for (std::size_t e = 0; e < 4; ++e) {
      const std::string band = EdgeFieldBand(source_.Field(*current_, kEdgeColumns[e]), marked);
      if (!band.empty()) written[e] = band;
    }
    for (std::size_t e = 0; e < 4; ++e) {
      const auto band = KeptText(written[e], PieceDetails::kBandLength, "band");
      if (!band) return false;
      size.bands[e] = BandName(*band);
    }
    const auto code = KeptText(source_.Field(*current_, Column::kPartCode),
                               PieceDetails::kPartCodeLength, "part code");
    if (!code) return false;
    size.part_code = *code;
    return true;
  }

  // A band or part code in the code page, blanks at its ends dropped; one
  // too long is cut, with a notice. nullopt (refused) for characters the
  // code page cannot hold.
  std::optional<std::string> KeptText(const std::string& text, std::size_t limit,
                                      std::string_view what) {
    CodePageText converted = ToCodePage(text);
    if (!converted.refused.empty()) {
      Refuse("the " + std::string(what) + " holds " + converted.refused +
             ", which the PC code page cannot hold");
      return std::nullopt;
    }
    std::string& kept = converted.text;
    const std::size_t first = kept.find_first_not_of(" \t");
    // Blank text gives an empty string, not nullopt, because having no band or part code is valid
    // and must not look like a refusal.
    if (first == std::string::npos) return std::string();
    kept = kept.substr(first, kept.find_last_not_of(" \t") - first + 1);
    // The limit is tested after trimming, so blanks at the ends neither use up room nor cause a
    // notice.
    if (kept.size() > limit) {
      kept.resize(limit);
      cut_notices_.push_back("row " + std::to_string(current_->number) + ": " + std::string(what) +
                             " " + Quoted(text) + " cut to " + std::to_string(limit) +
                             " characters: " + CodePageToUtf8(kept));
    }
    return kept;
  }

  // Rows of one size, description and details are one piece size. Sizes
  // compare as the job stores them.
  static std::string SameSizeKey(const PieceSize& size) {
    std::string key;
    for (double side : {size.length, size.height}) {
      // Two sides that differ only beyond the precision of the stored form give the same bytes,
      // and so the same piece.
      const Real48 stored = Real48::FromDouble(side);
      for (std::uint8_t b : stored.Bytes()) key += static_cast<char>(b);
    }
    // The zero byte ends each text of varying length, so that the end of one field cannot run into
    // the start of the next and make different pieces look equal. The quantity is left out, as it
    // is what gets summed.
    key += size.description + '\0' + (size.keeps_direction ? 'G' : '-');
    for (const std::string& band : size.bands) key += band + '\0';
    return key + size.part_code;
  }

  void AddPiece(const PieceSize& size) {
    // The index is taken before the piece is added, so a new key points at the place push_back is
    // about to fill. For example, rows 2 and 5 with the same size and quantities 2 and 3 end as
    // one piece of quantity 5 with rows 2 and 5.
    const auto [at, added] = piece_of_key_.try_emplace(SameSizeKey(size), pieces_.size());
    if (added) {
      pieces_.push_back(ListPiece{size, {current_->number}});
      return;
    }
    ListPiece& same = pieces_[at->second];
    const int total = same.size.quantity + size.quantity;
    // Each quantity passed its own check, but the sum may not. A refused row leaves the total and
    // the row list as they were.
    if (total > kLargestQuantity)
      return Refuse(
          "with " + RowList(same.rows) + " (the same size and description) the quantity comes to " +
          std::to_string(total) + "; a job holds at most " + std::to_string(kLargestQuantity));
    same.size.quantity = total;
    same.rows.push_back(current_->number);
  }

  void ReadSetting(const std::string& kind) {
    if (!OnlyColumns(kind, {Column::kValue})) return;
    // A reference, so the twice-given check and the final assignment serve whichever setting this
    // row holds.
    int& seen = kind == kKerfKind ? kerf_row_ : kind == kCostKind ? cost_row_ : basis_row_;
    if (seen > 0)
      return Refuse("the " + kind + " is given twice (first on row " + std::to_string(seen) + ")");
    if (!source_.header.Has(Column::kValue))
      return Refuse("a " + kind + " row needs a 'value' column in the header row");
    if (kind == kBasisKind) {
      const std::string value = Folded(source_.Field(*current_, Column::kValue));
      // The number codes 0 and 1 are accepted beside the words; a blank value matches none of them
      // and is refused.
      if (value == kActualAreaBasis || value == "area" || value == "0") {
        change_.cost_basis = CostBasisCode::kActualArea;
      } else if (value == kSheetsBasis || value == "# sheets" || value == "1") {
        change_.cost_basis = CostBasisCode::kSheets;
      } else {
        return Refuse("the basis " + Quoted(source_.Field(*current_, Column::kValue)) +
                      " is neither 'actual area' nor 'sheets'");
      }
    } else {
      const auto value = Measure(Column::kValue, 0, true, "value");
      if (!value) return;
      if (kind == kKerfKind)
        change_.saw_kerf = *value;
      else
        change_.material_cost = *value;
    }
    // Set only once the value was accepted, so a later row is not called a repeat of one that was
    // refused.
    seen = current_->number;
  }

  // The list's own stock, or the one given beside it; else the job keeps its own.
  void TakeStock() {
    // Neither stock quietly wins over the other: having both is refused on the first sheet row.
    if (!stock_.empty() && options_.sheet)
      return Refuse(
          first_sheet_row_,
          "the list has stock sheets of its own; a sheet given beside it would replace them");
    if (!stock_.empty())
      change_.stock = stock_;
    else if (options_.sheet)
      change_.stock = std::vector<StockSize>{*options_.sheet};
  }

  void Notices() {
    auto& n = result_.notices;
    if (!source_.header.not_read.empty())
      n.push_back("columns not read: " + NameList(source_.header.not_read));
    if (!switched_off_.empty()) n.push_back(RowList(switched_off_) + " switched off: left out");
    if (!material_notice_.empty()) n.push_back(material_notice_);
    // Set only by Measure when a target unit was given, so options_.unit can be read without a
    // check.
    if (converted_)
      n.push_back("sizes written with a unit are converted to " +
                  std::string(UnitName(*options_.unit)));
    else if (!options_.unit && list_unit_)
      n.push_back("the sizes are in " + std::string(UnitName(*list_unit_)) +
                  ", as the list writes them");
    // Tells the user about merged rows, because the job will show fewer pieces than the list has
    // rows.
    for (const ListPiece& p : pieces_)
      if (p.rows.size() > 1)
        n.push_back(RowList(p.rows) + " are one piece size (" + Real48Text(p.size.length) + " x " +
                    Real48Text(p.size.height) +
                    (p.size.description.empty() ? "" : ", " + CodePageToUtf8(p.size.description)) +
                    "): quantity " + std::to_string(p.size.quantity));
    if (!nearest_rows_.empty())
      n.push_back(RowList(nearest_rows_) +
                  ": characters the PC code page lacks are written in their nearest form, "
                  "the first " +
                  first_nearest_);
    for (std::string& s : cut_notices_) n.push_back(std::move(s));
    DirectionNotice();
  }

  // Which pieces the layout will never turn.
  void DirectionNotice() {
    std::vector<int> rows;
    std::size_t kept = 0;
    for (const ListPiece& p : pieces_)
      if (p.size.keeps_direction) {
        // Counts piece sizes, not rows, to compare with pieces_.size() below.
        ++kept;
        rows.insert(rows.end(), p.rows.begin(), p.rows.end());
      }
    if (kept == 0) return;
    if (kept == pieces_.size()) {
      result_.notices.push_back("every piece keeps its grain direction: none is ever turned");
      return;
    }
    // Pieces stand in the order of their first rows, so merged rows can interleave: rows 2 and 5
    // of one piece come before row 3 of the next until sorted.
    std::sort(rows.begin(), rows.end());
    result_.notices.push_back(
        "the pieces of " + RowList(rows) +
        " keep their grain direction and are never turned; the others may turn");
  }

  CutListSource source_;
  CutListOptions options_;
  // Null until Run enters its row loop.
  const CsvRow* current_ = nullptr;
  std::vector<StockSize> stock_;
  int first_sheet_row_ = 0;
  std::vector<ListPiece> pieces_;
  // From SameSizeKey to an index in pieces_; an index stays right when the vector grows, where a
  // pointer would not.
  std::unordered_map<std::string, std::size_t> piece_of_key_;
  // The row that gave each setting, 0 while none has; row numbers start at 1.
  int kerf_row_ = 0, cost_row_ = 0, basis_row_ = 0;
  std::vector<int> switched_off_;
  std::string material_notice_;
  // Set only when exactly one unit is written in the list.
  std::optional<Unit> list_unit_;
  bool converted_ = false;
  std::vector<std::string> cut_notices_;
  std::vector<int> nearest_rows_;
  std::string first_nearest_;
  JobChange change_;
  CutListImport result_;
};

}  // namespace

std::string Problem::Message() const {
  return row > 0 ? "row " + std::to_string(row) + ": " + text : text;
}

// If the file cannot be opened, that one problem is the whole result. Otherwise the Importer takes
// the source over, because its row pointers must refer to rows it owns.
CutListImport ImportCutList(std::string_view file_bytes, const CutListOptions& options) {
  CutListSource source;
  CutListImport imported;
  if (auto problem = OpenCutList(file_bytes, source))
    imported.problems.push_back(std::move(*problem));
  else
    imported = Importer(std::move(source), options).Run();
  // The messages quote the list, which may hold anything.
  for (Problem& p : imported.problems) p.text = Printable(p.text);
  for (std::string& n : imported.notices) n = Printable(n);
  return imported;
}

}  // namespace pw::cutlist
