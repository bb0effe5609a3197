/*
 * Puts one pattern on a page with lines of text above and below its drawing. PlanPatternPage tries
 * the paper upright and turned, with PlanFor working out the drawing's frame and the number of
 * lower lines that fit for each. AddPatternPages draws by the better plan and sends the lines left
 * over to further pages of the same size.
 */
#include "pdf/pattern_page.h"

#include <algorithm>
#include <tuple>

#include "pdf/detail_marks.h"
#include "pdf/page_text.h"

namespace pw {

namespace {

constexpr double kGap = 6;  // points between the lines and the drawing
// Below this share of the page's height for the drawing, the lines below
// it go on to a page of their own rather than shrink the drawing further.
constexpr double kLeastDrawingShare = 0.35;
constexpr double kDrawingShareWhenCrowded = 0.55;

PatternPagePlan PlanFor(const DrawnPattern& p, PageSize page, std::size_t above, std::size_t below,
                        bool& all_fit) {
  const double width = page.width - 2 * kPageMargin, height = page.height - 2 * kPageMargin;
  const double above_height = static_cast<double>(above) * kLineSpacing;
  // One gap above and one below the drawing. On upright Letter 720 points lie between the margins,
  // so 10 lines above and 20 below leave 348, over the least share of 252; with 30 below it is
  // 228, and the drawing gets a box of up to 396 instead.
  const double room = height - above_height - static_cast<double>(below) * kLineSpacing - 2 * kGap;
  all_fit = room >= kLeastDrawingShare * height;
  const double box_height =
      all_fit ? room
              : std::min(kDrawingShareWhenCrowded * height, height - above_height - 2 * kGap);
  PatternPagePlan plan;
  plan.page = page;
  const double top = kPageMargin + above_height + kGap;
  plan.frame = FitDrawing(p, Box{kPageMargin, top, width, box_height});
  // Measured from the drawing's real height, not the box's, so under a wide, low drawing the list
  // moves up and more of it may fit.
  plan.below_top = top + DrawingHeight(p, plan.frame) + kGap;
  plan.below_on_page = std::min<std::size_t>(
      below, static_cast<std::size_t>(LinesFitting(page.height - kPageMargin - plan.below_top)));
  return plan;
}

}  // namespace

PatternPagePlan PlanPatternPage(const DrawnPattern& pattern, Paper paper, std::size_t lines_above,
                                std::size_t lines_below) {
  bool portrait_fits = false, landscape_fits = false;
  const PatternPagePlan portrait =
      PlanFor(pattern, PortraitSize(paper), lines_above, lines_below, portrait_fits);
  const PatternPagePlan landscape =
      PlanFor(pattern, Landscape(PortraitSize(paper)), lines_above, lines_below, landscape_fits);
  // With everything on the page, the larger drawing; else the page that
  // keeps more of the list beside its drawing.
  const bool turn = portrait_fits || landscape_fits
                        ? std::tuple(landscape_fits, landscape.frame.scale) >
                              std::tuple(portrait_fits, portrait.frame.scale)
                        : std::tuple(landscape.below_on_page, landscape.frame.scale) >
                              std::tuple(portrait.below_on_page, portrait.frame.scale);
  // Tuples compare their first members first, so scale decides between equals there; on a full tie
  // the page stays upright.
  return turn ? landscape : portrait;
}

void AddPatternPages(PdfCanvas& canvas, Paper paper, const DrawnPattern& pattern,
                     const JobData& job, bool fractional, bool with_cuts,
                     const std::vector<std::string>& above, const std::vector<std::string>& below,
                     const PieceDetails* details) {
  const bool legend = WantsDetailsLegend(details);
  // The legend takes one line's height right under the lines above, so it must be counted here or
  // the drawing would start too high.
  const PatternPagePlan plan =
      PlanPatternPage(pattern, paper, above.size() + (legend ? 1 : 0), below.size());
  cairo_t* cr = canvas.NewPage(plan.page);
  DrawTextLines(cr, kPageMargin, above, 0, above.size());
  if (legend)
    DrawDetailsLegend(cr, kPageMargin,
                      kPageMargin + static_cast<double>(above.size()) * kLineSpacing, *details);
  DrawPattern(cr, pattern, job, fractional, plan.frame, details);
  if (with_cuts) DrawCuts(cr, pattern.Cuts, job.SawKerf(), plan.frame);
  DrawTextLines(cr, plan.below_top, below, 0, plan.below_on_page);
  const auto rest = static_cast<std::ptrdiff_t>(plan.below_on_page);
  // When the whole list fitted, this range is empty and no page is added.
  AddTextPages(canvas, plan.page, std::vector<std::string>(below.begin() + rest, below.end()));
}

}  // namespace pw
