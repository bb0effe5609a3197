#include "demo_form.h"

#include <array>
#include <cstdio>

#include "demo_form_loop.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_load.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_messages.h"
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

std::array<FormField, 9> Fields(DemoValues& v) {
  return {{
      {2, kFieldColumn, 24, "Enter the name of the customer",
       [&v] {
         Field_Context.Mask = std::string(24, '\x03');
         Edit_Text(v.name);
       }},
      {3, kFieldColumn, 14, "Enter the customer's telephone number", [&v] { Edit_Phone(v.phone); }},
      {4, kFieldColumn, 5, "Enter the zip code", [&v] { Edit_Zip(v.zip); }},
      {5, kFieldColumn, 8, "Enter the date the order is due", [&v] { Edit_Date(v.due); }},
      {6, kFieldColumn, 2, "Only valid two character state codes are accepted",
       [&v] { Edit_State(v.state); }},
      {7, kFieldColumn, 3, "Enter the number of pieces, 1 to 500",
       [&v] {
         Field_Context.Empty_Allowed = false;
         Field_Context.Bound_Mode = 3;
         Field_Context.Lower_Bound = 1;
         Field_Context.Upper_Bound = 500;
         Edit_Integer(v.quantity);
       }},
      {8, kFieldColumn, 8, "Enter the price of one piece",
       [&v] {
         Field_Context.Empty_Allowed = false;
         Field_Context.Decimals = 2;
         Field_Context.Bound_Mode = 1;
         Field_Context.Lower_Bound = 0;
         Edit_Real(v.price);
       }},
      {9, kFieldColumn, 10, "",
       [&v] {
         Field_Context.Mask = kFinishes;
         Pop_Up_Choice(v.finish);
       }},
      {10, kFieldColumn, 3, "", [&v] { Edit_Yes_No(v.urgent); }},
  }};
}

Field_Context_Record Defaults() {
  Field_Context_Record d;
  d.Pad_Char = 'N';
  d.Show_Color = PaletteColour(74);
  d.Edit_Color = PaletteColour(73);
  d.Alt_Color = 0x1E;
  d.Empty_Allowed = true;
  return d;
}

// Keeps the form window record and the screen, and puts them back at the end.
class SavedForm {
 public:
  SavedForm() : window_(Tk().form_window), screen_(SaveScreen()) {}
  ~SavedForm() {
    Tk().output_mode = 0;
    RestoreScreen(screen_);
    Tk().form_window = window_;
  }
  SavedForm(const SavedForm&) = delete;
  SavedForm& operator=(const SavedForm&) = delete;

 private:
  FormWindow window_;
  ScreenBytes screen_;
};

std::string Choice(const char* list, int index) {
  std::string text = list;
  for (int i = 0; i < index; ++i) text.erase(0, text.find('\\') + 1);
  return text.substr(0, text.find('\\'));
}

}  // namespace

bool RunDemoForm(DemoValues& values, bool& changed) {
  changed = false;
  SavedForm saved;
  FormWindow& w = Tk().form_window;
  w.colour_code_map = FormWindow::IdentityColourMap();
  ScreenImage image;
  ToolkitMessages messages;
  if (!Load_Image(kPictureFile, 1, ImageKind::kForm, image, messages)) return false;
  Window_From_Header(image);
  w.top = kTopRow + w.header_lines;
  w.left = kLeftColumn;
  w.status_normal_colour = PaletteColour(77);
  w.status_highlight_colour = PaletteColour(73);

  const auto fields = Fields(values);
  const Field_Context_Record defaults = Defaults();
  DrawFieldsIntoForm(fields, defaults);
  ClearScreen(PaletteColour(70));
  PageRequest request;
  request.display_only = true;
  request.position = {kTopRow, kLeftColumn};
  Show_Page(request);

  int current = 1;
  changed = RunFormLoop(fields, defaults, current);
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
