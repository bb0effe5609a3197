/*
 * Asks the user for whatever a cut list leaves undecided and puts the answers into its import
 * options. AskCutListQuestions runs up to three questions in a fixed order, skips those that do
 * not apply and stops at the first one left without an answer. The helpers share the toolkit's
 * global state: the menu and the number boxes report through current_command, which is read right
 * after the call, and the unit question takes its permitted keys from answer_keys.
 */
#include "screens/cut_list_questions.h"

#include <string>
#include <vector>

#include "cutlist/csv_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/list_menu.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/ask_number.h"

namespace pw {

namespace {

constexpr double kLargestSize = 999999.99;
constexpr int kLargestSheetCount = 999;
// The names are cut on the screen only; the choice is made by position.
constexpr std::size_t kWidestName = 40;

// Keeps the menu's columns aligned: the name is padded to 42 characters and the count
// right-aligned in 4, so 12 pieces ends in "  12 pieces". The trailing blank of " piece " keeps
// that line as long as the others.
std::string MaterialLine(const cutlist::MaterialCount& m) {
  std::string name = m.name.empty() ? std::string("(no material)")
                                    : cutlist::ToCodePage(m.name).text.substr(0, kWidestName);
  name.resize(kWidestName + 2, ' ');
  const std::string count = std::to_string(m.pieces);
  return name + std::string(count.size() < 4 ? 4 - count.size() : 0, ' ') + count +
         (m.pieces == 1 ? " piece " : " pieces");
}

bool AskMaterial(const std::vector<cutlist::MaterialCount>& materials, std::string& chosen) {
  std::vector<std::string> items;
  for (const cutlist::MaterialCount& m : materials) items.push_back(MaterialLine(m));
  MenuRequest request;
  request.items = items;
  request.item_count = static_cast<int>(items.size());
  request.rows = 0;
  request.columns = 1;
  request.restore_screen = true;
  request.look.hot_key_mode = HotKeyMode::kLetterSearch;
  request.centre = true;
  request.frame_style = 1;
  request.look.frame_colour = PaletteColour(pal::kPopUpFrame);
  request.look.item_colour = PaletteColour(pal::kPopUpItem);
  request.look.highlight_colour = PaletteColour(pal::kPopUpHighlight);
  request.look.hot_letter_colour = PaletteColour(pal::kPopUpHotLetter);
  request.top_title = "Choose the Material to Cut";
  request.look.top_title_colour = PaletteColour(pal::kPopUpFrame);
  if (items.size() > 22) request.bottom_title = kPageIndicatorTitle;
  request.look.bottom_title_colour = PaletteColour(pal::kPopUpFrame);
  request.look.help_line_mode = HelpLineMode::kKeyLegend;
  request.look.help_line_place = HelpLinePlace::kLine25;
  RunMenu(request);
  if (Tk().current_command != cmd::kSelect) return false;
  // selection counts from 1. A selection of 0 wraps to a huge index here, which the check below
  // turns into no choice.
  const auto at = static_cast<std::size_t>(request.selection - 1);
  if (at >= materials.size()) return false;
  chosen = materials[at].name;
  return true;
}

bool AskUnit(std::optional<cutlist::Unit>& unit) {
  Toolkit& tk = Tk();
  // Must be set before the message is shown. The letters match the cases below; another result
  // leaves unit untouched.
  tk.answer_keys = "IMC";
  const std::string question = "Mixed units. Convert all sizes to: " + kToggle + "I" + kToggle +
                               "-Inches, " + kToggle + "M" + kToggle + "-Millimeters, " + kToggle +
                               "C" + kToggle + "-Centimeters.";
  switch (Display_Message(MessageKind::kChoiceEsc, question)) {
    case 'I':
      unit = cutlist::Unit::kInch;
      return true;
    case 'M':
      unit = cutlist::Unit::kMillimetre;
      return true;
    case 'C':
      unit = cutlist::Unit::kCentimetre;
      return true;
    default:
      return false;
  }
}

// One number in its box, asked again until it lies within the bounds (a
// blank entry does not); false on Esc.
template <typename Number>
bool AskBounded(int width, const char* title, int row, double lower, double upper, int decimals,
                Number& value) {
  for (;;) {
    // Fresh copies on each round keep the box in place should Ask_Number change its arguments;
    // value is carried over from the rejected round.
    int r = row;
    int column = 30;
    Ask_Number(width, title, r, column, true, false, lower, upper, decimals, &value);
    if (Tk().current_command != cmd::kSelect) return false;
    if (value >= lower && value <= upper) return true;
  }
}

// sheet is assigned after the third answer, so Esc at any box leaves it as it was. Length and
// height start at 0, below the minimum of 0.01, and must be entered; the count starts at 999,
// which is within its bounds.
bool AskSheet(std::optional<cutlist::StockSize>& sheet) {
  double length = 0;
  double height = 0;
  std::int16_t count = kLargestSheetCount;
  if (!AskBounded(9, "Sheet Length", 10, 0.01, kLargestSize, 2, length)) return false;
  if (!AskBounded(9, "Sheet Height", 13, 0.01, kLargestSize, 2, height)) return false;
  if (!AskBounded(3, "Sheets in Stock", 16, 1, kLargestSheetCount, 0, count)) return false;
  sheet = cutlist::StockSize{length, height, count};
  return true;
}

}  // namespace

// Both sides must be positive in the same row: a length of 96 with a height of 0 does not count.
// The quantity is not looked at.
bool HasStock(const JobData& job) {
  for (int k = 1; k <= JobData::kSheetSizes; ++k)
    if (job.SheetLength(k) > 0 && job.SheetHeight(k) > 0) return true;
  return false;
}

// On false, options may already hold earlier answers, for example the material when Esc was
// pressed at the unit.
bool AskCutListQuestions(const cutlist::CutListQuestions& questions, const JobData& job,
                         cutlist::CutListOptions& options) {
  if (questions.NeedsMaterial()) {
    std::string material;
    if (!AskMaterial(questions.materials, material)) return false;
    options.material = material;
  }
  if (questions.NeedsUnit() && !AskUnit(options.unit)) return false;
  if (!questions.has_sheets && !HasStock(job) && !AskSheet(options.sheet)) return false;
  return true;
}

}  // namespace pw
