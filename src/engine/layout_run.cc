#include "engine/layout_run.h"

#include <algorithm>

namespace pw {
namespace {

constexpr double kEnlargement = 1.001;
constexpr int kUnlimitedRepeats = 9999;

}  // namespace

SearchSettings SearchSettingsFor(const JobData& job, const OperationParameters& params) {
  SearchSettings s;
  s.SawKerf = std::max(0.0, job.SawKerf());
  s.FixedOrientation = params.FixedOrientation();
  s.SizeVariation = std::clamp<int>(params.SizeVariation(), 1, 3);
  s.Iterations = std::clamp<int>(params.Iterations(), 1, 5);
  return s;
}

LayoutRun::LayoutRun(const LayoutRunInput& input, const LayoutRunPorts& ports)
    : in_(input),
      io_(ports),
      ctx_{input.job, input.messages, input.params},
      search_(SearchSettingsFor(input.job, input.params), ports.random) {
  search_.WatchTrials(ports.watcher);
}

int LayoutRun::RemainingPieces() const {
  int left = 0;
  for (int i = 1; i <= kRunPieceSizes; ++i) left += std::max<int>(0, Pieces_[i].Qty);
  return left;
}

double LayoutRun::StoredPieceArea(const PlacementRecord& layout) const {
  double area = 0;
  const int used = layout.UsedSlots();
  for (int n = 1; n <= used; ++n)
    area += (layout.TopY(n) - layout.BottomY(n)) * (layout.RightX(n) - layout.LeftX(n));
  return area;
}

void LayoutRun::RunLayout() {
  const JobData& job = in_.job;
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    Pieces_[i] = PieceEntry{job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i),
                            static_cast<std::int16_t>(i)};
    QtyBeforeSheet_[i] = job.PieceQuantity(i);
  }
  Pieces_[kPieceTableSize] = PieceEntry{};
  summary_ = RunSummary{};
  summary_.PiecesLeft = RemainingPieces();
  io_.placements.Create();

  TakeNextSheet();
  if (!SheetUsable())
    io_.interaction.Notice(kNoSheetsNotice);
  else
    LayOutSheets();

  io_.placements.Close();
  summary_.PiecesLeft = RemainingPieces();
  summary_.Pieces = &Pieces_;
  if (in_.PrintToPrinter && in_.params.PrintSummary()) io_.output.SummaryPage(ctx_, summary_);
  if (io_.watcher != nullptr) io_.watcher->RunEnded(summary_);
}

void LayoutRun::LayOutSheets() {
  const double cost = in_.job.MaterialCost();
  for (;;) {
    summary_.PiecesLeft = RemainingPieces();
    search_.LayOutSheet(Pieces_, SheetInSearch{CurLength_, CurHeight_, TargetArea_});
    const PlacementRecord& layout = search_.BestLayout();
    if (layout.UsedSlots() == 0) {
      // Nothing of what is left could be placed after all: the sheet goes
      // back to stock and the run ends as if no sheet were large enough.
      in_.job.SetSheetQuantity(CurSize_,
                               static_cast<std::int16_t>(in_.job.SheetQuantity(CurSize_) + 1));
      io_.interaction.Notice(kInsufficientSheetsNotice);
      return;
    }
    ++summary_.SheetNo;
    pattern_ = SheetPattern{};
    pattern_.SheetNo = summary_.SheetNo;
    pattern_.CurSize = CurSize_;
    pattern_.SheetLength = in_.job.SheetLength(CurSize_);
    pattern_.SheetHeight = in_.job.SheetHeight(CurSize_);
    pattern_.CurLength = CurLength_;
    pattern_.CurHeight = CurHeight_;
    pattern_.BestUsedArea = search_.BestUsedArea();
    pattern_.BestLayout = &layout;
    if (in_.PrintToPrinter) io_.output.SheetHeading(ctx_, pattern_);

    summary_.SheetEfficiency = 100 * search_.BestUsedArea() / SheetArea_;
    pattern_.SheetEfficiency = summary_.SheetEfficiency;
    CountRepeats();
    const int sheets = pattern_.ExtraSheets + 1;
    summary_.CostBySheets += sheets * cost * SheetArea_;
    summary_.CostByPieces += sheets * cost * StoredPieceArea(layout);
    if (in_.PrintToPrinter) io_.output.PartList(ctx_, pattern_);
    summary_.EfficiencySum += sheets * summary_.SheetEfficiency;
    for (int n = 0; n < sheets; ++n) io_.placements.Append(layout);
    if (in_.PrintToPrinter) {
      io_.output.PageNotes(ctx_);
      io_.output.PageEnd(ctx_);
    }
    if (io_.watcher != nullptr) io_.watcher->PatternMade(pattern_);
    if (in_.params.PauseAfterSheet()) io_.interaction.WaitAfterSheet();

    summary_.PiecesLeft = RemainingPieces();
    TakeNextSheet();
    const bool usable = SheetUsable();
    if (!usable && summary_.PiecesLeft >= 1) io_.interaction.Notice(kInsufficientSheetsNotice);
    if (summary_.PiecesLeft == 0 || !usable) return;
  }
}

void LayoutRun::TakeNextSheet() {
  JobData& job = in_.job;
  CurSize_ = 0;
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    CurLength_ = job.SheetLength(k);
    CurHeight_ = job.SheetHeight(k);
    if (job.SheetQuantity(k) > 0 && SheetUsable()) {
      job.SetSheetQuantity(k, static_cast<std::int16_t>(job.SheetQuantity(k) - 1));
      CurSize_ = k;
      break;
    }
    CurLength_ = 0;
  }
  SheetArea_ = CurLength_ * CurHeight_;
  TargetArea_ = in_.params.EfficiencyTarget() * SheetArea_ / 100;
  CurLength_ *= kEnlargement;
  CurHeight_ *= kEnlargement;
}

bool LayoutRun::SheetUsable() const {
  const bool fixed = in_.params.FixedOrientation();
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    const PieceEntry& p = Pieces_[i];
    if (!TakesPart(p)) continue;
    if (p.Length <= CurLength_ && p.Height <= CurHeight_) return true;
    if (!fixed && p.Length <= CurHeight_ && p.Height <= CurLength_) return true;
  }
  return false;
}

void LayoutRun::CountRepeats() {
  int extra = kUnlimitedRepeats;
  std::array<int, kRunPieceSizes + 1> used{};
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    used[i] = QtyBeforeSheet_[i] - Pieces_[i].Qty;
    if (used[i] > 0) extra = std::min(extra, Pieces_[i].Qty / used[i]);
  }
  extra = std::min<int>(extra, in_.job.SheetQuantity(CurSize_));
  pattern_.ExtraSheets = extra;
  if (extra >= 1) {
    in_.job.SetSheetQuantity(CurSize_, static_cast<std::int16_t>(in_.job.SheetQuantity(CurSize_) - extra));
    if (in_.PrintToPrinter) io_.output.RepeatLine(ctx_, pattern_);
    for (int i = 1; i <= kRunPieceSizes; ++i)
      Pieces_[i].Qty = static_cast<std::int16_t>(Pieces_[i].Qty - extra * used[i]);
  }
  summary_.SheetNo += extra;
  for (int i = 1; i <= kRunPieceSizes; ++i) QtyBeforeSheet_[i] = Pieces_[i].Qty;
}

}  // namespace pw
