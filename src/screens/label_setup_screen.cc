/*
 * Edits the label format in use, swaps it with the stored setups and prints samples of it. One
 * table gives each field its place, width, bounds and prompt; the form picks the editor by field
 * number, and the screen loop calls its hooks around each edit. Edited values go straight into the
 * caller's setup, so undoing them at the end means reading the file back. The setup field depends
 * on order: the format is stored before the selection can change, and the new one is loaded
 * afterwards.
 */
#include "screens/label_setup_screen.h"

#include "screens/entry_screen.h"
#include "screens/field_values.h"
#include "screens/sample_labels.h"
#include "screens/settings_question.h"
#include "records/settings_files.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw {
namespace {

constexpr int kLeft = 6;
constexpr int kSetupField = 1;
constexpr int kSampleField = 2;

// The bounds matter only to the number fields; the first two rows leave them at 0 and no editor
// reads them.
struct LabelField {
  int body_line;
  int form_column;  // 0-based within the window
  int width;
  int lower, upper;  // the numbers of the format
  const char* prompt;
};
// Row order is the field number less one, and the switches below rely on it: field 7 is the row
// with bounds 5 to 40, the label height.
const LabelField kFields[kLabelSetupFields] = {
    {18, 56, 7, 0, 0, "Save and/or select label formats"},
    {21, 60, 3, 0, 0, "Answering \"Yes\" will print a sample of the label format to the printer"},
    {1, 9, 2, 0, 25, "Enter the number of spaces to the first label"},
    {3, 32, 2, 0, 25, "Enter the number of spaces between labels (if any)"},
    {7, 39, 1, 1, 4, "Enter the number of labels across the page (1 to 4)"},
    {11, 32, 2, 0, 10, "Enter the number of lines between labels"},
    {15, 32, 2, 5, 40, "Enter the height of the label (printer lines)"},
    {20, 17, 2, 20, 40, "Enter the number of characters per line of label"},
};

// The stored setup that the selection stands for; a number from a damaged
// file is taken as the choice field shows it.
int SetupIndex(const LabelSetup& setup) {
  // The remainder takes the sign of the dividend, so the count is added and a second remainder
  // taken. With four setups, -1 gives -1, then 3, and stays 3; 5 gives 1.
  return ((setup.SelectedSetup() % LabelSetup::kSetups) + LabelSetup::kSetups) %
         LabelSetup::kSetups;
}

// Serves fields 3 to 8, with 8 as the default case. SetFormatNumber must keep the same numbering,
// or a value would be read from one member and written to another.
std::int16_t FormatNumber(const LabelFormat& f, int field) {
  switch (field) {
    case 3:
      return f.first_label_spaces;
    case 4:
      return f.label_spacing;
    case 5:
      return f.labels_across;
    case 6:
      return f.lines_between;
    case 7:
      return f.label_height;
    default:
      return f.chars_per_line;
  }
}

void SetFormatNumber(LabelFormat& f, int field, std::int16_t value) {
  switch (field) {
    case 3:
      f.first_label_spaces = value;
      break;
    case 4:
      f.label_spacing = value;
      break;
    case 5:
      f.labels_across = value;
      break;
    case 6:
      f.lines_between = value;
      break;
    case 7:
      f.label_height = value;
      break;
    default:
      f.chars_per_line = value;
      break;
  }
}

Field_Context_Record LabelSetupDefaults() {
  Field_Context_Record d = EntryFieldDefaults();
  d.Alt_Color = PaletteColour(pal::kFormBackdrop);
  d.Width = 2;
  d.Bound_Mode = 1;
  d.Lower_Bound = 0;
  d.Upper_Bound = 999.9;
  return d;
}

class LabelSetupForm : public FixedEntryForm {
 public:
  LabelSetupForm(LabelSetup& setup, const EntryScreen& screen, PrinterPort& printer,
                 bool& print_to_printer)
      : FixedEntryForm(kLabelSetupFields, LabelSetupDefaults()),
        setup_(setup),
        screen_(screen),
        printer_(printer),
        print_to_printer_(print_to_printer) {}

  FieldPlace Place(int field) const override { return LabelSetupFieldPlace(field); }

