/*
 * Draws code page text with cairo, from single strings up to whole pages of lines. AddTextPages
 * works out how many lines a page holds and hands DrawTextLines one range per page, which places
 * each line through ShowCodePageText. The face is state of the cairo context, so a font must be
 * set before text is shown or measured.
 */
#include "pdf/page_text.h"

#include <algorithm>

#include "platform/cp437.h"

namespace pw {

namespace {

constexpr double kAscentShare = 0.8;  // of the line spacing, above the baseline

}  // namespace

void UseLineFont(cairo_t* cr, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kLineTextSize);
}

void UseDrawingFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void ShowCodePageText(cairo_t* cr, double x, double baseline, std::string_view code_page) {
  const std::string utf8 = Cp437ToUtf8(code_page);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, utf8.c_str());
}

double CodePageTextWidth(cairo_t* cr, std::string_view code_page) {
  const std::string utf8 = Cp437ToUtf8(code_page);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  // The advance, unlike the inked width, counts blanks at the ends, so a text drawn at x plus this
  // width follows on correctly.
  return extents.x_advance;
}

// Rounds down, and a negative height gives 0: A4 upright leaves 769.9 points between the margins,
// so 64 lines.
int LinesFitting(double height) { return std::max(0, static_cast<int>(height / kLineSpacing)); }

void DrawTextLines(cairo_t* cr, double top, const std::vector<std::string>& lines, std::size_t from,
                   std::size_t to) {
  UseLineFont(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  double baseline = top + kAscentShare * kLineSpacing;
  // `to` may lie past the end of the list. A blank line draws nothing but still moves the baseline
  // down.
  for (std::size_t i = from; i < std::min(to, lines.size()); ++i, baseline += kLineSpacing) {
    if (lines[i].find_first_not_of(' ') != std::string::npos)
      ShowCodePageText(cr, kPageMargin, baseline, lines[i]);
  }
}

void AddTextPages(PdfCanvas& canvas, PageSize size, const std::vector<std::string>& lines) {
  // At least one line per page, as a step of 0 would keep the loop below from ending. An empty
  // list adds no page.
  const auto per_page =
      static_cast<std::size_t>(std::max(1, LinesFitting(size.height - 2 * kPageMargin)));
  for (std::size_t from = 0; from < lines.size(); from += per_page) {
    cairo_t* cr = canvas.NewPage(size);
    DrawTextLines(cr, kPageMargin, lines, from, from + per_page);
  }
}

}  // namespace pw
