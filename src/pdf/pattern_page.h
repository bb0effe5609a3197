#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pdf/paper.h"
#include "pdf/pattern_drawing.h"
#include "pdf/pdf_canvas.h"

namespace pw {

// How a pattern's page is laid out: the printer's lines above the drawing
// (heading, repeat line), the drawing, and below it the lines that follow
// (part list, share used, notes), as many as fit; the rest go on to pages
// of their own. The page is turned to landscape when that draws the sheet
// larger and the lines still fit, or, when they fit neither way, when that
// keeps more of them beside the drawing.
struct PatternPagePlan {
  PageSize page;
  DrawingFrame frame;
  double below_top = 0;           // where the lines below the drawing start
  std::size_t below_on_page = 0;  // how many of them fit there
};

PatternPagePlan PlanPatternPage(const DrawnPattern& pattern, Paper paper, std::size_t lines_above,
                                std::size_t lines_below);

// with_cuts: the drawing shows the pattern's cuts; details: the job's piece
// details, drawn on the pieces, with a legend line of their marks above
// the drawing.
void AddPatternPages(PdfCanvas& canvas, Paper paper, const DrawnPattern& pattern,
                     const JobData& job, bool fractional, bool with_cuts,
                     const std::vector<std::string>& above, const std::vector<std::string>& below,
                     const PieceDetails* details = nullptr);

}  // namespace pw
