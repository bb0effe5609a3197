/*
 * Shows a form window, a block of character cells with header, body and footer lines, and scrolls
 * its body on the screen. Attach_Image or Window_From_Header ties the shared form window to its
 * cells; Show_Page then fixes the position, draws the parts and lets Browse turn commands into
 * scrolling. BufferLine finds the cells both for drawing and for Store_Field_Cells. The page
 * position, first_shown_line, is a single value for all windows: Show_Page sets it to 1, and
 * Scroll and Show_Body_From move it.
 */
#include "toolkit/display/page_viewer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/screen_text.h"

namespace pw {

namespace {

// First shown body line of the window on view.
int first_shown_line = 1;

// Buffer line `line` of the form window (1 is the first body line, header
// lines are 0 and below), or nothing when it lies outside the attached
// image. A window without an image is the caller's own buffer, taken as
// sized right.
std::uint8_t* BufferLine(const FormWindow& w, int line) {
  if (w.body == nullptr || w.width <= 0) return nullptr;
  const std::ptrdiff_t line_bytes = static_cast<std::ptrdiff_t>(w.width) * 2;
  const std::ptrdiff_t from_body = (line - 1) * line_bytes;
  if (w.image == nullptr) return w.body + from_body;
  const auto image = reinterpret_cast<std::uintptr_t>(w.image);
  const auto body = reinterpret_cast<std::uintptr_t>(w.body);
  // A body exactly at the image's end passes here, since header lines before it can still be
  // reached; the offset test below decides for each line.
  if (body < image || body - image > w.image_size) return nullptr;
  const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(body - image) + from_body;
  if (offset < 0 || offset + line_bytes > static_cast<std::ptrdiff_t>(w.image_size)) return nullptr;
  return w.image + offset;
}

// Wraps the line as a one-row buffer for CopyRectangle; a line without cells leaves its screen row
// as it was.
void DrawLine(int line, int row) {
  const FormWindow& w = Tk().form_window;
  std::uint8_t* cells = BufferLine(w, line);
  if (cells == nullptr) return;
  CopyRectangle({cells, w.width, 1}, 1, 1, w.width, 1, Screen(), row, w.left);
}

void DrawBody() {
  const FormWindow& w = Tk().form_window;
  for (int i = 0; i < w.height; ++i) DrawLine(first_shown_line + i, w.top + i);
}

std::string IndicatorText(bool above, bool below) {
  if (above && below) return " PgUp/PgDn ";
  if (below) return " PgDn ";
  if (above) return " PgUp ";
  return "";
}

// Written over a copy of the last footer line; without footer lines there
// is no line of its own to carry it, so none is shown.
void ShowPageIndicator() {
  const FormWindow& w = Tk().form_window;
  if (!w.page_indicator || w.footer_lines <= 0) return;
  const int last_shown = first_shown_line + w.height - 1;
  // When the body is longer than the window, at least one direction is open, so the text is empty
  // only if there is nothing to scroll.
  const std::string text = IndicatorText(first_shown_line > 1, last_shown < w.body_lines);
  if (text.empty()) return;
  const std::uint8_t* footer = BufferLine(w, w.body_lines + w.footer_lines);
  if (footer == nullptr) return;
  // The copy keeps the indicator out of the stored footer, and starting from the full footer each
  // time wipes a longer earlier text.
  std::vector<std::uint8_t> copy(footer, footer + static_cast<std::size_t>(w.width) * 2);
  const CellBuffer line{copy.data(), w.width, 1};
  // At width 80 the 6 columns of " PgDn " start at (80 - 6) / 2 + 1 = 38.
  WriteCodedText(line, 1, (w.width - TextLen(text)) / 2 + 1, 0, text);
  CopyRectangle(line, 1, 1, w.width, 1, Screen(), w.top + w.height + w.footer_lines - 1, w.left);
}

void Scroll(int delta) {
  const FormWindow& w = Tk().form_window;
  if (delta < 0) delta = std::max(delta, 1 - first_shown_line);
  if (delta > 0) delta = std::clamp(w.body_lines - (first_shown_line + w.height - 1), 0, delta);
  if (delta != 0) {
    first_shown_line += delta;
    DrawBody();
  }
  ShowPageIndicator();
}

bool EndsViewing(std::uint8_t command, const CommandSet& exit_commands) {
  return command == cmd::kAbort || command == cmd::kExit || command == cmd::kHotCommand ||
         (command < exit_commands.size() && exit_commands.test(command));
}

// current_command stays as last read, so the caller can tell what ended the viewing; cursor shape
// and arrow context are put back.
void Browse(const CommandSet& exit_commands) {
  Toolkit& tk = Tk();
  const CursorShape shape = tk.cursor_shape;
  const std::uint8_t arrow_context = tk.arrow_context;
  SetCursorShape(CursorShape::kHidden);
  tk.arrow_context = 0;
  for (;;) {
    ReadCommand();
    const std::uint8_t command = tk.current_command;
    if (EndsViewing(command, exit_commands)) break;
    const int page = tk.form_window.height;
    switch (command) {
      case cmd::kUp:
      case cmd::kScrollUp: Scroll(-1); break;
      case cmd::kDown:
      case cmd::kScrollDown: Scroll(1); break;
      case cmd::kPageUp: Scroll(-page); break;
      case cmd::kPageDown: Scroll(page); break;
      default: break;
    }
  }
  tk.arrow_context = arrow_context;
  SetCursorShape(shape);
}

}  // namespace

std::uint8_t* Form_Buffer_Line(const FormWindow& w, int line) { return BufferLine(w, line); }

// The window keeps bare pointers into image.cells, so the image must outlive their use and its
// cells must not be resized meanwhile. Width and header_lines must be set beforehand: 2 header
// lines of 80 columns put the body 320 bytes in.
void Attach_Image(ScreenImage& image) {
  FormWindow& w = Tk().form_window;
  w.image = image.cells.data();
  w.image_size = image.cells.size();
  const std::size_t header_bytes = static_cast<std::size_t>(std::max(w.width, 0)) *
                                   static_cast<std::size_t>(std::max(w.header_lines, 0)) * 2;
  w.body = w.image + std::min(header_bytes, w.image_size);
}

void Window_From_Header(ScreenImage& image) {
  FormWindow& w = Tk().form_window;
  const ScreenImageHeader& h = image.header;
  w.body_lines = h.body_lines;
  w.width = h.width;
  w.height = h.visible_lines;
  w.header_lines = h.header_lines;
  w.footer_lines = h.footer_lines;
  w.shadow = h.shadow;
  w.page_indicator = h.page_indicator;
  w.printable = Print_Settings().print_allowed;
  // Comes last because it works out the body from the width and header lines set above.
  Attach_Image(image);
}

void Show_Page(const PageRequest& request) {
  Toolkit& tk = Tk();
  FormWindow& w = tk.form_window;
  std::optional<ScreenBytes> saved;
  // Saved before the clearing, so that the restore brings back what the caller had on screen.
  if (request.save_screen) saved = SaveScreen();
  if (request.clear_screen) ClearScreen(request.clear_colour);

  BoxPosition at = request.position;
  if (at.row == 0 || request.centre) {
    at = PlaceBox(request.centre, w.height + w.header_lines + w.footer_lines, w.width,
                  request.area_height, request.area_width, request.area_top, request.area_left,
                  request.reference_row, request.reference_column, request.gap);
  }
  w.left = at.column;
  w.top = at.row + w.header_lines;

  first_shown_line = 1;
  tk.output_mode = 0;
  for (int i = 1; i <= w.header_lines; ++i) DrawLine(1 - i, w.top - i);
  for (int i = 1; i <= w.footer_lines; ++i) DrawLine(w.body_lines + i, w.top + w.height + i - 1);
  DrawBody();
  ShowPageIndicator();
  if (w.shadow) DrawShadow();

  if (!request.display_only) Browse(request.exit_commands);
  if (saved) RestoreScreen(*saved);
}

int Show_Body_From(int first) {
  const FormWindow& w = Tk().form_window;
  // With 30 body lines and a height of 20 the last allowed start is 11. The inner max keeps the
  // upper bound from falling below 1 for a short body, as std::clamp requires.
  first_shown_line = std::clamp(first, 1, std::max(1, w.body_lines - w.height + 1));
  DrawBody();
  ShowPageIndicator();
  return first_shown_line;
}

void Store_Field_Cells(int body_line) {
  const FormWindow& w = Tk().form_window;
  std::uint8_t* line = BufferLine(w, body_line);
  if (line == nullptr || w.field_width <= 0) return;
  // Screen columns become buffer columns: with left 11, a field at column 15 starts at 15 - 11 + 1
  // = 5.
  CopyRectangle(Screen(), w.cursor_row, w.cursor_column, w.field_width, 1, {line, w.width, 1}, 1,
                w.cursor_column - w.left + 1);
}

}  // namespace pw
