#pragma once

#include <string>
#include <vector>

#include "printing/svg_pattern_recorder.h"

namespace pw {

// The columns every line of the cut list file begins with, in this order.
inline constexpr char kCutListCsvHeader[] =
    "pattern,length,height,cut,stage,axis,at,from,to,sheets,part,direction,fence,cut_length";

// Every cut of a run's patterns as CSV, one line a cut after the header:
// the pattern by its first sheet (as the sheet pages number it), the stock
// size as entered, the cut's number, stage and line (x: along x = at from
// y = from to y = to; y: along y = at from x = from to x = to; the kerf
// lies between at and at + kerf), then the sheets cut alike, the part it
// cuts, the sawyer's word for it, the fence distance and the cut's length.
// Numbers in the job's unit with the digits it takes to give back the
// six-byte real of the files. Patterns without a cut list have no lines.
std::string CutListCsv(const std::vector<DrawnPattern>& patterns);

}  // namespace pw
