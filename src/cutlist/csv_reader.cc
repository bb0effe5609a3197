#include "cutlist/csv_reader.h"

namespace pw::cutlist {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

char DetectSeparator(std::string_view text) {
  int commas = 0, semicolons = 0;
  bool in_quotes = false;
  for (char c : text) {
    if (c == '"') in_quotes = !in_quotes;
    if (in_quotes) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

std::optional<std::string> ParseCsv(std::string_view text, char separator, std::vector<CsvRow>& rows) {
  std::vector<CsvRow> out;
  CsvRow row{1, {}, {}};
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool row_open = n > 0;
  while (row_open) {
    // One field, starting at i.
    std::size_t start = i;
    while (i < n && IsBlank(text[i])) ++i;
    if (i < n && text[i] == '"') {
      std::string value;
      ++i;
      for (;;) {
        if (i >= n) return "row " + std::to_string(row.number) + ": a quoted field is not closed";
        if (text[i] == '"') {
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
      while (i < n && IsBlank(text[i])) ++i;
      if (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r')
        return "row " + std::to_string(row.number) + ": text after the closing quote of field " +
               std::to_string(row.fields.size() + 1);
      row.fields.push_back(std::move(value));
      row.quoted.push_back(true);
    } else {
      i = start;
      while (i < n && text[i] != separator && text[i] != '\n' && text[i] != '\r') ++i;
      row.fields.push_back(Trimmed(text.substr(start, i - start)));
      row.quoted.push_back(false);
    }
    if (i < n && text[i] == separator) {
      ++i;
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
    row_open = i < n;
  }
  rows = std::move(out);
  return std::nullopt;
}

std::string CsvField(std::string_view text, char separator) {
  bool quote = !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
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
