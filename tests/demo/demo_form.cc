/*
 * Runs a nine-field order form over a DemoValues record and turns the record into text. Fields
 * builds the table of fields, and DemoForm hands it to the entry loop through the EntryForm
 * interface. RunDemoForm loads the picture, draws the values into it, shows it and gives control
 * to the loop. The table's lambdas hold references to the caller's record, so edits land there
 * directly and the record must outlive the form.
 */
#include "demo_form.h"

#include <array>
#include <cstdio>
#include <functional>

#include "screens/entry_form_loop.h"
#include "screens/entry_screen.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/date_state_edit.h"
#include "toolkit/entry/masked_edit.h"
#include "toolkit/entry/number_edit.h"
#include "toolkit/entry/pop_up_choice.h"

namespace pw::demo {
namespace {

// Where the picture's first line goes.
constexpr int kTopRow = 4;
constexpr int kLeftColumn = 11;
constexpr int kFieldColumn = 19;  // in the picture, after the labels

struct DemoField {
  int body_line;
  int width;
  const char* prompt;  // empty: the editor's own
  std::function<void()> edit;
};

std::array<DemoField, 9> Fields(DemoValues& v) {
  return {{
      {2, 24, "Enter the name of the customer",
       [&v] {
         // One mask character for each of the field's 24 columns; change it together with the
         // width.
         Entry().Field_Context.Mask = std::string(24, '\x03');
         Edit_Text(v.name);
       }},
      {3, 14, "Enter the customer's telephone number", [&v] { Edit_Phone(v.phone); }},
      {4, 5, "Enter the zip code", [&v] { Edit_Zip(v.zip); }},
      {5, 8, "Enter the date the order is due", [&v] { Edit_Date(v.due); }},
      {6, 2, "Only valid two character state codes are accepted", [&v] { Edit_State(v.state); }},
      {7, 3, "Enter the number of pieces, 1 to 500",
       [&v] {
         Entry().Field_Context.Empty_Allowed = false;
         // Mode 3 goes with both bounds, so 600 is refused; the price uses mode 1 with a lower
         // bound alone, which refuses -3.
         Entry().Field_Context.Bound_Mode = 3;
         Entry().Field_Context.Lower_Bound = 1;
         Entry().Field_Context.Upper_Bound = 500;
         Edit_Integer(v.quantity);
       }},
      {8, 8, "Enter the price of one piece",
       [&v] {
         Entry().Field_Context.Empty_Allowed = false;
         Entry().Field_Context.Decimals = 2;
         Entry().Field_Context.Bound_Mode = 1;
         Entry().Field_Context.Lower_Bound = 0;
         Edit_Real(v.price);
       }},
      {9, 10, "",
       [&v] {
         // The choice list travels in Mask and v.finish is an index into it, so reordering
         // kFinishes changes what a stored index means.
         Entry().Field_Context.Mask = kFinishes;
         Pop_Up_Choice(v.finish);
       }},
      {10, 3, "", [&v] { Edit_Yes_No(v.urgent); }},
  }};
}

class DemoForm : public EntryForm {
 public:
  explicit DemoForm(DemoValues& values) : fields_(Fields(values)), defaults_(EntryFieldDefaults()) {}

  int FieldCount() const override { return static_cast<int>(fields_.size()); }
  FieldPlace Place(int field) const override {
    const DemoField& f = Field(field);
    return {f.body_line, kLeftColumn + kFieldColumn, f.width};
  }
  const Field_Context_Record& Defaults() const override { return defaults_; }
  void RunField(int field) override {
    const DemoField& f = Field(field);
    Entry().Field_Context.Width = f.width;
    Entry().Field_Context.Prompt = f.prompt;
    f.edit();
  }

 private:
  // Field numbers start at 1. Number 0 wraps to a huge index, so at() throws for it as it does for
  // 10.
  const DemoField& Field(int field) const { return fields_.at(static_cast<std::size_t>(field - 1)); }

  std::array<DemoField, 9> fields_;
  Field_Context_Record defaults_;
};

// Cuts one leading item per step: for index 2, "Painted\" and then "Oiled\" go and "Raw wood" is
// left. Past the last item, npos + 1 is 0 and nothing is erased, so index 3 also gives "Raw wood".
std::string Choice(const char* list, int index) {
  std::string text = list;
  for (int i = 0; i < index; ++i) text.erase(0, text.find('\\') + 1);
  return text.substr(0, text.find('\\'));
}

}  // namespace

bool RunDemoForm(DemoValues& values, bool& changed) {
  changed = false;
  const EntryWindow window{.image_file = kPictureFile,
                           .top = kTopRow + 1,
                           .left = kLeftColumn,
                           .width = 60,
                           .height = 12,
                           .header_lines = 1,
                           .footer_lines = 1,
                           .shadow = true,
                           .status_normal = PaletteColour(pal::kStatusNormal),
                           .status_highlight = PaletteColour(pal::kFieldEdit),
                           .palette_colours = false};
  EntryScreen screen(window);
  if (!screen.Loaded()) return false;
  DemoForm form(values);
  // The values must be in the form buffer before Show, or the form would first appear without
  // them. Clearing also comes before Show, since it would wipe the form.
  DrawFieldsIntoForm(form);
  ClearScreen(PaletteColour(pal::kFormBackdrop));
  screen.Show();
  std::int16_t current = 1;
  changed = RunEntryFormLoop(form, current);
  return true;
}
std::string DescribeValues(const DemoValues& v, bool changed) {
  char price[32];
  std::snprintf(price, sizeof price, "%.2f", v.price);
  return "Name: " + v.name + "\nPhone: " + v.phone + "\nZip: " + v.zip + "\nDue: " + v.due +
         "\nState: " + v.state + "\nQuantity: " + std::to_string(v.quantity) + "\nPrice: " + price +
         "\nFinish: " + Choice(kFinishes, v.finish) + "\nUrgent: " + (v.urgent ? "Yes" : "No") +
         "\nChanged: " + (changed ? "yes" : "no") + "\n";
}

}  // namespace pw::demo
