/*
 * Lets the user edit the operation parameters and the layout search choice on one form, then has
 * them saved or undone together. A table gives the place, width, prompt and kind of editor of the
 * fields; OperationForm looks up the row for a field number and runs the matching editor, and
 * tests on that same number pick the value to read and write. Edits go straight into the caller's
 * records, so undoing means fetching the stored values again. The table's order and the field
 * numbers in the code must stay in step.
 */
#include "screens/operation_screen.h"

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/settings_question.h"
#include "records/layout_search_settings.h"
#include "records/settings_files.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kHeaderLines = 1;

enum class Editor { kYesNo, kChoice, kInteger, kReal };

// One row of the form; field n is kFields[n - 1]. Bounds and choices stay 0 or null where the
// field's editor does not use them.
struct OperationField {
  int body_line;
  int image_column;  // 0-based within the window
  int width;
  Editor editor;
  double lower, upper;  // numeric fields
  // Entries are separated by a backslash. Their position, counted from 0, is the value put into
  // the record, so reordering them changes what stored values mean.
  const char* choices;  // choice fields
  const char* prompt;
};
// Inserting a row shifts the numbers of the fields after it, which RunYesNo, YesNoValue, RunChoice
// and RunNumber test by hand.
const OperationField kFields[kOperationFields] = {
    {3, 48, 3, Editor::kYesNo, 0, 0, nullptr, "Print one sheet layout per page"},
    {4, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "Print the following information; company, customer, sheet layout data, etc."},
    {5, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "Summarize material efficiency, # of sheets used, pieces used, etc."},
    {6, 39, 12, Editor::kChoice, 0, 0, "Default\\Epson 1\\Epson 2\\Epson 3\\Epson 4\\HP Laser",
     "Select 1 of 4 Epson printer \"Modes\" or Default"},
    {7, 39, 12, Editor::kChoice, 0, 0, "Decimal\\Fractional",
     "Select either decimal or fractional number format for the reports"},
    {11, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "Cross hatch the individual pieces shown in the sheet layout"},
    {12, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "Show the intermediate sheet layouts.  (Note: This slows down the program)"},
    {13, 48, 3, Editor::kReal, 50, 150, nullptr,
     "Adjust the screen/printer to make a square be displayed as a square"},
    {14, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "This will cause the program to pause after each sheet is displayed/printed"},
    {18, 48, 3, Editor::kYesNo, 0, 0, nullptr,
     "Fix part orientation. This reduces efficiency - only use 'yes' where required."},
    {19, 50, 1, Editor::kInteger, 1, 3, nullptr,
     "If your pieces vary greatly in size, select a higher number. (takes longer)"},
    {20, 50, 1, Editor::kInteger, 1, 5, nullptr,
     "The Higher the #, the more iterations used to determine the best layout"},
    {21, 49, 2, Editor::kReal, 80, 98, nullptr,
     "Enter a material efficiency target, reasonable numbers speed operation!"},
    {22, 30, 8, Editor::kChoice, 0, 0, "Standard\\Strong",
     "Standard: the program's own search. Strong: fewer sheets, searches longer"},
    {22, 53, 2, Editor::kInteger, kFewestStrongSeconds, kMostStrongSeconds, nullptr,
     "Seconds the strong search may take; Esc during a run keeps the best so far"},
};

Field_Context_Record OperationDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Width = 1;
  return d;
}

class OperationForm : public FixedEntryForm {
 public:
  OperationForm(OperationParameters& operation, LayoutSearchChoice& search, int left)
      : FixedEntryForm(kOperationFields, OperationDefaults()),
        op_(operation),
        search_(search),
        left_(left) {}

  FieldPlace Place(int field) const override { return OperationFieldPlace(field, left_); }

  // The defaults are copied in before a field runs, so what is set here or in the runners, such as
  // refusing a blank, does not carry over to the next field.
  void RunField(int field) override {
    const OperationField& f = kFields[field - 1];
    Entry().Field_Context.Prompt = f.prompt;
    Entry().Field_Context.Width = f.width;
    switch (f.editor) {
      case Editor::kYesNo:
        RunYesNo(field);
        break;
      case Editor::kChoice:
        RunChoice(field, f.choices);
        break;
      case Editor::kInteger:
      case Editor::kReal:
        RunNumber(field, f);
        break;
    }
  }

 private:
  // Works on a local copy of the flag; in display mode FieldEdited is false and the record is left
  // alone. The cases here and in YesNoValue must pair up, with field 10 taking the default branch
  // in both.
  void RunYesNo(int field) {
    std::uint8_t flag = YesNoValue(field) ? 1 : 0;
    Edit_Yes_No(flag);
    if (!FieldEdited()) return;
    const bool yes = flag != 0;
    switch (field) {
      case 1:
        op_.SetOneLayoutPerPage(yes);
        break;
      case 2:
        op_.SetPrintCoverReport(yes);
        break;
      case 3:
        op_.SetPrintSummary(yes);
        break;
      case 6:
        op_.SetCrossHatch(yes);
        break;
      case 7:
        op_.SetShowIntermediate(yes);
        break;
      case 9:
        op_.SetPauseAfterSheet(yes);
        break;
      default:
        op_.SetFixedOrientation(yes);
        break;
    }
  }

