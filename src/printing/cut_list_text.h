#pragma once

// A sheet's cut list as text, the same wherever it is shown: the printed
// pages, the sheet view, the drawings and any report built on them. The
// cuts themselves are the engine's (CutSequenceOf); these only word them.

#include <string>
#include <vector>

#include "engine/cut_sequence.h"

namespace pw {

// The words a sawyer uses: "Trim edge" and "Trim end" for the edge trim
// (along the sheet's length and across it), then "Rip" along the length and
// "Crosscut" across it.
std::string CutDirectionText(const SawCut& cut);

// The name of what the cut is made on: the sheet, a strip, or a piece cut from a strip.
std::string CutPartText(const SawCut& cut);

// A measurement as the part list prints it, without its field's blanks.
std::string CutMeasureText(double v, bool fractional);

// One cut, its fields as text.
struct CutListRow {
  std::string Number;
  std::string Stage;
  std::string Direction;
  std::string Fence;   // the distance to set on the fence
  std::string Length;  // of the cut
  std::string Part;
};

std::vector<CutListRow> CutListRows(const CutSequence& cuts, bool fractional);

// "14 cuts, cut length 612.50, 3 stages"
std::string CutTotalsText(const CutTotals& totals, bool fractional);

// The column heading, then one line per cut in fixed columns (at most 60
// characters); a pattern without cuts gives its failure on a line instead.
std::vector<std::string> CutListLines(const CutSequence& cuts, bool fractional);

}  // namespace pw
