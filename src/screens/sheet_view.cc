/*
 * Shows a run's cutting patterns as full-screen pages, with a text summary as the last page.
 * ShowSheetView holds the position in a SheetViewPage, draws that page into a buffer, copies it to
 * the screen, reads a command and moves the position, until the user leaves. The key line is built
 * by Keys both for drawing and for finding what a click hit, so the two agree as long as they are
 * given the same position.
 */
#include "screens/sheet_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/format.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr std::uint8_t kHeadingColour = 0x1F;
constexpr std::uint8_t kHeadingValueColour = 0x1E;
// These two are palette numbers and go through PaletteColour, unlike the heading colours above,
// which are used directly.
constexpr int kKeyColour = 24;  // the function-key legend's colours
constexpr int kKeyNameColour = 25;

std::string WithoutLeadingBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The stock size as the sheet page prints it, without its field's blanks.
std::string Measure(double v, bool fractional) {
  std::string text = WithoutLeadingBlanks(fractional ? FormatFraction(v) : FormatFixed(v, 8, 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Percent(double v) { return WithoutLeadingBlanks(FormatFixed(v, 4, 1)) + "%"; }

// A command of the key line and the columns a click on it takes.
struct SheetViewKey {
  const char* key;
  const char* name;
  std::uint8_t command;
  int first_column;
  int last_column;
};

// The range check matters on the summary page, whose number equals sheets.size() and so has no
// sheet behind it.
bool HasTrials(const SheetViewBook& book, SheetViewPage at) {
  return at.page >= 0 && at.page < static_cast<int>(book.sheets.size()) &&
         !book.sheets[static_cast<std::size_t>(at.page)].trials.empty();
}

// Summary lines that fit between the heading and the key line, from row 3.
int SummaryRows(int screen_rows) { return screen_rows - 3; }

// The highest first line that still fills the page: on 25 rows 22 lines fit, so a summary of 30
// lines scrolls to 8 at most, and one of 22 or fewer not at all.
int SummaryScrollLimit(const SheetViewBook& book, int screen_rows) {
  return std::max(0, static_cast<int>(book.summary_lines.size()) - SummaryRows(screen_rows));
}

std::vector<SheetViewKey> Keys(const SheetViewBook& book, SheetViewPage at) {
  std::vector<SheetViewKey> keys{{"PgDn", "Next", cmd::kPageDown, 0, 0},
                                 {"PgUp", "Previous", cmd::kPageUp, 0, 0},
                                 {"Home", "First", cmd::kStartOfField, 0, 0},
                                 {"End", "Summary", cmd::kEndOfField, 0, 0}};
  if (HasTrials(book, at)) {
    keys.push_back({"\x1B", "Trial", cmd::kLeft, 0, 0});
    keys.push_back({"\x1A", "Trial", cmd::kRight, 0, 0});
  }
  // The scroll keys appear only on the summary page, and only when it is too long for the screen.
  if (at.page == static_cast<int>(book.sheets.size()) && SummaryScrollLimit(book, kScreenRows) > 0) {
    keys.push_back({"\x18", "Up", cmd::kUp, 0, 0});
    keys.push_back({"\x19", "Down", cmd::kDown, 0, 0});
  }
  keys.push_back({"Esc", "Menu", cmd::kExit, 0, 0});
  // The columns must match what DrawKeyLine writes: a blank in column 1, then for each key a
  // blank, the key, a blank, the name and a blank. PgDn with Next takes columns 2 to 11; column 12
  // is the closing blank, which belongs to no key, and the next entry starts at 13. Colour
  // switches are counted as taking no column.
  int column = 2;
  for (SheetViewKey& k : keys) {
    k.first_column = column;
    column += static_cast<int>(std::string(k.key).size() + std::string(k.name).size()) + 2;
    k.last_column = column - 1;
    column += 1;
  }
  return keys;
}

void DrawKeyLine(const CellBuffer& screen, const SheetViewBook& book, SheetViewPage at) {
  const std::string key = ColourSwitch(PaletteColour(kKeyColour));
  const std::string name = ColourSwitch(PaletteColour(kKeyNameColour));
  std::string line = name + " ";
  for (const SheetViewKey& k : Keys(book, at))
    line += key + " " + k.key + name + " " + k.name + " ";
  WriteCodedText(screen, screen.height, 1, screen.width, line);
}

// A trial of 0 or more must be a valid index into sheet.trials. Trials are numbered from 1 on the
// screen, so index 0 reads "Trial 1 of ...".
std::string SheetHeading(const ViewedSheet& sheet, SheetViewPage at, bool fractional) {
  const std::string plain = ColourSwitch(kHeadingColour);
  const std::string value = ColourSwitch(kHeadingValueColour);
  std::string text = plain + " Sheet " + value + std::to_string(sheet.SheetNo) + plain;
  if (sheet.ExtraSheets >= 1) {
    text += " and " + value + std::to_string(sheet.ExtraSheets) + plain + " more like it";
  }
  // Without a stock size the heading stops here, leaving out measures, efficiency and trial
  // number.
  if (!sheet.stock_known) return text + "   No stock size of the job holds these pieces";
  text += "   Stock " + value + Measure(sheet.SheetLength, fractional) + plain + " x " + value +
          Measure(sheet.SheetHeight, fractional) + plain;
  if (at.trial < 0) {
    text += "   Efficiency " + value + Percent(sheet.SheetEfficiency) + plain;
  } else {
    const ViewedTrial& trial = sheet.trials[static_cast<std::size_t>(at.trial)];
    text += "   Trial " + value + std::to_string(at.trial + 1) + plain + " of " +
            std::to_string(sheet.trials.size()) + ": " + value + Percent(trial.efficiency) + plain +
            (at.trial == sheet.kept_trial ? "  kept" : "");
  }
  return text;
}

void DrawSummary(const CellBuffer& screen, const SheetViewBook& book, int first_line) {
  // Rows 2 to the last but one are blanked first, so that nothing of an earlier page shows beside
  // or below the text; row 2 stays empty.
  for (int r = 2; r < screen.height; ++r)
    WriteCodedText(screen, r, 1, screen.width, ColourSwitch(kHeadingColour));
  const int lines = static_cast<int>(book.summary_lines.size());
  for (int i = 0; i < SummaryRows(screen.height) && first_line + i < lines; ++i) {
    WriteCodedText(screen, 3 + i, 3, 0,
                   ColourSwitch(kHeadingColour) +
                       book.summary_lines[static_cast<std::size_t>(first_line + i)]);
  }
}

std::uint8_t KeyAtColumn(const SheetViewBook& book, SheetViewPage at, int column) {
  for (const SheetViewKey& k : Keys(book, at))
    if (column >= k.first_column && column <= k.last_column) return k.command;
  // A click between two entries, or beyond the last, does nothing.
  return cmd::kNone;
}

}  // namespace

void DrawSheetViewPage(const CellBuffer& screen, const SheetViewBook& book, SheetViewPage at,
                       const JobData& job, const SheetViewLook& look, bool with_keys) {
  const int sheets = static_cast<int>(book.sheets.size());
  if (at.page < sheets) {
    const ViewedSheet& sheet = book.sheets[static_cast<std::size_t>(at.page)];
    WriteCodedText(screen, 1, 1, screen.width, SheetHeading(sheet, at, look.fractional));
    // A trial brings its own pieces, but the sheet's size comes from the sheet in either case.
    const PlacementRecord& layout =
        at.trial < 0 ? sheet.layout : sheet.trials[static_cast<std::size_t>(at.trial)].layout;
    DrawSheetView(screen, 2, screen.height - 2, layout, sheet.SheetLength, sheet.SheetHeight, job,
                  look);
  } else {
    WriteCodedText(screen, 1, 1, screen.width,
                   ColourSwitch(kHeadingColour) + " Summary of the sheet layouts");
    // The clamp accepts a first_line outside the text: too large a value shows the last full page.
    DrawSummary(screen, book, std::clamp(at.first_line, 0, SummaryScrollLimit(book, screen.height)));
  }
  if (with_keys) {
    DrawKeyLine(screen, book, at);
  } else {
    WriteCodedText(screen, screen.height, 1, screen.width,
                   ColourSwitch(PaletteColour(pal::kStatusNormal)) + "Push Any Key to Continue");
  }
}

void ShowSheetView(const SheetViewBook& book, const JobData& job, const SheetViewLook& look) {
  Toolkit& tk = Tk();
  // Taken before the first page is drawn, so that leaving can put back what was there.
  const ScreenBytes saved = SaveScreen();
  const std::uint8_t saved_arrows = tk.arrow_context;
  tk.arrow_context = 0;  // the arrows step through trials, not fields
  const int last_page = static_cast<int>(book.sheets.size());
  SheetViewPage at{};
  ScreenBytes page{};
  for (;;) {
    DrawSheetViewPage(CellBuffer{page.data(), kScreenColumns, kScreenRows}, book, at, job, look,
                      true);
    RestoreScreen(page);
    // Cleared before each read, so that a click handled earlier is not taken for a new one.
    tk.mouse_row = 0;
    ReadCommand();
    std::uint8_t command = tk.current_command;
    // A left click on the key line arrives as a click on the legend row.
    if (tk.mouse_row == kScreenRows && command == cmd::kNone)
      command = KeyAtColumn(book, at, tk.mouse_column);
    if (command == cmd::kExit || command == cmd::kAbort) break;
    // Counted for the page on show before the command moves on; 0 on the summary or on a sheet
    // without trials, which makes Left and Right do nothing.
    const int trials = HasTrials(book, at)
                           ? static_cast<int>(book.sheets[static_cast<std::size_t>(at.page)].trials.size())
                           : 0;
    switch (command) {
      // Each page change starts again at the kept pattern and the first summary line. With three
      // sheets the pages run from 0 to 3, and 3 is the summary.
      case cmd::kPageDown: at = {std::min(at.page + 1, last_page), -1, 0}; break;
      case cmd::kPageUp: at = {std::max(at.page - 1, 0), -1, 0}; break;
      case cmd::kStartOfField: at = {0, -1, 0}; break;
      case cmd::kEndOfField: at = {last_page, -1, 0}; break;
      case cmd::kRight: if (trials > 0) at.trial = std::min(at.trial + 1, trials - 1); break;
      // Left from the first trial goes back to -1, the kept pattern, and stops there.
      case cmd::kLeft: if (trials > 0) at.trial = std::max(at.trial - 1, -1); break;
      case cmd::kDown:
        // On a sheet page this changes nothing visible, as only the summary reads first_line and a
        // page change sets it back to 0.
        at.first_line = std::min(at.first_line + 1, SummaryScrollLimit(book, kScreenRows));
        break;
      case cmd::kUp: at.first_line = std::max(at.first_line - 1, 0); break;
      default: break;
    }
  }
  tk.arrow_context = saved_arrows;
  RestoreScreen(saved);
}

}  // namespace pw
