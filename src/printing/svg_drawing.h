#pragma once

#include <string>

#include "printing/svg_pattern_recorder.h"
#include "records/piece_details.h"
#include "records/records.h"

namespace pw {

// The file a pattern's drawing is written to, by its first sheet:
// "sheet-001.svg".
std::string PatternFileName(const DrawnPattern& pattern);

// "Sheet 4" or "Sheets 2 to 4".
std::string PatternSheetsText(const DrawnPattern& pattern);

// A drawing of the pattern to scale, the sheet's corner at the bottom left:
// every placed piece (slot order) with its size number, description and
// placed dimensions, the uncovered sheet (kerf gaps and offcuts) in grey,
// every cut as a line down the middle of its kerf with its number, and a
// heading with the sheet number(s), the stock size, the share of the sheet
// used and the cut totals. Every piece's group carries its slot and its four
// edges exactly (data-slot, data-piece, data-left, data-right, data-bottom,
// data-top), every cut's its number, stage and line (data-cut, data-stage,
// data-axis, data-at, data-from, data-to). fractional: measurements in
// sixteenths as the report writes them. With the job's piece details, a
// piece that keeps its direction has a grain arrow along its length (and
// data-keeps-direction), each banded edge a blue line (class band, with
// data-edge and data-band), and its part code follows its number
// (data-part-code). A standalone SVG document.
std::string PatternSvg(const DrawnPattern& pattern, const JobData& job, bool fractional,
                       const PieceDetails* details = nullptr);

}  // namespace pw
