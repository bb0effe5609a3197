#pragma once

#include <array>
#include <functional>

#include "engine/best_fit.h"
#include "engine/height_groups.h"
#include "engine/layout_ports.h"
#include "engine/layout_watcher.h"
#include "engine/piece_table.h"
#include "records/records.h"

namespace pw {

// The settings of a run that the search reads, already brought into the
// ranges the search can work with.
struct SearchSettings {
  double SawKerf = 0;
  bool FixedOrientation = false;
  int SizeVariation = 1;  // 1..3 tolerance levels
  int Iterations = 1;     // trials per level, at least 1
};

// The current sheet, as the run hands it to the search. Its strips and
// their ends are filled along the enlarged dimensions, but no piece may
// reach past the edge of the sheet as entered.
struct SheetInSearch {
  double CurLength = 0;  // the stock size x 1.001
  double CurHeight = 0;
  double TargetArea = 0;   // the search stops once a trial covers this much
  double SheetLength = 0;  // the stock size as entered
  double SheetHeight = 0;
  double Origin = 0;  // x and y of the layout's corner on the sheet (the edge trim)
};

// Searches the cutting pattern of one sheet after another: trials at up to
// three height tolerances, each made of strips stacked up the sheet with the
// ends of the strips (and of their sub-strips) filled again. Keeps what goes
// from sheet to sheet: the odd/even turning and the best trial's stack height.
class SheetSearch {
 public:
  SheetSearch(const SearchSettings& settings, RandomSource& random);

  // Lays out one sheet from Pieces; on return BestLayout and BestUsedArea
  // describe the best trial and Pieces is the piece table after it.
  void LayOutSheet(PieceTable& Pieces, const SheetInSearch& sheet);

  // Shown every trial from now on (nullptr: none).
  void WatchTrials(LayoutWatcher* watcher) { watcher_ = watcher; }
  // Asked before each trial after a sheet's first; true gives the sheet up
  // (Stopped then says so until the next sheet). None: never.
  void StopBetweenTrials(std::function<bool()> stop) { stop_ = std::move(stop); }
  bool Stopped() const { return stopped_; }

  const PlacementRecord& BestLayout() const { return BestLayout_; }
  double BestUsedArea() const { return BestUsedArea_; }

 private:
  void RunTrial();
  void KeepBestTrial();
  void FillStripEnd(double region_length);
  void FillSubStripEnd(double region_length, double region_height, double region_bottom);
  double PlaceStrip(int g, double y);
  void TurnHalfThePieces();
  // Groups and height selection for the free region from (left, bottom).
  void GroupAndSelect(double left, double bottom, double region_length, double region_height);
  // The same from the quantities left.
  void Regroup(double left, double bottom, double region_length, double region_height);
  // The strip of group g along the region from `left`.
  void FillStripFrom(double left, int g, double region_length);

  const SearchSettings settings_;
  RandomSource& random_;
  LayoutWatcher* watcher_ = nullptr;
  std::function<bool()> stop_;
  bool stopped_ = false;

  bool RotationParityOdd_ = true;
  double BestStackHeight_ = 0;

  PieceTable* Pieces_ = nullptr;
  SheetInSearch sheet_{};
  double EdgeX_ = 0;  // the sheet's edges, a rounding's width out
  double EdgeY_ = 0;
  PieceTable SheetStartPieces_{};
  PieceTable BestTrialPieces_{};
  PlacementRecord BestLayout_{};
  PlacementRecord TrialLayout_{};
  double BestUsedArea_ = 0;

  GroupTable Groups_{};
  std::array<bool, kGroups + 1> GroupInUse_{};
  BestFitItems fit_{};
  GroupRules rules_{};

  int PlacedCount_ = 0;
  double UsedArea_ = 0;
  double StackHeight_ = 0;
  double StripBase_ = 0;
  double CursorX_ = 0;
  double StripHeight_ = 0;
};

}  // namespace pw
