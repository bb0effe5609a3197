#pragma once

#include <cstdint>

#include "toolkit/display/frame_box.h"
#include "toolkit/display/screen_image_read.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

// How Show_Page places and runs the current form window.
struct PageRequest {
  bool centre = false;
  bool display_only = false;  // draw and return without waiting
  bool save_screen = false;   // put the screen back afterwards
  bool clear_screen = false;
  std::uint8_t clear_colour = 0x07;
  // Placement when position.row is 0 or centre is set (see PlaceBox).
  int area_height = 25;
  int area_width = 80;
  int area_top = 1;
  int area_left = 1;
  int reference_row = 0;
  int reference_column = 0;
  int gap = 0;
  // Row of the first header line and left column, used as they stand
  // unless the row is 0.
  BoxPosition position{0, 0};
  // Commands besides Abort, Exit and a hot command that end the viewing.
  CommandSet exit_commands;
};

// Buffer line `line` of the window (1 is the first body line, header lines
// are 0 and below), or nullptr when it lies outside the attached image.
std::uint8_t* Form_Buffer_Line(const FormWindow& w, int line);

// Points the form window's body into image (past the window's header lines,
// with the window's width) and records the image's extent.
void Attach_Image(ScreenImage& image);

// Sets the form window from a loaded image's header: body lines, width,
// visible lines, header and footer lines, shadow, page indicator, body.
void Window_From_Header(ScreenImage& image);

// Shows the current form window and, unless display only, lets the user
// scroll it with the arrows, Ctrl-W/Ctrl-Z, PgUp and PgDn until Esc, F10, a
// hot command or one of the exit commands. The window's top and left are
// set to where it was shown.
void Show_Page(const PageRequest& request);

// Shows the current window's body from body line `first` on (kept within
// the body) with its PgUp/PgDn indicator, as a form that scrolls under its
// fields needs; returns the first line shown.
int Show_Body_From(int first);

// Copies the current field's cells (the form window's cursor row, column
// and field width) from the screen into the given body line of the form
// buffer, so that a redraw shows what was typed.
void Store_Field_Cells(int body_line);

}  // namespace pw
