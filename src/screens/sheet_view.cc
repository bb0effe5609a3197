/*
 * Shows the sheets of a book one page at a time, with a summary page after them, and lets keys and
 * clicks move between them. ShowSheetView holds the state in one SheetViewPage: page, trial, first
 * line and the way cuts are shown. Each round of its loop draws that state into a buffer, puts it
 * on the screen, reads a command and works out the next state. The key line and the click test
 * both take their columns from Keys, and the drawing and the arrows both take their limit from
 * ScrollLimit, so each pair stays in agreement.
 */
#include "screens/sheet_view.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "printing/cut_list_page.h"
#include "records/format.h"
#include "screens/sheet_view_cuts.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr std::uint8_t kHeadingColour = 0x1F;
constexpr std::uint8_t kHeadingValueColour = 0x1E;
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

// The key that steps through the ways of showing the cuts.
constexpr std::uint8_t kCutsKey = 'C';

// A command of the key line and the columns a click on it takes.
struct SheetViewKey {
  const char* key;
  const char* name;
  std::uint8_t command;
  int first_column;
  int last_column;
};

// Pages count from 0, and the page after the last sheet is the summary: with 3 sheets, pages 0 to
// 2 are sheets and 3 is the summary.
bool OnSheet(const SheetViewBook& book, SheetViewPage at) {
  return at.page >= 0 && at.page < static_cast<int>(book.sheets.size());
}

bool HasTrials(const SheetViewBook& book, SheetViewPage at) {
  return OnSheet(book, at) && !book.sheets[static_cast<std::size_t>(at.page)].trials.empty();
}

// Summary and cut list lines that fit between the heading (and the totals
// line under it) and the key line.
int SummaryRows(int screen_rows) { return screen_rows - 3; }
// Three rows are taken by the heading, the totals and the key line, so a screen of 25 rows leaves
// 22.
int CutListRows(int screen_rows) { return screen_rows - 3; }

// The summary's lines, with the job's cut totals while cuts are shown.
std::vector<std::string> SummaryLines(const SheetViewBook& book, SheetViewPage at,
                                      bool fractional) {
  // Works on a copy, so the totals are not added to the book again at each redraw. The blank line
  // and the totals count as lines when ScrollLimit measures the summary.
  std::vector<std::string> lines = book.summary_lines;
  if (at.cuts != CutView::kHidden) {
    lines.emplace_back();
    lines.push_back(JobCutTotalsLine(book.job_cuts, fractional));
  }
  return lines;
}

int ScrollLimit(const SheetViewBook& book, SheetViewPage at, int screen_rows, bool fractional) {
  if (OnSheet(book, at)) {
    // A drawing fits its area, so only the cut list scrolls on a sheet's page.
    if (at.cuts != CutView::kList) return 0;
    return CutListScrollLimit(book.sheets[static_cast<std::size_t>(at.page)].cuts,
                              CutListRows(screen_rows), fractional);
  }
  // The furthest first line still fills the page: 30 lines in 22 rows give 8. A summary that fits
  // gives 0.
  return std::max(
      0, static_cast<int>(SummaryLines(book, at, fractional).size()) - SummaryRows(screen_rows));
}

// Names the view the key leads to, not the one on the screen, so it must keep step with
// NextCutView.
const char* CutsKeyName(CutView cuts) {
  switch (cuts) {
    case CutView::kHidden:
      return "Cuts";
    case CutView::kOnDrawing:
      return "Cut list";
    case CutView::kList:
      return "Drawing";
  }
  return "Cuts";
}

CutView NextCutView(CutView cuts) {
  switch (cuts) {
    case CutView::kHidden:
      return CutView::kOnDrawing;
    case CutView::kOnDrawing:
      return CutView::kList;
    case CutView::kList:
      return CutView::kHidden;
  }
  return CutView::kHidden;
}

