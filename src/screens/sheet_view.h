#pragma once

#include "screens/sheet_view_book.h"
#include "screens/sheet_view_drawing.h"
#include "records/records.h"
#include "toolkit/display/cells.h"

namespace pw {

// How a sheet's cuts are shown: not at all, as numbered lines on its
// drawing, or as its cut list in place of the drawing. The C key steps
// through them in this order, and the choice holds from sheet to sheet.
enum class CutView { kHidden, kOnDrawing, kList };

// Which page of the view: sheets 0..n-1 of the book, then the summary (n).
// trial -1 shows the pattern kept, 0.. the search's trials in turn; a
// summary or cut list longer than the screen starts at line first_line.
struct SheetViewPage {
  int page = 0;
  int trial = -1;
  int first_line = 0;
  CutView cuts = CutView::kHidden;
};

// Draws one page of the view into `screen` (80 x 25 or larger): the
// heading on row 1 (and the sheet's cut totals on row 2 while its cuts are
// shown), the sheet, its cut list or the summary below it (with the job's
// cut totals while cuts are shown), and on the last row the key line
// (with_keys) or "Push Any Key to Continue".
void DrawSheetViewPage(const CellBuffer& screen, const SheetViewBook& book, SheetViewPage at,
                       const JobData& job, const SheetViewLook& look, bool with_keys);

// Pages through the book from its first sheet: PgDn and PgUp step, Home
// and End go to the first sheet and to the summary, Left and Right step
// through a sheet's trials, C shows the cuts on the drawing, then the cut
// list, then neither, Up and Down scroll a long summary or cut list, Esc (or
// F10, or a right click) leaves. The screen is put back as it was found.
void ShowSheetView(const SheetViewBook& book, const JobData& job, const SheetViewLook& look);

}  // namespace pw
