#pragma once

#include <string>

#include "engine/cut_sequence.h"
#include "screens/sheet_view_drawing.h"
#include "toolkit/display/cells.h"

namespace pw {

// Over a drawing DrawSheetView put in rows top..top + rows - 1 of `target`:
// a line down each cut's kerf, and the cut's number on its middle.
void DrawCutLines(const CellBuffer& target, int top, int rows, const CutSequence& cuts, double kerf,
                  double length, double height, const SheetViewLook& look);

// The line under a sheet's heading while its cuts are shown: the totals as
// every printout gives them, or why the sheet has no cut list.
std::string CutTotalsHeading(const CutSequence& cuts, bool fractional);

// The sheet's cut list in rows top..top + rows - 1: its column heading,
// then one line a cut from the cut after first_line on.
void DrawCutList(const CellBuffer& target, int top, int rows, const CutSequence& cuts,
                 int first_line, bool fractional);

// Lines of the list beyond those `rows` show: how far it scrolls.
int CutListScrollLimit(const CutSequence& cuts, int rows, bool fractional);

}  // namespace pw
