/*
 * Gives entry screens their common frame: it keeps the form window record and the screen, loads
 * and checks the picture, and restores both on destruction. Construction does the loading, so a
 * caller must test Loaded before calling Edit. Edit fills the picture's buffer with the field
 * values, shows it and passes control to the form loop.
 */
#include "screens/entry_screen.h"

#include <string>

#include "toolkit/display/cells.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/screen_image_load.h"
#include "toolkit/display/toolkit_messages.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

// Colour codes of the pictures and the palette colours whose default
// attribute they are.
struct MappedCode {
  std::uint8_t code;
  int palette_colour;
};
constexpr MappedCode kMappedCodes[] = {
    {9, 79},  {10, 78}, {14, 77}, {23, 69}, {24, 75},  {26, 76},
    {27, 72}, {30, 70}, {31, 71}, {79, 73}, {116, 74},
};

bool Fits(const ScreenImageHeader& h, const EntryWindow& window) {
  // Width, header and footer must match exactly, but the body may be longer than the window, since
  // forms can scroll: 48 body lines fit a window of 20.
  return h.width == window.width && h.header_lines == window.header_lines &&
         h.footer_lines == window.footer_lines && h.body_lines >= window.height;
}

}  // namespace

std::string FormDoesNotFitText(std::string_view image_file) {
  return std::string(image_file) + " does not fit its screen. Form not available.";
}

ColourCodeMap EntryScreenColourMap() {
  // Starts from the identity map, so codes missing from the table stay plain attributes.
  ColourCodeMap map = IdentityColourCodeMap();
  for (const MappedCode& m : kMappedCodes) map[m.code] = PaletteColour(m.palette_colour);
  return map;
}

EntryScreen::EntryScreen(const EntryWindow& window)
    : saved_window_(Tk().form_window), saved_screen_(SaveScreen()), backdrop_(window.backdrop) {
  // Runs after the members have saved the window record and the screen, because Load overwrites
  // the record. A failed load still leaves a complete object, whose destructor restores both.
  loaded_ = Load(window);
}

EntryScreen::~EntryScreen() {
  Toolkit& tk = Tk();
  tk.output_mode = 0;
  image_ = ScreenImage{};
  RestoreScreen(saved_screen_);
  // Undoes everything Load set in the shared record, so a screen opened on top of another hands
  // the outer one its window back.
  tk.form_window = saved_window_;
}

bool EntryScreen::Load(const EntryWindow& window) {
  FormWindow& w = Tk().form_window;
  w.colour_code_map = window.palette_colours ? EntryScreenColourMap() : IdentityColourCodeMap();
  ToolkitMessages messages;
  if (!Load_Image(window.image_file, 1, ImageKind::kForm, image_, messages)) return false;
  if (!Fits(image_.header, window)) {
    // A picture of another shape would put the fields outside it.
    Display_Message(MessageKind::kErrorNotice, FormDoesNotFitText(window.image_file));
    image_ = ScreenImage{};
    return false;
  }
  // The window's geometry is taken over only once the picture has passed the check.
  w.top = window.top;
  w.left = window.left;
  w.width = window.width;
  w.height = window.height;
  w.header_lines = window.header_lines;
  w.footer_lines = window.footer_lines;
  w.shadow = window.shadow;
  w.page_indicator = window.page_indicator;
  w.body_lines = image_.header.body_lines;
  w.printable = Print_Settings().print_allowed;
  w.status_normal_colour = window.status_normal;
  w.status_highlight_colour = window.status_highlight;
  w.form_line = nullptr;
  Attach_Image(image_);
  return true;
}

void EntryScreen::Show() const {
  const FormWindow& w = Tk().form_window;
  PageRequest request;
  request.display_only = true;
  // The page position is that of the first header line, while top is the first body line: top 9
  // with two header lines gives row 9 - 2 = 7.
  request.position = {w.top - w.header_lines, w.left};
  Show_Page(request);
}

bool EntryScreen::Edit(EntryForm& form, std::int16_t& current_field) const {
  PleaseWait();
  // The order matters: the fields go into the buffer first, so the window appears already filled
  // in, and the backdrop is cleared before Show, as it would otherwise wipe the window.
  DrawFieldsIntoForm(form);
  if (backdrop_) ClearScreen(*backdrop_);
  Show();
  return RunEntryFormLoop(form, current_field);
}

}  // namespace pw
