#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pw {

// A piece size of the job as the strong optimizer sees it.
struct StrongPiece {
  int PieceNo = 0;    // 1..48, the size's number in the job
  double Length = 0;  // along x as entered
  double Height = 0;
  int Qty = 0;
  bool KeepsDirection = false;  // never turned, even where the problem may turn pieces
};

// A stock size as entered, which every piece laid on it lies inside, and
// the sheets left of it.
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

// Whether a piece may be turned in a problem.
inline bool MayTurn(const StrongProblem& problem, const StrongPiece& p) {
  return problem.MayTurn && !p.KeepsDirection;
}

struct PlacedPiece {
  int PieceNo = 0;
  double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

// One physical sheet.
struct SheetLayout {
  int StockIndex = 0;  // into StrongProblem::stock
  // Shared by the sheets of one plan, never null: copying the pieces of
  // thousands of sheets cut alike took a sixteenth of a half-second limit.
  std::shared_ptr<const std::vector<PlacedPiece>> pieces;
  double UsedArea = 0;
  // Sheets of one solution with the same plan number hold the same pieces in
  // the same places; -1 where nobody says (they are then compared piece by piece).
  int Plan = -1;
};

struct StrongSolution {
  std::vector<SheetLayout> sheets;  // in stock order
  int Unplaced = 0;                 // pieces no sheet could take
  int SolutionsBuilt = 0;           // complete solutions the search built before it stopped
};

// How far apart two of the strong optimizer's lengths, areas or values of
// about `scale` may be and still count as equal (rounding, not measurement):
// this share of the scale, far above a double's rounding and far below any
// length a saw could make.
inline constexpr double kRelativeTolerance = 1e-9;
inline double Tolerance(double scale) {
  return kRelativeTolerance * (scale > 1 ? scale : scale < -1 ? -scale : 1);
}

// Where the search reads the time, in seconds from a fixed moment.
class StrongClock {
 public:
  virtual ~StrongClock() = default;
  virtual double Now() = 0;
};

class SteadyStrongClock final : public StrongClock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// What the search reports while it runs, every so many seconds (inside the
// promised quarter second).
inline constexpr double kStrongReportEvery = 0.2;
struct StrongProgress {
  double Seconds = 0;  // time used
  double Limit = 0;    // time allowed
  int BestSheets = 0;  // sheets of the best solution so far, 0 before the first
  int PiecesLeft = 0;  // pieces the solution being built or the best one has yet to place
};

// How long the search may go on and how it is watched. It stops at whichever
// limit comes first, when a solution reaches the lower bound, or when
// `Cancelled` says so; it always returns the best solution found by then.
struct StrongLimits {
  double Seconds = 0.5;
  int MaxRestarts = 10000000;  // complete solutions it may build
  std::uint32_t Seed = 1;
  int MaxRepacks = 100000000;  // times it may lay out sheets of the best again
  // Searches side by side, each from its own seed (strong_portfolio.h); 0:
  // one per hardware thread; 1: the single search, on the caller's thread.
  int Threads = 1;
  // None: the machine's steady clock. With more than one thread it is read
  // from all of them.
  StrongClock* Clock = nullptr;
  // Both called on the caller's thread only: Progress at least every quarter
  // second, Cancelled often enough that a search stops within about a
  // hundredth of a second.
  std::function<void(const StrongProgress&)> Progress;
  std::function<bool()> Cancelled;
  // Called first on each thread the search starts (the program keeps its
  // signals off them); never on the caller's thread.
  std::function<void()> WorkerStarted;
  // Told once when a strong layout run is done searching, before it tells
  // its patterns (the search itself never calls it).
  std::function<void()> Finished;
};

}  // namespace pw