std::vector<SheetViewKey> Keys(const SheetViewBook& book, SheetViewPage at, bool fractional) {
  std::vector<SheetViewKey> keys{{"PgDn", "Next", cmd::kPageDown, 0, 0},
                                 {"PgUp", "Previous", cmd::kPageUp, 0, 0},
                                 {"Home", "First", cmd::kStartOfField, 0, 0},
                                 {"End", "Summary", cmd::kEndOfField, 0, 0}};
  if (HasTrials(book, at)) {
    keys.push_back({"\x1B", "Trial", cmd::kLeft, 0, 0});
    keys.push_back({"\x1A", "Trial", cmd::kRight, 0, 0});
  }
  // A cut list scrolls with the arrows too; its key line has no room for them.
  if (!OnSheet(book, at) && ScrollLimit(book, at, kScreenRows, fractional) > 0) {
    keys.push_back({"\x18", "Up", cmd::kUp, 0, 0});
    keys.push_back({"\x19", "Down", cmd::kDown, 0, 0});
  }
  keys.push_back({"Esc", "Menu", cmd::kExit, 0, 0});
  // Last, so that no other key moves when it comes and goes.
  if (OnSheet(book, at)) keys.push_back({"C", CutsKeyName(at.cuts), cmd::kCharacter, 0, 0});
  // The text of a key is blank, key, blank, name, blank. "PgDn" and "Next" start at column 2 and
  // end at 2 + 8 + 2 - 1 = 11; the blank at 12 belongs to no key, and the next key starts at 13.
  int column = 2;
  for (SheetViewKey& k : keys) {
    k.first_column = column;
    column += static_cast<int>(std::string(k.key).size() + std::string(k.name).size()) + 2;
    k.last_column = column - 1;
    column += 1;
  }
  return keys;
}

void DrawKeyLine(const CellBuffer& screen, const SheetViewBook& book, SheetViewPage at,
                 bool fractional) {
  const std::string key = ColourSwitch(PaletteColour(kKeyColour));
  const std::string name = ColourSwitch(PaletteColour(kKeyNameColour));
  // This first blank fills column 1, which is why Keys starts counting at 2. Changing the blanks
  // here or below would shift the text away from the columns a click is tested against.
  std::string line = name + " ";
  for (const SheetViewKey& k : Keys(book, at, fractional))
    line += key + " " + k.key + name + " " + k.name + " ";
  WriteCodedText(screen, screen.height, 1, screen.width, line);
}

