/*
 * Collects what a layout run reports into a book for viewing afterwards. Trials wait in a list
 * until their sheet's pattern arrives, takes them over and empties the list, so a pattern must be
 * reported after its own trials and before the next sheet's. The end of the run adds the summary
 * lines.
 */
#include "screens/sheet_view_recorder.h"

#include <algorithm>

#include "screens/sheet_view.h"
#include "screens/sheet_view_summary.h"
#include "toolkit/display/cells.h"

namespace pw {

// Only a reference to the job is kept, so the job must outlive the recorder.
SheetViewRecorder::SheetViewRecorder(const JobData& job, const OperationParameters& params,
                                     bool fractional)
    : job_(job),
      keep_trials_(params.ShowIntermediate()),
      show_each_sheet_(params.PauseAfterSheet()),
      look_(LookFor(params, fractional)) {}

void SheetViewRecorder::TrialMade(const PlacementRecord& trial, double used_area) {
  if (keep_trials_) trials_.push_back(PendingTrial{trial, used_area});
}

void SheetViewRecorder::PatternMade(const SheetPattern& sheet) {
  ViewedSheet viewed;
  viewed.SheetNo = sheet.SheetNo;
  viewed.ExtraSheets = sheet.ExtraSheets;
  viewed.SheetLength = sheet.SheetLength;
  viewed.SheetHeight = sheet.SheetHeight;
  viewed.SheetEfficiency = sheet.SheetEfficiency;
  if (sheet.BestLayout != nullptr) viewed.layout = *sheet.BestLayout;
  viewed.cuts = CutSequenceOf(sheet, job_.SawKerf());
  // The pattern itself counts besides its extra sheets: with ExtraSheets 2 its cuts are added for
  // 3 sheets.
  book_.job_cuts.Add(viewed.cuts, sheet.ExtraSheets + 1);
  book_.kerf = std::max(0.0, job_.SawKerf());
  const double area = sheet.SheetLength * sheet.SheetHeight;
  for (const PendingTrial& t : trials_) {
    // The search keeps the first of equal trials.
    if (viewed.kept_trial < 0 && t.layout == viewed.layout)
      viewed.kept_trial = static_cast<int>(viewed.trials.size());
    // Used area as a percentage: 1500 on a 100 by 50 sheet gives 30; a sheet without area gives 0
    // rather than a division by zero.
    viewed.trials.push_back(ViewedTrial{t.layout, area > 0 ? 100 * t.used_area / area : 0});
  }
  trials_.clear();
  book_.sheets.push_back(std::move(viewed));
  if (show_each_sheet_) {
    ScreenBytes page{};
    // The page is drawn from the book, so the sheet must be in it by now: the third sheet has
    // index 2.
    const SheetViewPage at{static_cast<int>(book_.sheets.size()) - 1, -1};
    DrawSheetViewPage(CellBuffer{page.data(), kScreenColumns, kScreenRows}, book_, at, job_, look_,
                      false);
    RestoreScreen(page);
  }
}

void SheetViewRecorder::RunEnded(const RunSummary& summary) {
  trials_.clear();
  book_.summary_lines = SummaryViewLines(summary, job_, look_.fractional);
  ended_ = true;
}

}  // namespace pw
