#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "pdf/pdf_canvas.h"

namespace pw {

// The printer's lines on paper: a monospace face, so that the columns of the
// report line up as on the printout, at a size that fits 80 columns across
// A4 and Letter and reads at arm's length.
inline constexpr double kLineTextSize = 10;  // points
inline constexpr double kLineSpacing = 12;
inline constexpr double kPageMargin = 36;  // half an inch all round

// Faces from fontconfig: DejaVu, which the install scripts bring.
void UseLineFont(cairo_t* cr, bool bold = false);
void UseDrawingFont(cairo_t* cr, double size, bool bold = false);

// Text of the PC code page (the job's names and descriptions) drawn with
// its baseline at (x, baseline) in the face set.
void ShowCodePageText(cairo_t* cr, double x, double baseline, std::string_view code_page);
// Its width in the face set.
double CodePageTextWidth(cairo_t* cr, std::string_view code_page);

// How many printer lines fit in `height` points.
int LinesFitting(double height);

// Lines [from, to) of `lines` from `top` down at the left margin.
void DrawTextLines(cairo_t* cr, double top, const std::vector<std::string>& lines, std::size_t from,
                   std::size_t to);

// `lines` on as many pages of `size` as they fill.
void AddTextPages(PdfCanvas& canvas, PageSize size, const std::vector<std::string>& lines);

}  // namespace pw
