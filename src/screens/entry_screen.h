#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"
#include "screens/entry_form_loop.h"
#include "toolkit/display/form_window.h"
#include "toolkit/display/screen_image_read.h"

namespace pw {

// Where an entry screen's form window sits and how it looks.
struct EntryWindow {
  std::string_view image_file;
  int top = 1;   // screen row of the first body line
  int left = 1;  // screen column of the window
  int width = 80;
  int height = 1;  // visible body lines
  int header_lines = 0;
  int footer_lines = 0;
  bool shadow = false;
  // The last footer line shows " PgUp/PgDn " while more body lines lie
  // above or below the window.
  bool page_indicator = false;
  std::uint8_t status_normal = 0x07;
  std::uint8_t status_highlight = 0x0F;
  // Map the picture's colour codes to the palette, so that it follows the
  // palette variant in use; otherwise they are the attributes themselves.
  bool palette_colours = true;
  // The whole screen is cleared to this attribute before the window is first
  // shown; otherwise the window stands over what the screen showed.
  std::optional<std::uint8_t> backdrop = std::nullopt;
};

// The colour-code map of the entry screens: the picture's colour codes that
// stand for the palette colours of the same default attribute.
ColourCodeMap EntryScreenColourMap();

// What every entry screen does around its fields: keeps the form window
// record and the whole screen, sets up its window and loads its picture,
// and puts the screen and the record back when it goes.
// The notice when a form's picture has another shape than its screen.
std::string FormDoesNotFitText(std::string_view image_file);

class EntryScreen {
 public:
  explicit EntryScreen(const EntryWindow& window);
  ~EntryScreen();
  EntryScreen(const EntryScreen&) = delete;
  EntryScreen& operator=(const EntryScreen&) = delete;

  // False when the picture could not be loaded or does not fit the window;
  // the reason has been shown.
  bool Loaded() const { return loaded_; }

  // Draws the header and footer lines, the body from line 1 and the shadow.
  void Show() const;

  // Draws the form's fields into the form buffer under " Please wait ...",
  // shows the screen and edits the fields from current_field on. Returns
  // whether any edit changed a value.
  bool Edit(EntryForm& form, std::int16_t& current_field) const;

 private:
  bool Load(const EntryWindow& window);

  FormWindow saved_window_;
  ScreenBytes saved_screen_;
  ScreenImage image_;
  std::optional<std::uint8_t> backdrop_;
  bool loaded_ = false;
};

}  // namespace pw
