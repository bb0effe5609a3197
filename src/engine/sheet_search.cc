#include "engine/sheet_search.h"

#include <algorithm>

#include "engine/strip_selection.h"

namespace pw {
namespace {

// Height tolerance of each level, for SizeVariation 1, 2 and 3.
double LevelTolerance(int size_variation, int level) {
  static constexpr double kTolerances[3] = {0.98, 0.88, 0.78};
  // The last level is always 0.78: a SizeVariation of 1 starts at index 2, while 3 goes through
  // 0.98, 0.88 and 0.78.
  return kTolerances[3 - size_variation + level - 1];
}

constexpr double kEndWorthFilling = 0.03;  // share of the region's length
constexpr int kLastTurnedPiece = 40;
// How far past the sheet's edge, as a share of its side, a piece may reach:
// the rounding of the lengths and kerfs that add up to it, not a cut.
constexpr double kEdgeRounding = 1e-6;

// What of a region ending at `end` lies past the edge at `edge`.
double PastEdge(double end, double edge) { return std::max(0.0, end - edge); }

}  // namespace

SheetSearch::SheetSearch(const SearchSettings& settings, RandomSource& random)
    : settings_(settings), random_(random) {
  rules_.FixedOrientation = settings.FixedOrientation;
}

void SheetSearch::LayOutSheet(PieceTable& Pieces, const SheetInSearch& sheet) {
  Pieces_ = &Pieces;
  sheet_ = sheet;
  EdgeX_ = sheet.SheetLength * (1 + kEdgeRounding);
  EdgeY_ = sheet.SheetHeight * (1 + kEdgeRounding);
  BestLayout_.Clear();
  BestUsedArea_ = 0;
  SheetStartPieces_ = Pieces;
  // Should no trial count as better (nothing placed), the sheet leaves the
  // pieces as they were rather than a table from another sheet.
  BestTrialPieces_ = Pieces;
  stopped_ = false;

  int Level = 0;
  do {
    ++Level;
    rules_.Tolerance = LevelTolerance(settings_.SizeVariation, Level);
    int Trial = 0;
    do {
      if ((Level > 1 || Trial > 0) && stop_ && stop_()) {
        stopped_ = true;
        Pieces = SheetStartPieces_;
        return;
      }
      ++Trial;
      rules_.Trial = Trial;
      RunTrial();
      ReturnGroupQuantities(Groups_, Pieces);
      if (watcher_ != nullptr) watcher_->TrialMade(TrialLayout_, UsedArea_);
      KeepBestTrial();
      Pieces = SheetStartPieces_;
      if (!settings_.FixedOrientation) TurnHalfThePieces();
    } while (!(Trial >= settings_.Iterations || BestUsedArea_ >= sheet_.TargetArea));
  } while (!(Level >= settings_.SizeVariation || BestUsedArea_ >= sheet_.TargetArea));
  Pieces = BestTrialPieces_;
}

void SheetSearch::TurnHalfThePieces() {
  for (int i = RotationParityOdd_ ? 1 : 2; i <= kLastTurnedPiece; i += 2)
    if (!(*Pieces_)[i].KeepsDirection) Turn((*Pieces_)[i]);
  RotationParityOdd_ = !RotationParityOdd_;
}

// Only a first member that stays inside the sheet starts a group, so that
// every strip does, up to the top; all else is measured in the region as
// it is (a strip fill leaves out a member that would reach past the edge).
void SheetSearch::GroupAndSelect(double left, double bottom, double region_length,
                                 double region_height) {
  BuildGroups(Groups_, *Pieces_, region_length, std::min(region_length, EdgeX_ - left),
              std::min(region_height, EdgeY_ - bottom), rules_, random_);
  SelectGroups(Groups_, region_height, settings_.SawKerf, fit_, GroupInUse_);
}

void SheetSearch::Regroup(double left, double bottom, double region_length, double region_height) {
  ReturnGroupQuantities(Groups_, *Pieces_);
  GroupAndSelect(left, bottom, region_length, region_height);
}

void SheetSearch::FillStripFrom(double left, int g, double region_length) {
  FillStrip(Groups_, g, region_length, settings_.SawKerf, fit_,
            PastEdge(left + region_length, EdgeX_));
}

void SheetSearch::RunTrial() {
  PlacedCount_ = 0;
  UsedArea_ = 0;
  GroupAndSelect(0, 0, sheet_.CurLength, sheet_.CurHeight);
  StackHeight_ = 0;
  StripBase_ = 0;
  CursorX_ = 0;
  TrialLayout_.Clear();

  int k = 0;
  do {
    ++k;
    if (!GroupInUse_[k]) continue;
    FillStripFrom(0, k, sheet_.CurLength);
    const double leftover = fit_.Leftover;
    const int placed_before = PlacedCount_;
    StripHeight_ = PlaceStrip(k, StripBase_);
    // A strip that places nothing (slots used up, or every member exactly
    // as long as the sheet) would leave the state as it is: end the scan.
    if (PlacedCount_ == placed_before) break;
    DeductStrip(Groups_, k, fit_);
    if (leftover > kEndWorthFilling * sheet_.CurLength) FillStripEnd(leftover);
    CursorX_ = 0;
    StackHeight_ = StackHeight_ + StripHeight_ + settings_.SawKerf;
    StripBase_ = StackHeight_;
    Regroup(0, StackHeight_, sheet_.CurLength, sheet_.CurHeight - StackHeight_);
    k = fit_.AnyItemFits ? 0 : kGroups;
  } while (!(k == kGroups || !fit_.AnyItemFits));
}

void SheetSearch::FillStripEnd(double region_length) {
  const double W = region_length, H = StripHeight_, B = StripBase_, X0 = CursorX_;
  double y = B;
  Regroup(X0, B, W, H);
  for (int k = 1; k <= kGroups; ++k) {
    if (!GroupInUse_[k]) continue;
    FillStripFrom(X0, k, W);
    const double L2 = fit_.Leftover;
    const int placed_before = PlacedCount_;
    const double h = PlaceStrip(k, y);
    if (PlacedCount_ == placed_before) break;
    DeductStrip(Groups_, k, fit_);
    if (L2 > kEndWorthFilling * W) FillSubStripEnd(L2, h, y);
    y = y + h + settings_.SawKerf;
    Regroup(X0, y, W, B + H - y);
    CursorX_ = X0;
    if (!fit_.AnyItemFits) break;
    k = 0;
  }
}

void SheetSearch::FillSubStripEnd(double region_length, double region_height,
                                  double region_bottom) {
  const double W = region_length, H = region_height, B = region_bottom, X0 = CursorX_;
  double y = B;
  Regroup(X0, B, W, H);
  for (int k = 1; k <= kGroups; ++k) {
    if (!GroupInUse_[k]) continue;
    FillStripFrom(X0, k, W);
    const int placed_before = PlacedCount_;
    const double h = PlaceStrip(k, y);
    if (PlacedCount_ == placed_before) break;
    DeductStrip(Groups_, k, fit_);
    y = y + h + settings_.SawKerf;
    CursorX_ = X0;
    Regroup(X0, y, W, B + H - y);
    if (!fit_.AnyItemFits) break;
    k = 0;
  }
  CursorX_ = X0;
}

double SheetSearch::PlaceStrip(int g, double y) {
  double height = 0;
  for (int i = 1; i <= kMembers; ++i) {
    const PieceEntry& member = Groups_[g].Member[i];
    int placed = 0;
    // A sheet holds 200 pieces: the strip keeps only the copies that got a
    // slot, and only those are taken from the quantities.
    for (; placed < fit_.ItemCount[i] && PlacedCount_ < PlacementRecord::kSlots; ++placed) {
      const double right = CursorX_ + member.Length;
      const double top = y + member.Height;
      if (member.Height > height) height = member.Height;
      ++PlacedCount_;
      UsedArea_ = UsedArea_ + (right - CursorX_) * (top - y);
      TrialLayout_.SetRightX(PlacedCount_, sheet_.Origin + right);
      TrialLayout_.SetTopY(PlacedCount_, sheet_.Origin + top);
      TrialLayout_.SetLeftX(PlacedCount_, sheet_.Origin + CursorX_);
      TrialLayout_.SetBottomY(PlacedCount_, sheet_.Origin + y);
      TrialLayout_.SetPieceNo(PlacedCount_, member.PieceNo);
      CursorX_ = right + settings_.SawKerf;
    }
    fit_.ItemCount[i] = static_cast<std::int16_t>(placed);
  }
  return height;
}

void SheetSearch::KeepBestTrial() {
  const bool better =
      UsedArea_ > BestUsedArea_ || (UsedArea_ == BestUsedArea_ && StackHeight_ < BestStackHeight_);
  if (!better) return;
  BestStackHeight_ = StackHeight_;
  BestUsedArea_ = UsedArea_;
  BestLayout_ = TrialLayout_;
  TrialLayout_.Clear();
  BestTrialPieces_ = *Pieces_;
}

}  // namespace pw
