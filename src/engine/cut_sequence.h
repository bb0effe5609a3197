#pragma once

// The saw cuts that free the pieces of one sheet: a recursive guillotine
// decomposition (the cut tree of a guillotine pattern, as in Gilmore and
// Gomory's staged cutting). The sheet is cut right through into strips,
// each strip right through at right angles, and so on, one stage a level;
// a cut that leaves only waste on one side trims a piece free of it.

#include <string>
#include <vector>

#include "engine/layout_output.h"
#include "records/records.h"

namespace pw {

// The sheet a pattern is cut from, in the job's unit.
struct CutFrame {
  double Length = 0;  // the stock size as entered, along x
  double Height = 0;
  double Trim = 0;  // taken off every edge before the first stage
  double Kerf = 0;
};

// Where a cut lies: along the line x = At (from y = From to y = To), or
// along the line y = At (from x = From to x = To).
enum class CutAxis : char { kX = 'x', kY = 'y' };

struct SawCut {
  int Number = 0;  // 1.. in the order the sawyer makes them
  int Stage = 0;   // 0 the edge trim, 1 right across the (trimmed) sheet, 2 across a strip, ...
  CutAxis Axis = CutAxis::kY;
  double At = 0;  // the kerf lies between At and At + kerf
  double From = 0;
  double To = 0;
  // At less the near edge of what it cuts: what the fence is set to, the
  // width of what comes off on the near side.
  double Fence = 0;
  // What it cuts: "sheet", then strip "2", part "2.1" of strip 2, ... Only
  // parts that hold pieces are numbered.
  std::string Part;
  bool TrimsWaste = false;  // no piece lies on one of its sides
};

struct CutTotals {
  int Cuts = 0;
  double Length = 0;  // of all cuts, To - From
  int Stages = 0;     // the highest stage
};

struct CutSequence {
  // Empty when the cuts are stated; else why there are none (a pattern
  // no straight cuts free, a piece in the edge trim).
  std::string Failure;
  std::vector<SawCut> Cuts;
  CutTotals Totals;

  bool Cuttable() const { return Failure.empty(); }
};

// The cuts of every physical sheet of a run.
struct JobCutTotals {
  CutTotals Totals;
  int SheetsWithoutCuts = 0;  // of patterns that have no cut list

  // `sheets` sheets cut alike.
  void Add(const CutSequence& sheet, int sheets);
};

inline constexpr char kNotGuillotineText[] =
    "Not a guillotine pattern: no straight cut right through frees some of its pieces";
inline constexpr char kPieceInTrimText[] = "A piece lies in the edge trim or outside the sheet";
inline constexpr char kPieceWithoutSizeText[] =
    "A piece is too thin to be cut: not a pattern of this program";

// The cuts of `layout` (slots 1..UsedSlots with a size) on `frame`. The
// trim cuts come first, along y then along x; then the stages, each part's
// cuts from its edge nearest the sheet's corner outwards before the parts
// they make, in order. Stage 1 runs along whichever direction needs fewer
// stages, then fewer cuts, then less cut length (along y on a tie). Pieces
// may reach past the far edges by the searches' enlargement of the sheet
// (x 1.001): the far trim (or the sheet) then ends at them.
CutSequence CutSequenceOf(const PlacementRecord& layout, const CutFrame& frame);

// The same for pieces given by their edges.
struct CutPiece {
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};
CutSequence CutSequenceOf(const std::vector<CutPiece>& pieces, const CutFrame& frame);

// The cuts of a run's pattern: on its stock size, with the run's edge trim.
CutSequence CutSequenceOf(const SheetPattern& sheet, double kerf);

}  // namespace pw
