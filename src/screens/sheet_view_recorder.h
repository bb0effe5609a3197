#pragma once

#include <vector>

#include "engine/layout_watcher.h"
#include "screens/sheet_view_book.h"
#include "screens/sheet_view_drawing.h"
#include "records/records.h"

namespace pw {

// Keeps a run's patterns (and, with intermediate layouts shown, every
// trial of their searches) for the sheet view. With a pause after each
// sheet it puts the sheet on the screen just before the pause.
class SheetViewRecorder final : public LayoutWatcher {
 public:
  SheetViewRecorder(const JobData& job, const OperationParameters& params, bool fractional);

  void TrialMade(const PlacementRecord& trial, double used_area) override;
  void PatternMade(const SheetPattern& sheet) override;
  void RunEnded(const RunSummary& summary) override;

  // True once a run has ended: there is something to page through.
  bool RunHasEnded() const { return ended_; }
  const SheetViewBook& Book() const { return book_; }
  const SheetViewLook& Look() const { return look_; }

 private:
  const JobData& job_;
  const bool keep_trials_;
  const bool show_each_sheet_;
  const SheetViewLook look_;
  struct PendingTrial {
    PlacementRecord layout;
    double used_area;
  };
  std::vector<PendingTrial> trials_;  // of the sheet being searched
  SheetViewBook book_;
  bool ended_ = false;
};

}  // namespace pw
