#pragma once

#include "printing/line_writer.h"
#include "records/records.h"

namespace pw {

// The pieces of one sheet page, in the order a printing layout run produces
// them. fractional: measurements as whole numbers and sixteenths.

// The heading: sheet number and the stock size as entered.
void PrintSheetHeader(LineWriter& out, int sheet_no, double sheet_length, double sheet_height,
                      bool fractional);

// "There are N sheets of this cutting pattern required", N counting this one.
void PrintRepeatLine(LineWriter& out, int extra_sheets);

// The drawing, one line per placed piece (slots 1..200) and the share of the
// sheet the pieces cover.
void PrintPartList(LineWriter& out, const PlacementRecord& layout, double cur_length,
                   double cur_height, double sheet_efficiency, const JobData& job, bool fractional);

// The part list without the drawing before it: the list and the share used,
// for pages that draw the sheet another way.
void PrintPieceList(LineWriter& out, const PlacementRecord& layout, double sheet_efficiency,
                    const JobData& job, bool fractional);

// The notes meant for layout pages.
void PrintLayoutNotes(LineWriter& out, const MessageSet& messages);

// A form feed when every layout has a page of its own, else three empty lines.
void PrintPageEnd(LineWriter& out, bool one_layout_per_page);

}  // namespace pw