std::string SheetHeading(const ViewedSheet& sheet, SheetViewPage at, bool fractional) {
  const std::string plain = ColourSwitch(kHeadingColour);
  const std::string value = ColourSwitch(kHeadingValueColour);
  std::string text = plain + " Sheet " + value + std::to_string(sheet.SheetNo) + plain;
  if (sheet.ExtraSheets >= 1) {
    text += " and " + value + std::to_string(sheet.ExtraSheets) + plain + " more like it";
  }
  // Without a stock size there is no true size or efficiency to show, so the heading ends here,
  // for a trial too.
  if (!sheet.stock_known) return text + "   No stock size of the job holds these pieces";
  text += "   Stock " + value + Measure(sheet.SheetLength, fractional) + plain + " x " + value +
          Measure(sheet.SheetHeight, fractional) + plain;
  // A negative trial stands for the pattern kept; 0 and up index the sheet's trials, shown
  // counting from 1.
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

void DrawSummary(const CellBuffer& screen, const std::vector<std::string>& summary,
                 int first_line) {
  // Paints the rows between heading and key line first: the buffer is used again for each page, so
  // a short summary would otherwise leave parts of the last drawing behind.
  for (int r = 2; r < screen.height; ++r)
    WriteCodedText(screen, r, 1, screen.width, ColourSwitch(kHeadingColour));
  const int lines = static_cast<int>(summary.size());
  // The lines start on row 3, so on 25 rows the last one lands on row 24, just above the key line.
  for (int i = 0; i < SummaryRows(screen.height) && first_line + i < lines; ++i) {
    WriteCodedText(
        screen, 3 + i, 3, 0,
        ColourSwitch(kHeadingColour) + summary[static_cast<std::size_t>(first_line + i)]);
  }
}

// A sheet with its cuts: the totals under the heading, then the drawing
// with the cut lines or the cut list (of the pattern kept, not of a trial).
void DrawSheetWithCuts(const CellBuffer& screen, const SheetViewBook& book,
                       const ViewedSheet& sheet, SheetViewPage at, const JobData& job,
                       const SheetViewLook& look) {
  WriteCodedText(screen, 2, 1, screen.width,
                 ColourSwitch(kHeadingColour) + CutTotalsHeading(sheet.cuts, look.fractional));
  const int rows = screen.height - 3;
  if (at.cuts == CutView::kList) {
    // Clamped here as well as in the key loop, so a first line past the end shows the last
    // screenful.
    DrawCutList(screen, 3, rows, sheet.cuts,
                std::clamp(at.first_line, 0, ScrollLimit(book, at, screen.height, look.fractional)),
                look.fractional);
    return;
  }
  const bool kept = at.trial < 0;
  const PlacementRecord& layout =
      kept ? sheet.layout : sheet.trials[static_cast<std::size_t>(at.trial)].layout;
  DrawSheetView(screen, 3, rows, layout, sheet.SheetLength, sheet.SheetHeight, job, look);
  // The cuts were worked out for the kept pattern and would not match the pieces of a trial, so a
  // trial is drawn without cut lines.
  if (kept)
    DrawCutLines(screen, 3, rows, sheet.cuts, book.kerf, sheet.SheetLength, sheet.SheetHeight,
                 look);
}

// Builds the keys again for the state on the screen, so a click is judged by the keys drawn there.
// A column between two keys gives kNone, which the loop ignores.
std::uint8_t KeyAtColumn(const SheetViewBook& book, SheetViewPage at, int column, bool fractional) {
  for (const SheetViewKey& k : Keys(book, at, fractional))
    if (column >= k.first_column && column <= k.last_column) return k.command;
  return cmd::kNone;
}

}  // namespace

void DrawSheetViewPage(const CellBuffer& screen, const SheetViewBook& book, SheetViewPage at,
                       const JobData& job, const SheetViewLook& look, bool with_keys) {
  const int sheets = static_cast<int>(book.sheets.size());
  // A page number at or past the number of sheets falls to the summary, which is also what an
  // empty book shows.
  if (at.page < sheets) {
    const ViewedSheet& sheet = book.sheets[static_cast<std::size_t>(at.page)];
    WriteCodedText(screen, 1, 1, screen.width, SheetHeading(sheet, at, look.fractional));
    if (at.cuts != CutView::kHidden) {
      DrawSheetWithCuts(screen, book, sheet, at, job, look);
    } else {
      const PlacementRecord& layout =
          at.trial < 0 ? sheet.layout : sheet.trials[static_cast<std::size_t>(at.trial)].layout;
      // With no totals line the drawing starts on row 2 and gains a row: 23 of 25 instead of 22.
      DrawSheetView(screen, 2, screen.height - 2, layout, sheet.SheetLength, sheet.SheetHeight, job,
                    look);
    }
  } else {
    WriteCodedText(screen, 1, 1, screen.width,
                   ColourSwitch(kHeadingColour) + " Summary of the sheet layouts");
    DrawSummary(
        screen, SummaryLines(book, at, look.fractional),
        std::clamp(at.first_line, 0, ScrollLimit(book, at, screen.height, look.fractional)));
  }
  if (with_keys) {
    DrawKeyLine(screen, book, at, look.fractional);
  } else {
    WriteCodedText(screen, screen.height, 1, screen.width,
                   ColourSwitch(PaletteColour(pal::kStatusNormal)) + "Push Any Key to Continue");
  }
}

