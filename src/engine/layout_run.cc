/*
 * Lays out stock sheets one after another: TakeNextSheet picks a size and takes one sheet from the
 * job's stock, the search fills it, CountRepeats takes the further sheets that can be cut alike,
 * and the emitter passes the pattern on. CurSize_, CurLength_, CurHeight_ and TargetArea_ describe
 * the sheet in hand, and QtyBeforeSheet_ must hold the quantities from before its search. A sheet
 * taken but not used goes back to stock before the run ends.
 */
#include "engine/layout_run.h"

#include <algorithm>

namespace pw {
namespace {

constexpr double kEnlargement = 1.001;
constexpr int kUnlimitedRepeats = 9999;

double StoredPieceArea(const PlacementRecord& layout) {
  double area = 0;
  const int used = layout.UsedSlots();
  for (int n = 1; n <= used; ++n)
    area += (layout.TopY(n) - layout.BottomY(n)) * (layout.RightX(n) - layout.LeftX(n));
  return area;
}

}  // namespace

SearchSettings SearchSettingsFor(const JobData& job, const OperationParameters& params) {
  SearchSettings s;
  s.SawKerf = std::max(0.0, job.SawKerf());
  s.FixedOrientation = params.FixedOrientation();
  // LevelTolerance reads a table of three at 3 - SizeVariation + level - 1: a variation of 3
  // starts at entry 0, one of 4 would start at -1.
  s.SizeVariation = std::clamp<int>(params.SizeVariation(), 1, 3);
  s.Iterations = std::clamp<int>(params.Iterations(), 1, 5);
  return s;
}

LayoutRun::LayoutRun(const LayoutRunInput& input, const LayoutRunPorts& ports)
    : in_(input),
      interaction_(ports.interaction),
      emitter_(
          LayoutContext{input.job, input.messages, input.params, input.EdgeTrim, input.details},
          ports),
      search_(SearchSettingsFor(input.job, input.params), ports.random),
      stop_(ports.stop) {
  search_.WatchTrials(ports.watcher);
  search_.StopBetweenTrials(ports.stop);
}

void LayoutRun::RunLayout() {
  const JobData& job = in_.job;
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    Pieces_[i] = PieceEntry{job.PieceLength(i), job.PieceHeight(i), job.PieceQuantity(i),
                            static_cast<std::int16_t>(i), KeepsDirection(in_.details, i)};
    QtyBeforeSheet_[i] = job.PieceQuantity(i);
  }
  Pieces_[kPieceTableSize] = PieceEntry{};
  emitter_.Start();

  TakeNextSheet();
  if (!SheetUsable())
    interaction_.Notice(kNoSheetsNotice);
  else
    LayOutSheets();

  emitter_.Finish(Pieces_);
}

void LayoutRun::LayOutSheets() {
  for (;;) {
    const double trimmed = 2 * in_.EdgeTrim;
    search_.LayOutSheet(
        Pieces_,
        SheetInSearch{CurLength_, CurHeight_, TargetArea_, in_.job.SheetLength(CurSize_) - trimmed,
                      in_.job.SheetHeight(CurSize_) - trimmed, in_.EdgeTrim});
    // The search has already put the pieces back as they were before this sheet, so only the stock
    // needs restoring.
    if (search_.Stopped()) {
      in_.job.SetSheetQuantity(CurSize_,
                               static_cast<std::int16_t>(in_.job.SheetQuantity(CurSize_) + 1));
      stopped_ = true;
      return;
    }
    const PlacementRecord& layout = search_.BestLayout();
    if (layout.UsedSlots() == 0) {
      // Nothing of what is left could be placed after all: the sheet goes
      // back to stock and the run ends as if no sheet were large enough.
      in_.job.SetSheetQuantity(CurSize_,
                               static_cast<std::int16_t>(in_.job.SheetQuantity(CurSize_) + 1));
      interaction_.Notice(kInsufficientSheetsNotice);
      return;
    }
    FoundPattern found;
    found.CurSize = CurSize_;
    // The pieces lie on the whole sheet, whatever the trim took off it.
    found.CurLength = in_.job.SheetLength(CurSize_) * kEnlargement;
    found.CurHeight = in_.job.SheetHeight(CurSize_) * kEnlargement;
    found.ExtraSheets = CountRepeats();
    found.UsedArea = search_.BestUsedArea();
    found.CostedArea = StoredPieceArea(layout);
    found.Layout = &layout;
    emitter_.Emit(found);

    const int left = PiecesLeftIn(Pieces_);
    // Asked before the next sheet is taken, so a stop here has no stock to give back.
    if (left >= 1 && stop_ && stop_()) {
      stopped_ = true;
      return;
    }
    // With no pieces left no size counts as usable, so this call then takes nothing from stock.
    TakeNextSheet();
    const bool usable = SheetUsable();
    if (!usable && left >= 1) interaction_.Notice(kInsufficientSheetsNotice);
    if (left == 0 || !usable) return;
  }
}

