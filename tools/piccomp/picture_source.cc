/*
 * Turns picture source text into Picture records, noting faults with their line numbers and
 * reading on after each. One Parser takes the text line by line: colour lines fill a key table, an
 * image line starts a picture, settings shape it, rows become character and colour pairs, and the
 * end line checks the totals and stores the result. Order matters: a key must be defined before it
 * is used, and width and default colour must come before the rows.
 */
#include "picture_source.h"

#include <charconv>
#include <map>
#include <optional>
#include <unordered_map>

#include "colour_value.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw::piccomp {

namespace {

constexpr int kMaxWidth = 80;
constexpr int kScreenLines = 25;
constexpr int kMaxImageBytes = 65535;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// First word and the rest, both trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  s = Trim(s);
  const std::size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) return {s, {}};
  return {s.substr(0, end), Trim(s.substr(end))};
}

// The whole text must be a number that fits an int: "12" is taken, while "12x", "+5" and an empty
// text give nothing. A minus sign is accepted, so callers check the range.
std::optional<int> Number(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// The code points of a UTF-8 line; nothing when the bytes are not UTF-8.
std::optional<std::u32string> CodePoints(std::string_view line) {
  std::u32string points;
  for (std::size_t at = 0; at < line.size();) {
    // NextCodePoint moves `at` past what it read, which is what ends the loop.
    const auto point = NextCodePoint(line, at);
    if (!point) return std::nullopt;
    points += *point;
  }
  return points;
}

// The reverse of Cp437ToUnicode, built once on first use and shared by all rows.
const std::unordered_map<char32_t, std::uint8_t>& UnicodeToPcByte() {
  static const std::unordered_map<char32_t, std::uint8_t> map = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    // Starts at 1 so that no source character can become byte 0. Should two bytes stand for one
    // character, emplace keeps the lower.
    for (int byte = 1; byte < 256; ++byte) {
      m.emplace(Cp437ToUnicode(static_cast<std::uint8_t>(byte)), static_cast<std::uint8_t>(byte));
    }
    return m;
  }();
  return map;
}

// Holds the state of one pass over a source. The colour table lasts for the whole text, while the
// rows, default colour and settings belong to the current image.
class Parser {
 public:
  ParseResult Run(std::string_view text) {
    while (!text.empty()) {
      const std::size_t nl = text.find('\n');
      std::string_view line = text.substr(0, nl);
      // The last line may lack a newline; then all that is left is consumed, so the loop still
      // ends.
      text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
      ++line_number_;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      Line(line);
    }
    if (in_image_) Error("image " + std::to_string(picture_.number) + " has no \"end\"");
    return std::move(result_);
  }

 private:
  // Only records the fault. Pictures can therefore be stored although errors exist, and a caller
  // must look at the errors before using them.
  void Error(const std::string& message) {
    result_.errors.push_back(std::to_string(line_number_) + ": " + message);
  }

  void Line(std::string_view line) {
    // Rows are recognised before trimming and comment handling, because blanks inside them are
    // cells or grid positions.
    if (in_image_ && !line.empty() && line.front() == '|') return Row(line);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return;
    const auto [word, rest] = SplitWord(trimmed);
    if (word == "colour" || word == "color") return ColourDefinition(rest);
    if (word == "image") return StartImage(rest);
    if (!in_image_) return Error("expected \"colour\" or \"image\", found \"" + std::string(word) + "\"");
    if (word == "end") return EndImage();
    // Stored rows were already cut to the width and filled with the default colour, so neither may
    // change after them.
    if (!rows_.empty()) return Error("settings must come before the first row");
    Setting(word, rest);
  }

  // Allowed inside an image too. A later definition of the same key replaces the earlier one, but
  // rows already read keep the old colour.
  void ColourDefinition(std::string_view rest) {
    const std::size_t eq = rest.find('=');
    const std::string_view key = Trim(rest.substr(0, eq));
    // The size is counted in bytes, so a key outside ASCII, two or more bytes in UTF-8, is
    // refused. Row looks up only ASCII keys to match.
    if (eq == std::string_view::npos || key.size() != 1 || key == "|" || key == "#") {
      return Error("write a colour as: colour K = VALUE, with K one character other than | and #");
    }
    const auto value = ParseColourValue(rest.substr(eq + 1));
    if (!value) return Error("not a colour: \"" + std::string(Trim(rest.substr(eq + 1))) + "\"");
    colours_[key.front()] = *value;
  }

  void StartImage(std::string_view rest) {
    if (in_image_) Error("image " + std::to_string(picture_.number) + " has no \"end\"");
    // Whatever follows the number names the image for its readers.
    const std::string_view number_text = SplitWord(rest).first;
    const auto number = Number(number_text);
    // Counts stored pictures, so after two good images the next must be "image 3". A wrong number
    // is reported, but reading goes on with the expected one.
    const int expected = static_cast<int>(result_.pictures.size()) + 1;
    if (!number || *number != expected) {
      Error("images are numbered in order: expected \"image " + std::to_string(expected) + "\"");
    }
    picture_ = Picture{};
    picture_.number = expected;
    rows_.clear();
    visible_given_ = false;
    default_colour_.reset();
    in_image_ = true;
  }

  std::optional<std::uint8_t> ColourOf(char key) {
    const auto it = colours_.find(key);
    if (it == colours_.end()) return std::nullopt;
    return it->second;
  }

