#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw::cutlist {

// One record of a CSV file. `number` counts records from 1 (the header is
// row 1), as a spreadsheet numbers its rows; a quoted field that spans lines
// is still one row.
struct CsvRow {
  int number = 0;
  std::vector<std::string> fields;
  // quoted[i]: field i was written in quotes (its blanks are kept as they are).
  std::vector<bool> quoted;
};

// Why text is not CSV, and the row where that shows.
struct CsvError {
  int row = 0;
  std::string text;
};

// ",", ";" or a tab, whichever occurs most often outside quotes in the
// first row; "," when none does.
char DetectSeparator(std::string_view text);

// Splits CSV text into rows: fields separated by `separator`, a field in
// double quotes may hold separators, line ends and doubled quotes; lines end
// in LF, CR LF or CR. Unquoted fields lose their surrounding blanks (tabs
// count as blanks unless they separate), and a field in the neutral form of
// a formula (see CsvField) loses its apostrophe. Rows are numbered from
// `first_row`. Returns the reason when the text is not CSV (an unclosed
// quote, text after a closing quote), naming the row.
std::optional<CsvError> ParseCsv(std::string_view text, char separator, std::vector<CsvRow>& rows,
                                 int first_row = 1);

// A whole file's rows. A first line "sep=C", which spreadsheets write to
// name the separator, sets it and is row 1; otherwise the separator is
// detected from the first row.
struct CsvFile {
  char separator = ',';
  std::vector<CsvRow> rows;  // the sep= line is not among them
};
std::optional<CsvError> ParseCsvFile(std::string_view text, CsvFile& file);

// A field as a CSV writer puts it: quoted when it holds the separator, a
// quote, a line end or blanks at either end. A field a spreadsheet would
// run as a formula (one that begins with =, +, - or @) is written in the
// neutral form spreadsheets show as text, after an apostrophe; so is one
// that begins with apostrophes before such a sign, so that every field
// reads back as it was.
std::string CsvField(std::string_view text, char separator);

// A field without the apostrophe of that neutral form, if it has one.
std::string WithoutFormulaGuard(std::string text);

}  // namespace pw::cutlist
