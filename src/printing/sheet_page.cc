/*
 * Prints the parts of a sheet page, each function writing whole lines and keeping no state between
 * calls. The caller fixes the sequence: heading, repeat line, part list, notes, page end.
 * PrintPartList is the character drawing followed by PrintPieceList, which can also be used alone.
 */
#include "printing/sheet_page.h"

#include <string>

#include "printing/print_fields.h"
#include "printing/sheet_drawing.h"
#include "records/format.h"

namespace pw {

void PrintSheetHeader(LineWriter& out, int sheet_no, double sheet_length, double sheet_height,
                      bool fractional) {
  const auto size = [fractional](double v) {
    return fractional ? FormatFraction(v) : FormatFixed(v, 8, 1);
  };
  out.Line();
  out.Line("   This is the piece layout for sheet number  " + std::to_string(sheet_no));
  out.Line();
  out.Line("     The Sheet Size is " + size(sheet_length) + " by " + size(sheet_height));
  out.Line();
}

void PrintRepeatLine(LineWriter& out, int extra_sheets) {
  // The sheet itself is added to its repeats, so 2 extra sheets print as 3.
  out.Line("There are " + IntField(extra_sheets + 1, 2) +
           " sheets of this cutting pattern required");
  out.Line();
}

void PrintPartList(LineWriter& out, const PlacementRecord& layout, double cur_length,
                   double cur_height, double sheet_efficiency, const JobData& job,
                   bool fractional) {
  DrawSheet(out, layout, cur_length, cur_height);
  PrintPieceList(out, layout, sheet_efficiency, job, fractional);
}

void PrintPieceList(LineWriter& out, const PlacementRecord& layout, double sheet_efficiency,
                    const JobData& job, bool fractional) {
  out.Line();
  out.Line("         Part  #,         Length     Height    Part Description");
  // Every slot is visited because an empty one does not end the list. The drawing stops at slot
  // 100, so a piece in a later slot is listed here without being drawn.
  for (int n = 1; n <= PlacementRecord::kSlots; ++n) {
    const double length = layout.RightX(n) - layout.LeftX(n);
    // An empty slot has length 0; the negated test also skips a length that is not a number.
    if (!(length > 0)) continue;
    const double height = layout.TopY(n) - layout.BottomY(n);
    std::string line = Blanks(12) + IntField(layout.PieceNo(n), 2) + Blanks(12);
    if (fractional) {
      line += FormatFraction(length) + Blanks(2) + FormatFraction(height) + Blanks(1);
    } else {
      line += FormatFixed(length, 5, 2) + Blanks(6) + FormatFixed(height, 5, 2) + Blanks(6);
    }
    // A number that names no piece size still gets its line, with an empty description.
    out.Line(line + DescriptionOfPiece(job, layout.PieceNo(n)));
  }
  out.Line();
  out.Line(FormatFixed(sheet_efficiency, 4, 1) + "%  of the sheet material was used");
  out.EmptyLines(2);
}

void PrintLayoutNotes(LineWriter& out, const MessageSet& messages) {
  for (int j = 1; j <= MessageSet::kNotes; ++j) {
    const auto placement = static_cast<NotePlacement>(messages.MessagePlacement(j));
    // A note with any other placement value is left off the sheet page.
    if (placement == NotePlacement::kLayoutPages || placement == NotePlacement::kBoth) {
      out.Line(messages.MessageText(j));
    }
  }
}

void PrintPageEnd(LineWriter& out, bool one_layout_per_page) {
  if (one_layout_per_page) {
    out.FormFeed();
  } else {
    out.EmptyLines(3);
  }
}

}  // namespace pw