  // The editors work on local copies, which are written back only when FieldEdited reports an
  // edit; merely showing a field leaves the setup as it was.
  void RunField(int field) override {
    const LabelField& f = kFields[field - 1];
    Entry().Field_Context.Prompt = f.prompt;
    Entry().Field_Context.Width = f.width;
    if (field == kSetupField) {
      Entry().Field_Context.Mask = "Setup 1\\Setup 2\\Setup 3\\Setup 4";
      Entry().Field_Context.Space_Exits = true;
      std::int16_t selected = setup_.SelectedSetup();
      Pop_Up_Choice(selected);
      if (FieldEdited()) setup_.SetSelectedSetup(selected);
    } else if (field == kSampleField) {
      std::uint8_t sample = setup_.PrintSample();
      Edit_Yes_No(sample);
      if (FieldEdited()) setup_.SetPrintSample(sample);
    } else {
      RunNumber(field, f);
    }
  }

  // Files the format under the selected setup before another can be chosen, so numbers typed since
  // are not lost. With Setup 2 selected the format goes to index 1; choosing Setup 4 then makes
  // AfterEdit bring in index 3.
  void BeforeEdit(int field) override {
    if (field != kSetupField) return;
    const int k = SetupIndex(setup_);
    setup_.SetSetup(k, setup_.Current());
    setup_.SetLastStoredSetup(static_cast<std::int16_t>(k));
    Redraw();
  }

  void AfterEdit(int& field) override {
    if (!Entry().Field_Changed) return;
    if (field == kSetupField) {
      // RunField has already stored the new selection, so SetupIndex now names the setup to load.
      setup_.SetCurrent(setup_.Setup(SetupIndex(setup_)));
      Redraw();
    } else if (field == kSampleField) {
      if (setup_.PrintSample() == 1) {
        // The form's cells are kept around the sample run, so whatever that draws is gone when
        // editing resumes.
        const ScreenBytes form_on_screen = SaveScreen();
        PrintSampleLabels(setup_.Current(), printer_, print_to_printer_);
        RestoreScreen(form_on_screen);
      }
      // Back to No, which makes the field a one-time request: the next Yes is a change again.
      setup_.SetPrintSample(0);
      Redraw();
      field = kSetupField;
      const std::uint8_t command = Tk().current_command;
      // Commands that leave the form pass through. Others are replaced, so that the loop edits the
      // setup field instead of stepping on from it.
      if (command != cmd::kAbort && command != cmd::kExit && command != cmd::kHotCommand) {
        Tk().current_command = cmd::kEditCurrentField;
      }
    }
  }

 private:
  // A blank would store 32767, which label printing would take as a size.
  void RunNumber(int field, const LabelField& f) {
    Entry().Field_Context.Empty_Allowed = false;
    Entry().Field_Context.Bound_Mode = 3;
    Entry().Field_Context.Lower_Bound = f.lower;
    Entry().Field_Context.Upper_Bound = f.upper;
    // A copy of the whole format is taken, one member replaced and the copy stored, so the other
    // numbers survive.
    LabelFormat format = setup_.Current();
    std::int16_t value = FormatNumber(format, field);
    Edit_Integer(value);
    if (!FieldEdited()) return;
    SetFormatNumber(format, field, value);
    setup_.SetCurrent(format);
  }

  // Puts back the command that ended the field, since the loop still has to act on it after the
  // drawing.
  void Redraw() {
    const std::uint8_t command = Tk().current_command;
    DrawFieldsIntoForm(*this);
    screen_.Show();
    Tk().current_command = command;
  }

  LabelSetup& setup_;
  const EntryScreen& screen_;
  PrinterPort& printer_;
  bool& print_to_printer_;
};

}  // namespace

FieldPlace LabelSetupFieldPlace(int field) {
  const LabelField& f = kFields[field - 1];
  return {f.body_line, kLeft + f.form_column, f.width};
}

bool EditLabelSetup(LabelSetup& setup, std::int16_t& current_field, PrinterPort& printer,
                    bool& print_to_printer) {
  const EntryWindow window{.image_file = "LABL.PIC",
                           .top = 2,
                           .left = kLeft,
                           .width = 69,
                           .height = 22,
                           .header_lines = 1,
                           .footer_lines = 1,
                           .shadow = true,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kStatusHighlight)};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  LabelSetupForm form(setup, screen, printer, print_to_printer);
  const bool changed = screen.Edit(form, current_field);
  if (changed) {
    AskToSaveSettings(
        kLabelSetupSaveName, [&] { return SaveLabelSetup(setup); }, [&] { LoadLabelSetup(setup); });
  }
  // Still true when the changes were undone by reading the file back.
  return changed;
}

}  // namespace pw
