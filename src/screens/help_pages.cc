/*
 * Shows the help and information pages, each described by a constant layout. The public functions
 * pair a picture file with its layout and pass both to ShowHelpFile, which sets up the shared form
 * window, loads the picture, checks its shape and shows it. The order form takes the same path
 * except that its picture is decoded from program data. Either way the form window record is saved
 * first and put back last.
 */
#include "screens/help_pages.h"

#include <string>
#include <string_view>

#include "screens/entry_screen.h"
#include "screens/order_form_image.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_load.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

// How a page's window is laid out and how it is shown.
struct PageLayout {
  int width;
  int visible_lines;
  int body_lines;
  int header_lines;
  int footer_lines;
  bool page_indicator;
  bool palette_colours;  // the entry screens' colour-code map, else the identity
  // A function rather than a value, because the layouts are compile-time constants while a palette
  // colour is looked up when the page is shown.
  std::uint8_t (*clear_colour)();  // the screen is first cleared in this colour; nullptr: not
};

std::uint8_t FormBackdropColour() { return PaletteColour(pal::kFormBackdrop); }
std::uint8_t YellowOnBlue() { return 0x1E; }

constexpr PageLayout kIntroduction{73, 22, 22, 1, 1, false, false, nullptr};
constexpr PageLayout kFileHelp{75, 22, 22, 0, 0, false, true, FormBackdropColour};
// With 40 body lines and 20 visible, this page scrolls and so has the page indicator. Together
// with two header and two footer lines it takes 24 rows.
constexpr PageLayout kPartSizesHelp{75, 20, 40, 2, 2, true, true, nullptr};
constexpr PageLayout kTableHelp{75, 20, 20, 2, 2, false, true, nullptr};
constexpr PageLayout kLayoutHelp{74, 22, 22, 1, 1, false, true, nullptr};
constexpr PageLayout kGeneralHelp{79, 21, 42, 2, 1, true, false, nullptr};
constexpr PageLayout kSupport{70, 19, 19, 2, 1, false, false, nullptr};
constexpr PageLayout kImprovements{67, 20, 20, 2, 1, false, false, nullptr};
constexpr PageLayout kRegistrationSchedule{76, 22, 22, 1, 1, false, false, nullptr};
constexpr PageLayout kOrderForm{kOrderFormWidth, kOrderFormLines, kOrderFormLines, 0, 0,
                                false, false, YellowOnBlue};

// Fills the shared window record from the layout, but not its position, which goes with the page
// request. The image pointers are cleared so that no earlier picture stays attached while the new
// one is loaded.
void DescribeWindow(const PageLayout& page) {
  FormWindow& w = Tk().form_window;
  w.width = page.width;
  w.height = page.visible_lines;
  w.body_lines = page.body_lines;
  w.header_lines = page.header_lines;
  w.footer_lines = page.footer_lines;
  w.shadow = false;
  w.page_indicator = page.page_indicator;
  w.printable = Print_Settings().print_allowed;
  w.colour_code_map = page.palette_colours ? EntryScreenColourMap() : IdentityColourCodeMap();
  w.image = nullptr;
  w.image_size = 0;
  w.body = nullptr;
}

// A file whose image has another shape would be shown scrambled.
bool Fits(const ScreenImageHeader& h, const PageLayout& page) {
  // Unlike the check for entry screens, the body length must match exactly here, because the
  // layout states the full length apart from the visible lines.
  return h.width == page.width && h.body_lines == page.body_lines &&
         h.header_lines == page.header_lines && h.footer_lines == page.footer_lines;
}

void ShowAttached(ScreenImage& image, const PageLayout& page, BoxPosition at, bool wait) {
  Attach_Image(image);
  PageRequest request;
  // The wait flag sets both options in opposite ways. A page that waits is interactive and has the
  // screen saved; one that does not is only drawn and stays for the caller to write over.
  request.display_only = !wait;
  request.save_screen = wait;
  if (page.clear_colour != nullptr) {
    request.clear_screen = true;
    request.clear_colour = page.clear_colour();
  }
  request.position = at;
  Show_Page(request);
}

void ShowHelpFile(std::string_view file_name, const PageLayout& page, MessageSink& messages,
                  BoxPosition at, bool wait) {
  Toolkit& tk = Tk();
  // A full copy, put back at the end whether the page was shown, did not fit or failed to load.
  const FormWindow saved_window = tk.form_window;
  DescribeWindow(page);
  // Local to this call: it must live until Show_Page has returned, and the window record is put
  // back before it is destroyed.
  ScreenImage image;
  if (Load_Image(file_name, 1, ImageKind::kHelp, image, messages)) {
    if (Fits(image.header, page)) {
      ShowAttached(image, page, at, wait);
    } else {
      // Clears the command left from before, so an old key is not taken for the outcome of this
      // page.
      tk.current_command = 0;
      messages.Display_Message(MessageKind::kErrorNotice, HelpDoesNotFitText(file_name));
    }
  }
  tk.form_window = saved_window;
}

}  // namespace

std::string HelpDoesNotFitText(std::string_view image_file) {
  return std::string(image_file) + " does not fit its page. Help not available.";
}

void ShowIntroduction(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("PDINTRO.PIC", kIntroduction, messages, at, wait);
}

void ShowFileHelp(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("FileHelp.PIC", kFileHelp, messages, at, wait);
}

void ShowPartSizesHelp(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("SIZEHELP.PIC", kPartSizesHelp, messages, at, wait);
}

void ShowAllPartSizesHelp(MessageSink& messages, BoxPosition at, bool wait) {
  // Shares its layout with the stock sheets page, so a change to kTableHelp must suit both
  // pictures.
  ShowHelpFile("LISTHELP.PIC", kTableHelp, messages, at, wait);
}

void ShowStockSheetsHelp(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("STOCKHLP.PIC", kTableHelp, messages, at, wait);
}

void ShowLayoutHelp(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("LAYHELP.PIC", kLayoutHelp, messages, at, wait);
}

void ShowGeneralHelp(MessageSink& messages, BoxPosition at, bool wait) {
  // Shows 21 of 42 body lines at a time, exactly two windows full, and uses the picture's colour
  // codes as plain attributes.
  ShowHelpFile("HELP.PIC", kGeneralHelp, messages, at, wait);
}

void ShowSupport(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("support.PIC", kSupport, messages, at, wait);
}

void ShowImprovements(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("improve.PIC", kImprovements, messages, at, wait);
}

void ShowRegistrationSchedule(MessageSink& messages, BoxPosition at, bool wait) {
  ShowHelpFile("ordcom.PIC", kRegistrationSchedule, messages, at, wait);
}

// Needs no message sink, as no file is read; if decoding fails, nothing is shown and only the
// window record is put back.
void ShowOrderForm(BoxPosition at, bool wait) {
  Toolkit& tk = Tk();
  const FormWindow saved_window = tk.form_window;
  DescribeWindow(kOrderForm);
  ScreenImage image;
  // DescribeWindow must run first, since the decoder is given the colour map it sets. For this
  // layout that is the identity map.
  if (DecodeOrderForm(tk.form_window.colour_code_map, image)) {
    ShowAttached(image, kOrderForm, at, wait);
  }
  tk.form_window = saved_window;
}

}  // namespace pw