void LayoutRun::TakeNextSheet() {
  JobData& job = in_.job;
  CurSize_ = 0;
  const double trimmed = 2 * in_.EdgeTrim;
  // The first usable size wins. Quantities only fall from sheet to sheet, so a size that no piece
  // fits stays unusable and the sizes come in rising order.
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    CurLength_ = job.SheetLength(k) - trimmed;
    CurHeight_ = job.SheetHeight(k) - trimmed;
    if (job.SheetQuantity(k) > 0 && SheetUsable()) {
      job.SetSheetQuantity(k, static_cast<std::int16_t>(job.SheetQuantity(k) - 1));
      CurSize_ = k;
      break;
    }
    // Zero length marks that no size was found: SheetUsable then fails, whatever height is left
    // over from the last size tried.
    CurLength_ = 0;
  }
  // The target is a share of the whole sheet, as the efficiency is.
  const double sheet_area =
      CurSize_ > 0 ? job.SheetLength(CurSize_) * job.SheetHeight(CurSize_) : 0;
  TargetArea_ = in_.params.EfficiencyTarget() * sheet_area / 100;
  // Enlarged only after the fit test: a piece of 2501 does not make a sheet of 2500 usable, though
  // the search then gets 2502.5.
  CurLength_ *= kEnlargement;
  CurHeight_ *= kEnlargement;
}

bool LayoutRun::SheetUsable() const {
  const bool fixed = in_.params.FixedOrientation();
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    const PieceEntry& p = Pieces_[i];
    if (!TakesPart(p)) continue;
    if (p.Length <= CurLength_ && p.Height <= CurHeight_) return true;
    if (MayTurn(p, fixed) && p.Length <= CurHeight_ && p.Height <= CurLength_) return true;
  }
  return false;
}

// The further sheets the pattern can be cut on, their stock and pieces taken.
int LayoutRun::CountRepeats() {
  int extra = kUnlimitedRepeats;
  std::array<int, kRunPieceSizes + 1> used{};
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    used[i] = QtyBeforeSheet_[i] - Pieces_[i].Qty;
    // Sizes not on the pattern set no limit, and the test also avoids dividing by zero. With 6 of
    // 20 used, 14 / 6 allows 2 repeats; a remaining stock of 1 cuts that to 1, leaving 8 pieces.
    if (used[i] > 0) extra = std::min(extra, Pieces_[i].Qty / used[i]);
  }
  extra = std::min<int>(extra, in_.job.SheetQuantity(CurSize_));
  if (extra >= 1) {
    in_.job.SetSheetQuantity(CurSize_,
                             static_cast<std::int16_t>(in_.job.SheetQuantity(CurSize_) - extra));
    for (int i = 1; i <= kRunPieceSizes; ++i)
      Pieces_[i].Qty = static_cast<std::int16_t>(Pieces_[i].Qty - extra * used[i]);
  }
  // The next sheet's use is measured from here, so this must follow the taking of the repeats.
  for (int i = 1; i <= kRunPieceSizes; ++i) QtyBeforeSheet_[i] = Pieces_[i].Qty;
  return extra;
}

}  // namespace pw
