#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pw {

// The current form window: where a form or page sits on the screen and what
// the page viewer, form printing, context help and the field editors need to
// know about it. Routines that open a window of their own copy it whole and
// put it back when they end.
struct FormWindow {
  int top = 1;   // screen row of the first visible body line
  int left = 1;  // screen column of the window
  int width = 80;  // cells per line of the form buffer and of the window
  int height = 0;  // visible body lines
  int header_lines = 0;
  int footer_lines = 0;
  bool shadow = false;
  bool page_indicator = false;
  std::uint8_t* body = nullptr;       // first body line of the form buffer
  std::uint8_t* form_line = nullptr;  // the line that output mode 3 writes to
  int body_lines = 0;
  bool printable = false;
  std::uint8_t print_effects = 0;  // set of effects 0..7
  std::uint8_t* image = nullptr;   // the decoded screen image the body lies in
  std::size_t image_size = 0;      // bytes at image; the viewer reads nothing outside

  // Context help.
  const std::uint8_t* help_map = nullptr;
  int field_index = 0;
  int page_base = 0;
  std::uint8_t help_source = 0;  // 0: none
  const std::uint8_t* help_library = nullptr;
  std::string help_file;  // string[76]

  // The current field, for placing pop-ups and field help.
  int cursor_row = 1;
  int cursor_column = 1;
  int field_width = 0;

  // Colours of the centred status message.
  std::uint8_t status_normal_colour = 0;
  std::uint8_t status_highlight_colour = 0;

  // Colour code -> attribute, applied when a screen image is decoded.
  std::array<std::uint8_t, 128> colour_code_map = IdentityColourMap();

  static constexpr std::array<std::uint8_t, 128> IdentityColourMap() {
    std::array<std::uint8_t, 128> map{};
    for (int i = 0; i < 128; ++i) map[i] = static_cast<std::uint8_t>(i);
    return map;
  }
};

}  // namespace pw