  bool YesNoValue(int field) const {
    switch (field) {
      case 1:
        return op_.OneLayoutPerPage();
      case 2:
        return op_.PrintCoverReport();
      case 3:
        return op_.PrintSummary();
      case 6:
        return op_.CrossHatch();
      case 7:
        return op_.ShowIntermediate();
      case 9:
        return op_.PauseAfterSheet();
      default:
        return op_.FixedOrientation();
    }
  }

  void RunChoice(int field, const char* choices) {
    Entry().Field_Context.Mask = choices;
    std::int16_t value = field == 4   ? op_.PrinterMode()
                         : field == 5 ? op_.NumberFormat()
                                      : static_cast<std::int16_t>(search_.Search());
    Pop_Up_Choice(value);
    if (!FieldEdited()) return;
    if (field == 4) {
      op_.SetPrinterMode(value);
    } else if (field == 5) {
      op_.SetNumberFormat(value);
    } else {
      // Strong is the second entry of the list, hence position 1; another value means the standard
      // search.
      search_.SetSearch(value == 1 ? LayoutSearch::kStrong : LayoutSearch::kStandard);
    }
  }

  // A blank would store a value far outside the bounds, which the layout
  // search and the drawings would then run with: a number is required.
  void RunNumber(int field, const OperationField& f) {
    Entry().Field_Context.Empty_Allowed = false;
    Entry().Field_Context.Decimals = 0;
    Entry().Field_Context.Bound_Mode = 3;
    Entry().Field_Context.Lower_Bound = f.lower;
    Entry().Field_Context.Upper_Bound = f.upper;
    if (f.editor == Editor::kInteger) {
      // The limit shows what a run would use, also while the settings hold none.
      std::int16_t value = field == 11   ? op_.SizeVariation()
                           : field == 12 ? op_.Iterations()
                                         : static_cast<std::int16_t>(search_.StrongSecondsToUse());
      Edit_Integer(value);
      if (!FieldEdited()) return;
      if (field == 11) {
        op_.SetSizeVariation(value);
      } else if (field == 12) {
        op_.SetIterations(value);
      } else {
        search_.SetStrongSeconds(value);
      }
      // Keeps the integer fields 11, 12 and 15 away from the code below, which takes anything but
      // field 8 for the efficiency target.
      return;
    }
    double value = field == 8 ? op_.SquareAdjust() : op_.EfficiencyTarget();
    Edit_Real(value);
    if (!FieldEdited()) return;
    if (field == 8) {
      op_.SetSquareAdjust(value);
    } else {
      op_.SetEfficiencyTarget(value);
    }
  }

  OperationParameters& op_;
  LayoutSearchChoice& search_;
  int left_;
};

}  // namespace

// Turns the 0-based image column into a screen column: with left 12, field 1 at image column 48
// starts in column 60. field is used as an index unchecked and must lie in 1..15.
FieldPlace OperationFieldPlace(int field, int left) {
  const OperationField& f = kFields[field - 1];
  return {f.body_line, left + f.image_column, f.width};
}

bool EditOperationParameters(OperationParameters& operation, LayoutSearchChoice& search,
                             ProgramSettings& settings, std::int16_t& current_field, int top,
                             int left) {
  const EntryWindow window{.image_file = "Operatio.PIC",
                           .top = top + kHeaderLines,
                           .left = left,
                           .width = 58,
                           .height = 22,
                           .header_lines = kHeaderLines,
                           .footer_lines = 1,
                           .shadow = false,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kControlCharacters)};
  // Lives until the function returns, so the save question is asked while the form is still up;
  // the destructor then puts the earlier screen back.
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  // Needs the same left as the window, or the fields would be drawn beside their places in the
  // picture.
  OperationForm form(operation, search, left);
  const bool changed = screen.Edit(form, current_field);
  if (changed) {
    // The search choice is kept and undone with the operation parameters.
    AskToSaveSettings(
        {{kOperationParametersSaveName, [&] { return SaveOperationParameters(operation); }},
         {kProgramSettingsFile,
          [&] {
            // Works on a copy, so that a failed write leaves settings with the search they held
            // before, which is what the undo below reads.
            ProgramSettings changed_settings = settings;
            StoreLayoutSearch(changed_settings, search);
            const int code = SaveProgramSettings(changed_settings);
            if (code == 0) settings = changed_settings;
            return code;
          }}},
        [&] {
          // Brings back both halves: the parameters from their file, the search from settings, or
          // a default choice when settings hold none.
          LoadOperationParameters(operation);
          search = SavedLayoutSearch(settings).value_or(LayoutSearchChoice());
        });
  }
  // Stays true when the user edited a field and then had the changes undone.
  return changed;
}

}  // namespace pw
