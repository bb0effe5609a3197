#pragma once

#include <cstdint>
#include <vector>

namespace pw {

// A piece size of the job as the strong optimizer sees it.
struct StrongPiece {
  int PieceNo = 0;  // 1..48, the size's number in the job
  double Length = 0;  // along x as entered
  double Height = 0;
  int Qty = 0;
};

// A stock size with the dimensions the layout is made in (enlarged like the
// program's own run) and the sheets left of it.
struct StrongStock {
  int Size = 0;  // 1..6
  double Length = 0;
  double Height = 0;
  int Qty = 0;
};

struct StrongProblem {
  std::vector<StrongPiece> pieces;
  std::vector<StrongStock> stock;  // in the order sheets are taken
  double SawKerf = 0;
  bool MayTurn = false;
  int MaxPiecesPerSheet = 200;
};

struct PlacedPiece {
  int PieceNo = 0;
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// One physical sheet.
struct SheetLayout {
  int StockIndex = 0;  // into StrongProblem::stock
  std::vector<PlacedPiece> pieces;
  double UsedArea = 0;
};

struct StrongSolution {
  std::vector<SheetLayout> sheets;  // in stock order
  int Unplaced = 0;  // pieces no sheet could take
  int Built = 0;     // complete solutions the search built before it stopped
};

// How long the search may go on. It stops at whichever comes first, or when
// a solution reaches the lower bound.
struct StrongLimits {
  double Seconds = 0.5;
  int MaxRestarts = 5000;
  std::uint32_t Seed = 1;
};

}  // namespace pw
