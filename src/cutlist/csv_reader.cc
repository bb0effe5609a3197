/*
 * Reads CSV text into numbered rows and writes single fields that read back unchanged.
 * ParseCsvFile settles the separator first, from a "sep=" line or else by DetectSeparator, and
 * hands the rest to ParseCsv. CsvField is the opposite direction: its quoting and its apostrophe
 * before formula signs mirror what ParseCsv and WithoutFormulaGuard undo, so a change to one side
 * needs the same change to the other.
 */
#include "cutlist/csv_reader.h"

#include <cctype>

namespace pw::cutlist {

namespace {

// In tab-separated text a tab must not count as blank, or trimming would swallow the empty fields
// between tabs.
bool IsBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

std::string Trimmed(std::string_view s, char separator) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b], separator)) ++b;
  while (e > b && IsBlank(s[e - 1], separator)) --e;
  return std::string(s.substr(b, e - b));
}

// "sep=;" and the like (a spreadsheet that saves it again may add more of
// the separator), with its line end; nothing when the text has none.
std::optional<char> SeparatorLine(std::string_view text, std::size_t& line_length) {
  // Four characters of "sep=" and the separator itself are the least that can match.
  if (text.size() < 5) return std::nullopt;
  for (std::size_t k = 0; k < 4; ++k)
    if (std::tolower(static_cast<unsigned char>(text[k])) != "sep="[k]) return std::nullopt;
  const char named = text[4];
  std::size_t end = 5;
  while (end < text.size() && text[end] == named) ++end;
  // Other text after the run means an ordinary first row that happens to begin with "sep=", so it
  // is left for ParseCsv.
  if (end < text.size() && text[end] != '\r' && text[end] != '\n') return std::nullopt;
  if (end < text.size() && text[end] == '\r') ++end;
  if (end < text.size() && text[end] == '\n') ++end;
  line_length = end;
  return named;
}

constexpr char kFormulaGuard = '\'';

// Whether a spreadsheet takes the text for a formula, or for the neutral
// form of one.
bool NeedsFormulaGuard(std::string_view text) {
  while (!text.empty() && text.front() == kFormulaGuard) text.remove_prefix(1);
  return !text.empty() &&
         (text.front() == '=' || text.front() == '+' || text.front() == '-' || text.front() == '@');
}

}  // namespace

// Takes off one apostrophe, and only before a formula sign or further apostrophes leading to one:
// "'=A1" gives "=A1", "''=A1" gives "'=A1", and "'tis" stays as it is.
std::string WithoutFormulaGuard(std::string text) {
  if (text.starts_with(kFormulaGuard) && NeedsFormulaGuard(std::string_view(text).substr(1)))
    text.erase(0, 1);
  return text;
}

char DetectSeparator(std::string_view text) {
  int commas = 0, semicolons = 0, tabs = 0;
  bool in_quotes = false;
  for (char c : text) {
    // A doubled quote inside a quoted field flips the state twice and so leaves it unchanged.
    if (c == '"') in_quotes = !in_quotes;
    if (in_quotes) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
    if (c == '\t') ++tabs;
  }
  // A tab must beat both others outright, and a semicolon must beat the comma. With "a;b,c" the
  // counts are equal and the comma wins.
  if (tabs > commas && tabs > semicolons) return '\t';
  return semicolons > commas ? ';' : ',';
}

std::optional<CsvError> ParseCsv(std::string_view text, char separator, std::vector<CsvRow>& rows,
                                 int first_row) {
  // Rows gather here and reach the caller's vector only at the end, so an error leaves `rows` as
  // it was.
  std::vector<CsvRow> out;
  CsvRow row{first_row, {}, {}};
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool row_open = n > 0;
  while (row_open) {
    // One field, starting at i.
    std::size_t start = i;
    while (i < n && IsBlank(text[i], separator)) ++i;
    if (i < n && text[i] == '"') {
      std::string value;
      ++i;
      for (;;) {
        if (i >= n) return CsvError{row.number, "a quoted field is not closed"};
        if (text[i] == '"') {
          // Two quotes in a row stand for one quote in the value; a single one closes the field.
          if (i + 1 < n && text[i + 1] == '"') {
            value += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
      while (i < n && IsBlank(text[i], separator)) ++i;
      if (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r')
        return CsvError{row.number, "text after the closing quote of field " +
                                        std::to_string(row.fields.size() + 1)};
      row.fields.push_back(WithoutFormulaGuard(std::move(value)));
      row.quoted.push_back(true);
    } else {
      // Back to the field's start, since the blanks were skipped only to look for an opening
      // quote.
      i = start;
      while (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r') ++i;
      row.fields.push_back(WithoutFormulaGuard(Trimmed(text.substr(start, i - start), separator)));
      row.quoted.push_back(false);
    }
    if (i < n && text[i] == separator) {
      ++i;
      // The row stays open even when the text ends here, so "a,b," yields three fields, the last
      // one empty.
      continue;
    }
    // End of the row: a line end or the end of the text.
    if (i < n && text[i] == '\r') {
      ++i;
      if (i < n && text[i] == '\n') ++i;
    } else if (i < n && text[i] == '\n') {
      ++i;
    }
    const int next = row.number + 1;
    out.push_back(std::move(row));
    row = CsvRow{next, {}, {}};
    // A line end that closes the text opens no further row, while an empty line in the middle
    // becomes a row with one empty field.
    row_open = i < n;
  }
  rows = std::move(out);
  return std::nullopt;
}

std::optional<CsvError> ParseCsvFile(std::string_view text, CsvFile& file) {
  std::size_t skipped = 0;
  if (const auto named = SeparatorLine(text, skipped)) {
    // These characters already have a meaning in ParseCsv, as quote or line end, and could not
    // separate fields.
    if (*named == '"' || *named == '\r' || *named == '\n')
      return CsvError{1, "the sep= line names no usable separator"};
    file.separator = *named;
    // The "sep=" line was row 1, so counting goes on from 2 and error messages match the
    // spreadsheet's row numbers.
    return ParseCsv(text.substr(skipped), file.separator, file.rows, 2);
  }
  file.separator = DetectSeparator(text);
  return ParseCsv(text, file.separator, file.rows);
}

std::string CsvField(std::string_view field, char separator) {
  const std::string guarded =
      NeedsFormulaGuard(field) ? kFormulaGuard + std::string(field) : std::string(field);
  const std::string_view text = guarded;
  // Blanks at the ends need quotes because ParseCsv trims unquoted fields.
  bool quote = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                 text.back() == ' ' || text.back() == '\t');
  for (char c : text)
    if (c == separator || c == '"' || c == '\n' || c == '\r') quote = true;
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace pw::cutlist