void ShowSheetView(const SheetViewBook& book, const JobData& job, const SheetViewLook& look) {
  Toolkit& tk = Tk();
  // The screen and the arrow context belong to the caller; both are put back after the loop, whose
  // only way out is the break on exit or abort.
  const ScreenBytes saved = SaveScreen();
  const std::uint8_t saved_arrows = tk.arrow_context;
  tk.arrow_context = 0;  // the arrows step through trials, not fields
  // The index of the summary page, as it equals the number of sheets.
  const int last_page = static_cast<int>(book.sheets.size());
  SheetViewPage at{};
  ScreenBytes page{};
  for (;;) {
    // Drawn in memory and then put on the screen as a whole, so a half-drawn page is not seen.
    DrawSheetViewPage(CellBuffer{page.data(), kScreenColumns, kScreenRows}, book, at, job, look,
                      true);
    RestoreScreen(page);
    // Cleared before each read; the row of an earlier click would otherwise make a later empty
    // command look like a click on the key line.
    tk.mouse_row = 0;
    ReadCommand();
    std::uint8_t command = tk.current_command;
    // The last key counts only when the command is a character; upper case lets "c" and "C" work
    // alike.
    std::uint8_t key =
        command == cmd::kCharacter ? static_cast<std::uint8_t>(std::toupper(tk.last_key)) : 0;
    // A left click on the key line arrives as a click on the legend row.
    if (tk.mouse_row == kScreenRows && command == cmd::kNone) {
      // The click becomes the command its key would have given, so the switch below serves both.
      // The cuts key also needs its letter set, as no key was pressed.
      command = KeyAtColumn(book, at, tk.mouse_column, look.fractional);
      if (command == cmd::kCharacter) key = kCutsKey;
    }
    if (command == cmd::kExit || command == cmd::kAbort) break;
    // Measured for the state before the command, the one the user sees when pressing an arrow.
    const int scroll_limit = ScrollLimit(book, at, kScreenRows, look.fractional);
    const int trials =
        HasTrials(book, at)
            ? static_cast<int>(book.sheets[static_cast<std::size_t>(at.page)].trials.size())
            : 0;
    switch (command) {
      case cmd::kPageDown:
        // A change of page returns to the kept pattern and the first line but keeps the way cuts
        // are shown. Stepping on stops at the summary.
        at = {std::min(at.page + 1, last_page), -1, 0, at.cuts};
        break;
      case cmd::kPageUp:
        at = {std::max(at.page - 1, 0), -1, 0, at.cuts};
        break;
      case cmd::kStartOfField:
        at = {0, -1, 0, at.cuts};
        break;
      case cmd::kEndOfField:
        at = {last_page, -1, 0, at.cuts};
        break;
      case cmd::kCharacter:
        // Other letters do nothing, nor does this one on the summary, where Keys offers no such
        // key.
        if (key == kCutsKey && at.page < last_page) {
          at.cuts = NextCutView(at.cuts);
          // The scroll position belongs to the view being left, so the next one starts at its top.
          at.first_line = 0;
        }
        break;
      case cmd::kRight:
        // From the kept pattern at -1 the first step goes to trial 0; with 5 trials it stops at 4.
        // Stepping left ends at -1 again.
        if (trials > 0) at.trial = std::min(at.trial + 1, trials - 1);
        break;
      case cmd::kLeft:
        if (trials > 0) at.trial = std::max(at.trial - 1, -1);
        break;
      case cmd::kDown:
        // Where nothing scrolls the limit is 0, so the arrow leaves the first line at 0.
        at.first_line = std::min(at.first_line + 1, scroll_limit);
        break;
      case cmd::kUp:
        at.first_line = std::max(at.first_line - 1, 0);
        break;
      default:
        break;
    }
  }
  tk.arrow_context = saved_arrows;
  RestoreScreen(saved);
}

}  // namespace pw
