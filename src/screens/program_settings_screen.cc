/*
 * Edits the program's settings on one screen driven by a table. An entry of kProgramSettingRows
 * gives a field its key, place, editor, bounds and prompt, and its position in the table sets the
 * field number. RunField reads the stored value, runs the editor of the row's kind and puts an
 * edited value back into the settings in memory. EditProgramSettings takes a copy beforehand and,
 * when a field changed, asks whether to save the file or return to that copy.
 */
#include "screens/program_settings_screen.h"

#include <iterator>
#include <string>
#include <string_view>

#include "records/cut_settings.h"
#include "records/strong_threads_setting.h"
#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/settings_question.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 1;
constexpr int kBodyLines = 18;

enum class Editor { kYesNo, kChoice, kInteger, kReal, kText };

// A choice is stored as the word of its place in `words`, so the file reads
// as text and a choice added later leaves the others as they are.
struct ProgramSettingRow {
  std::string_view key;
  int body_line;
  int image_column;  // 0-based within the window
  int width;
  Editor editor;
  double lower, upper;        // numeric fields, whose default is lower
  int decimals;               // real fields
  const char* choices;        // choice fields: the captions, "\"-separated
  const char* words;          // choice fields: the stored words, "\"-separated
  std::string_view fallback;  // other fields: a missing key's value, as the file holds it
  const char* prompt;
};

// Field n is entry n - 1, and the field count is the array's size, so a new entry becomes a field
// by itself. Its line and column must match the picture.
const ProgramSettingRow kProgramSettingRows[] = {
    {kEdgeTrimKey,
     3,
     42,
     8,
     Editor::kReal,
     0,
     kMostEdgeTrim,
     3,
     nullptr,
     nullptr,
     {},
     "Strip cut off each edge of a stock sheet before the first cut, in job units"},
    {kPrintCutSequenceKey, 4, 48, 3, Editor::kYesNo, 0, 0, 0, nullptr, nullptr, "no",
     "Print each sheet's cut list after its page and the cut totals after the summary"},
    {"printer", 9, 39, 12, Editor::kChoice, 0, 0, 0, "LPT1\\Print queue\\PDF file",
     "lpt1\\queue\\pdf-file", "lpt1",
     "LPT1: text printer.  Print queue: PDF to the queue below.  PDF file: a file"},
    {"print_queue", 10, 25, 29, Editor::kText, 0, 0, 0, nullptr, nullptr, "",
     "The print queue the PDF pages go to, by the name the system's lp knows"},
    {"label_sheet", 11, 25, 31, Editor::kText, 0, 0, 0, nullptr, nullptr, "a4-3x7",
     "a4-3x7 a4-3x8 a4-2x7 letter-3x10 letter-2x10 letter-2x5 or AxD:WxH:PXxPY:LxT"},
    {"paper", 12, 39, 12, Editor::kChoice, 0, 0, 0, "A4\\Letter", "a4\\letter", "a4",
     "The paper of the PDF report's pages"},
    {kStrongThreadsKey,
     16,
     48,
     3,
     Editor::kInteger,
     0,
     kMostStrongThreads,
     0,
     nullptr,
     nullptr,
     {},
     "How many threads the strong search runs side by side; 0 for every core"},
};

// The place of `word` in a "\"-separated list; -1 when it is not there.
int PlaceOf(std::string_view list, std::string_view word) {
  // For "letter" in "a4\letter" the first pass compares "a4" and drops three characters, the
  // second matches and gives 1. The last word is compared before the missing separator ends the
  // search.
  int place = 0;
  while (true) {
    const auto end = list.find('\\');
    if (list.substr(0, end) == word) return place;
    if (end == std::string_view::npos) return -1;
    list.remove_prefix(end + 1);
    ++place;
  }
}

// The reverse of PlaceOf. A place past the end gives the last word, because npos + 1 wraps to 0
// and nothing more is dropped.
std::string_view WordAt(std::string_view list, int place) {
  for (; place > 0; --place) list.remove_prefix(list.find('\\') + 1);
  return list.substr(0, list.find('\\'));
}

Field_Context_Record SettingsDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Width = 1;
  return d;
}

class ProgramSettingsForm : public FixedEntryForm {
 public:
  ProgramSettingsForm(ProgramSettings& settings, int left)
      : FixedEntryForm(ProgramSettingFieldCount(), SettingsDefaults()),
        settings_(settings),
        left_(left) {}

