#pragma once

#include <functional>
#include <vector>

#include "engine/strong_problem.h"

namespace pw {

// A piece size with the value the search currently gives one piece of it.
struct PieceKind {
  int PieceNo = 0;
  double Length = 0;
  double Height = 0;
  double Value = 0;
  bool KeepsDirection = false;  // never turned, whatever the rules allow
};

struct SheetRules {
  double Length = 0;  // the sheet
  double Height = 0;
  double SawKerf = 0;
  bool MayTurn = false;
  int MaxPieces = 200;
  // Strips are chosen by value / height^HeightWeight: 0 takes the most
  // valuable strip, 1 the one that fills its height best.
  double HeightWeight = 1;
  // Strips run across the sheet's height instead of along its length.
  bool Transposed = false;
  // Each strip as high as its tallest piece and filled first fit, tallest
  // first, without a knapsack: for when time has run out.
  bool Quick = false;
  // A layout of pieces placed one by one worth no more than this is given up
  // unlooked at (its cuts are not counted).
  double Beat = 0;
  // Asked between strips (and pieces): true ends the sheet as it stands.
  std::function<bool()> Stop;
};

struct SheetPlan {
  std::vector<PlacedPiece> pieces;  // in sheet coordinates
  std::vector<int> kinds;           // index into the kinds, one per piece
  double Value = 0;
  double Area = 0;
};

// Lays out one sheet from the pieces left (counts per kind): strips stacked
// across the sheet, each filled by a knapsack over the strip's length among
// the pieces no taller than it, as in the staged guillotine patterns of
// Gilmore & Gomory ("Multistage cutting stock problems of two and more
// dimensions", Operations Research 13, 1965), the copies of a kind split in
// bundles of 1, 2, 4, ... as a bounded knapsack becomes a 0/1 one (Martello
// & Toth, "Knapsack Problems", 1990); the room above neighbours of one height and
// the strip's end beyond its last piece are filled the same way with strips
// of their own. The cuts are strips, the groups of a strip, the strips above
// a group, their pieces (and trim cuts): four stages, five when the strips
// run across the sheet's height.
SheetPlan BuildSheet(const std::vector<PieceKind>& kinds, const std::vector<int>& left,
                     const SheetRules& rules);

// Whether the plan's pieces come apart in no more stages of guillotine cuts
// than the program's own patterns take.
bool CutInProgramStages(const SheetPlan& plan);

}  // namespace pw