  void Setting(std::string_view word, std::string_view rest) {
    // Stores the value only when it is in range; otherwise the field keeps what it had.
    auto count = [&](int& field, int low, int high) {
      const auto n = Number(rest);
      if (!n || *n < low || *n > high) {
        return Error(std::string(word) + " needs a number from " + std::to_string(low) + " to " +
                     std::to_string(high));
      }
      field = *n;
    };
    // Gives the colour of a one-character key, or reports the fault and gives nothing, so callers
    // need no message of their own.
    auto colour_key = [&]() -> std::optional<std::uint8_t> {
      const auto colour = rest.size() == 1 ? ColourOf(rest.front()) : std::nullopt;
      if (!colour) Error(std::string(word) + " needs a colour key defined by \"colour\"");
      return colour;
    };
    if (word == "width") return count(picture_.width, 1, kMaxWidth);
    if (word == "header") return count(picture_.header_lines, 0, kScreenLines - 1);
    if (word == "body") return count(picture_.body_lines, 1, 255);
    if (word == "footer") return count(picture_.footer_lines, 0, kScreenLines - 1);
    if (word == "visible") {
      // Set even when the number is bad, so EndImage does not fill in the body's line count for a
      // value that was given.
      visible_given_ = true;
      return count(picture_.visible_lines, 1, kScreenLines);
    }
    if (word == "default") {
      default_colour_ = colour_key();
      return;
    }
    if (word == "clear") {
      if (auto colour = colour_key()) {
        picture_.clear_screen = true;
        picture_.clear_colour = *colour;
      }
      return;
    }
    if (word == "shadow" && rest.empty()) {
      picture_.shadow = true;
      return;
    }
    if (word == "page-indicator" && rest.empty()) {
      picture_.page_indicator = true;
      return;
    }
    Error("unknown setting \"" + std::string(word) + "\"");
  }

  // Reads "|cells| grid" and adds the row only if all of it is good. With width 3, "|abc| xy"
  // gives a in colour x, b in colour y and c in the default colour.
  void Row(std::string_view line) {
    if (picture_.width == 0) return Error("give the width before the rows");
    if (!default_colour_) return Error("give the default colour before the rows");
    const auto points = CodePoints(line);
    if (!points) return Error("the row is not UTF-8 text");
    const std::size_t width = static_cast<std::size_t>(picture_.width);
    // Counted in code points, not bytes: point 0 is the opening bar, 1 to width are the cells, and
    // width + 1 must be the closing bar. A bar may thus also be a cell.
    if (points->size() < width + 2 || (*points)[width + 1] != U'|') {
      return Error("a row is | then " + std::to_string(width) + " cells then |");
    }
    std::u32string grid = points->substr(width + 2);
    // Only one blank separates the bar from the grid; further blanks are grid positions that mean
    // the default colour.
    if (!grid.empty() && grid.front() == U' ') grid.erase(0, 1);
    while (!grid.empty() && (grid.back() == U' ' || grid.back() == U'\t')) grid.pop_back();
    if (grid.size() > width) return Error("the colour grid is wider than the picture");
    std::vector<std::uint8_t> cells;
    for (std::size_t i = 0; i < width; ++i) {
      const char32_t cp = (*points)[i + 1];
      const auto found = UnicodeToPcByte().find(cp);
      if (found == UnicodeToPcByte().end()) {
        return Error("cell " + std::to_string(i + 1) + " has a character code page 437 lacks");
      }
      std::uint8_t colour = *default_colour_;
      if (i < grid.size() && grid[i] != U' ') {
        const auto key = grid[i] < 0x80 ? ColourOf(static_cast<char>(grid[i])) : std::nullopt;
        if (!key) return Error("colour grid cell " + std::to_string(i + 1) + " uses an undefined key");
        colour = *key;
      }
      cells.push_back(found->second);
      cells.push_back(colour);
    }
    rows_.push_back(std::move(cells));
  }

  // Leaves the image first, so a failed check does not make the following lines count as part of
  // it. The picture is stored only when every check here passes.
  void EndImage() {
    in_image_ = false;
    Picture& p = picture_;
    // Without a visible setting the whole body is shown at once.
    if (!visible_given_) p.visible_lines = p.body_lines;
    const int lines = p.header_lines + p.body_lines + p.footer_lines;
    if (p.width == 0) return Error("the image has no width");
    if (static_cast<int>(rows_.size()) != lines) {
      return Error("header + body + footer is " + std::to_string(lines) + " lines but " +
                   std::to_string(rows_.size()) + " rows are given");
    }
    if (p.visible_lines > p.body_lines) return Error("more visible lines than body lines");
    // Only the visible part of the body counts here: header 2, visible 20 and footer 3 just fill
    // the 25 lines, even with a body of 100.
    if (p.header_lines + p.visible_lines + p.footer_lines > kScreenLines) {
      return Error("header + visible + footer lines do not fit on the screen");
    }
    // Each cell takes two bytes, its character and its colour.
    if (2 * p.width * lines > kMaxImageBytes) return Error("the image is too large");
    for (const auto& row : rows_) p.cells.insert(p.cells.end(), row.begin(), row.end());
    result_.pictures.push_back(std::move(p));
  }

  ParseResult result_;
  std::map<char, std::uint8_t> colours_;
  Picture picture_;
  std::vector<std::vector<std::uint8_t>> rows_;
  std::optional<std::uint8_t> default_colour_;
  bool visible_given_ = false;
  bool in_image_ = false;
  int line_number_ = 0;
};

}  // namespace

ParseResult ParsePictureSource(std::string_view text) { return Parser().Run(text); }

}  // namespace pw::piccomp