  FieldPlace Place(int field) const override { return ProgramSettingFieldPlace(field, left_); }

  void RunField(int field) override {
    const ProgramSettingRow& row = kProgramSettingRows[field - 1];
    Entry().Field_Context.Prompt = row.prompt;
    Entry().Field_Context.Width = row.width;
    // Used by the choice and text editors; the yes/no and number editors read the key again in
    // their own type.
    const std::string stored = settings_.Text(row.key, row.fallback);
    switch (row.editor) {
      case Editor::kYesNo: {
        std::uint8_t flag = settings_.Flag(row.key, row.fallback == "yes") ? 1 : 0;
        Edit_Yes_No(flag);
        if (FieldEdited()) settings_.SetFlag(row.key, flag != 0);
        break;
      }
      case Editor::kChoice: {
        // The captions are shown but the words are stored, so both lists must have the same length
        // and order.
        Entry().Field_Context.Mask = row.choices;
        const int place = PlaceOf(row.words, stored);
        // A stored word that is not in the list starts the choice at the fallback: an unknown
        // "printer" starts at place 0, "lpt1". The unknown word itself stays in the settings
        // unless the field is edited.
        std::int16_t value =
            static_cast<std::int16_t>(place < 0 ? PlaceOf(row.words, row.fallback) : place);
        Pop_Up_Choice(value);
        if (FieldEdited()) settings_.SetText(row.key, WordAt(row.words, value));
        break;
      }
      case Editor::kInteger:
      case Editor::kReal:
        RunNumber(row);
        break;
      case Editor::kText:
        EditAnyText(stored, row.width,
                    [&](const std::string& value) { settings_.SetText(row.key, value); });
        break;
    }
  }

 private:
  // A blank would leave the file without the value the screen showed.
  void RunNumber(const ProgramSettingRow& row) {
    Field_Context_Record& context = Entry().Field_Context;
    context.Empty_Allowed = false;
    context.Decimals = static_cast<std::int16_t>(row.decimals);
    context.Bound_Mode = 3;
    context.Lower_Bound = row.lower;
    context.Upper_Bound = row.upper;
    if (row.editor == Editor::kInteger) {
      // The lower bound is passed twice, as the value of a missing key and as the least value. The
      // editor works on 16 bits, so an integer row's upper bound must not exceed 32767, or the
      // cast would change the value.
      const auto lowest = static_cast<long>(row.lower);
      EditIntegerValue(static_cast<std::int16_t>(settings_.Integer(row.key, lowest, lowest,
                                                                   static_cast<long>(row.upper))),
                       [&](std::int16_t value) { settings_.SetInteger(row.key, value); });
      return;
    }
    EditRealValue(settings_.Number(row.key, row.lower, row.lower, row.upper),
                  [&](double value) { settings_.SetNumber(row.key, value); });
  }

  // The caller's object, not a copy: an edited field changes it at once, before the question about
  // saving.
  ProgramSettings& settings_;
  int left_;
};

}  // namespace

int ProgramSettingFieldCount() { return static_cast<int>(std::size(kProgramSettingRows)); }

FieldPlace ProgramSettingFieldPlace(int field, int left) {
  const ProgramSettingRow& row = kProgramSettingRows[field - 1];
  return {row.body_line, left + row.image_column, row.width};
}

bool EditProgramSettings(ProgramSettings& settings, std::int16_t& current_field, int top,
                         int left) {
  // The window's top is its body, one line below the header: with top at 1 the body starts on row
  // 2 and the header takes row 1.
  const EntryWindow window{.image_file = "Settings.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 58,
                           .height = kBodyLines,
                           .header_lines = kHeaderLines,
                           .footer_lines = 1,
                           .shadow = false,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kControlCharacters)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  // Must be taken before the form runs, as the form writes into settings directly.
  const ProgramSettings before = settings;
  ProgramSettingsForm form(settings, left);
  const bool changed = screen.Edit(form, current_field);
  if (changed) {
    // Refusing brings the copy back without reading the file. A failed save does not, so the
    // edited values stay in use.
    AskToSaveSettings(
        kProgramSettingsFile, [&] { return SaveProgramSettings(settings); },
        [&] { settings = before; });
  }
  // Tells that a field was edited, so it is true even when the changes were then undone.
  return changed;
}

}  // namespace pw
