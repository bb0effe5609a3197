#include "toolkit/display/text_page.h"

#include <algorithm>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/frame_box.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

// The box fits the screen with room for the status line and a shadow.
constexpr std::size_t kWidestText = 72;
constexpr int kMostVisibleLines = 18;
constexpr std::size_t kIndent = 2;

// Centred on the status line, as the menus show their keys.
std::string ScrollLegend() {
  const std::string legend = " " + kToggle + "\x18\x19" + kToggle + "-Scroll  " + kToggle +
                             "PgUp/PgDn" + kToggle + "-Page  " + kToggle + "Esc" + kToggle +
                             "-Exit";
  return std::string(static_cast<std::size_t>((80 - TextLen(legend)) / 2), ' ') + legend;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, std::size_t width) {
  std::vector<std::string> out;
  const std::size_t room = std::max<std::size_t>(width, kIndent + 1);
  // Each line is cut from the text where the last one ended, so a long text
  // costs its length, not its length times its lines.
  const std::string indent(kIndent, ' ');
  std::string_view rest = text;
  while ((out.empty() ? 0 : kIndent) + rest.size() > room) {
    const std::size_t first =
        out.empty() ? 0 : kIndent;  // a continued line's indent is no place to break it
    const std::size_t fits = room - first;
    std::size_t cut = rest.substr(0, fits + 1).rfind(' ');
    if (cut == std::string_view::npos || cut == 0) cut = fits;
    out.push_back((out.empty() ? std::string() : indent) + std::string(rest.substr(0, cut)));
    rest.remove_prefix(cut < rest.size() && rest[cut] == ' ' ? cut + 1 : cut);
  }
  out.push_back((out.empty() ? std::string() : indent) + std::string(rest));
  return out;
}

void ShowTextPage(const std::string& title, const std::vector<std::string>& lines) {
  std::vector<std::string> body;
  for (const std::string& line : lines)
    for (std::string& part : WrapText(line, kWidestText)) body.push_back(std::move(part));
  // Without lines the page still gets one blank line, so the box and window have a body.
  if (body.empty()) body.emplace_back();

  BoxDescription description;
  description.lines = body;
  description.style = 2;
  description.frame_colour = PaletteColour(pal::kNoticeFrame);
  description.text_colour = PaletteColour(pal::kNoticeText);
  description.top_title = title;
  description.top_title_colour = PaletteColour(pal::kNoticeTitle);
  Box box = BuildBox(description);

  Toolkit& tk = Tk();
  const FormWindow saved_window = tk.form_window;
  const ScreenBytes saved_screen = SaveScreen();
  FormWindow& w = tk.form_window;
  w = FormWindow{};
  w.width = box.width;
  // The box's top and bottom edges serve as the window's one header line and one footer line.
  w.header_lines = 1;
  w.footer_lines = 1;
  w.body_lines = static_cast<int>(body.size());
  // With 30 lines of text the window shows 18 and the rest is reached by scrolling.
  w.height = std::min(w.body_lines, kMostVisibleLines);
  w.page_indicator = true;
  w.shadow = true;
  // Skips the top edge: one box row is width cells of two bytes each.
  w.body = box.cells.data() + static_cast<std::size_t>(box.width) * 2;

  // Shown only after the screen is saved, so the restore takes the legend away together with the
  // page.
  Display_Message(MessageKind::kStatusLine, ScrollLegend());
  PageRequest request;
  request.centre = true;
  request.area_height = 24;
  Show_Page(request);

  RestoreScreen(saved_screen);
  tk.form_window = saved_window;
}

}  // namespace pw
