#include "engine/strong_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/guillotine_check.h"
#include "engine/strong_row_knapsack.h"

namespace pw {
namespace {

// One way a piece kind can lie in a strip: `along` the strip, `across` it.
struct Option {
  int kind;
  double along;
  double across;
  bool across_is_length;  // whether `across` is the kind's Length
};

struct RowPiece {
  Option option;
  double x;
};

class SheetFiller {
 public:
  SheetFiller(const std::vector<PieceKind>& kinds, const std::vector<int>& left,
              const SheetRules& rules, RowKnapsack& knapsack)
      : kinds_(kinds), left_(left), rules_(rules), knapsack_(knapsack) {
    along_ = rules.Transposed ? rules.Height : rules.Length;
    across_ = rules.Transposed ? rules.Length : rules.Height;
    eps_ = Tolerance(std::max(along_, across_));
    weighted_.assign(2 * kinds.size(), 0);
  }

  SheetPlan Run() {
    FillRegion(0, 0, along_, across_, true);
    return std::move(plan_);
  }

 private:
  bool Stopped() const { return rules_.Stop && rules_.Stop(); }
  int slots_left() const { return rules_.MaxPieces - static_cast<int>(plan_.pieces.size()); }

  // The ways kind k lies in a region `room_along` x `room_across`.
  void OptionsOf(int k, double room_along, double room_across, std::vector<Option>& out) const {
    const PieceKind& p = kinds_[k];
    const double a = rules_.Transposed ? p.Height : p.Length;
    const double b = rules_.Transposed ? p.Length : p.Height;
    if (a <= room_along + eps_ && b <= room_across + eps_)
      out.push_back(Option{k, a, b, rules_.Transposed});
    if (rules_.MayTurn && !p.KeepsDirection && a != b && b <= room_along + eps_ &&
        a <= room_across + eps_)
      out.push_back(Option{k, b, a, !rules_.Transposed});
  }

  // Stacks strips up a region from its bottom edge. In the sheet's strips
  // the room above a shorter piece is a region of its own, filled the same
  // way but without going deeper.
  void FillRegion(double x0, double y0, double length, double height, bool outer) {
    for (double y = y0; slots_left() > 0 && !Stopped();) {
      const double strip = AddStrip(x0, y, length, y0 + height - y, outer);
      if (strip < 0) break;
      y += strip + rules_.SawKerf;
    }
  }

  // Places the best strip at height y, fills the room above its shorter
  // pieces and at its end when `outer`, and returns its height (-1: none).
  double AddStrip(double x0, double y, double length, double room, bool outer) {
    std::vector<RowPiece> row;
    const double strip = ChooseStrip(length, room, row);
    if (row.empty()) return -1;
    for (RowPiece& p : row) {
      p.x += x0;
      Place(p.option, p.x, y);
    }
    if (!outer) return strip;
    // Neighbours of one height share the room above them; the strip's end
    // beyond its last piece is room of the strip's full height.
    const double end = row.back().x + row.back().option.along + rules_.SawKerf;
    if (x0 + length - end > eps_) FillRegion(end, y, x0 + length - end, strip, false);
    for (std::size_t i = 0, j = 0; i < row.size(); i = j) {
      while (j < row.size() && row[j].option.across >= row[i].option.across - eps_) ++j;
      const double bottom = y + row[i].option.across + rules_.SawKerf;
      const double above = y + strip - bottom;
      const double width = row[j - 1].x + row[j - 1].option.along - row[i].x;
      if (above > eps_) FillRegion(row[i].x, bottom, width, above, false);
    }
    return strip;
  }

  // Picks the best strip of `length` for the free height `room`, fills `row`
  // (x from the region's left edge) and returns the strip's height.
  double ChooseStrip(double length, double room, std::vector<RowPiece>& row) {
    std::vector<Option>& options = options_;
    options.clear();
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (left_[k] > 0) OptionsOf(static_cast<int>(k), length, room, options);
    std::sort(options.begin(), options.end(),
              [](const Option& a, const Option& b) { return a.across < b.across; });
    if (rules_.Quick) return FirstFitStrip(length, options, row);

    RowKnapsack& knapsack = knapsack_;
    bundles_.clear();
    knapsack.Reset(length, rules_.SawKerf);
    // Copies of an option go in as bundles of 1, 2, 4, ... copies (and the
    // rest): every count up to the copies remains possible, in few items.
    std::vector<Bundle>& bundles = bundles_;
    // No row is worth more than its length at the best value per length, nor
    // more than every piece that fits: once a strip of that value, as high as
    // the next option, scores no better than the best so far, no taller one will.
    double densest = 0, all = 0;
    for (const Option& o : options) {
      densest = std::max(densest, kinds_[o.kind].Value / (o.along + rules_.SawKerf));
      all += std::min({left_[o.kind], CopiesAlong(length, o.along), slots_left()}) *
             kinds_[o.kind].Value;
    }
    const double most = std::min(all, densest * (length + rules_.SawKerf));
    int best_stage = 0;
    double best_score = 0;
    for (std::size_t i = 0; i < options.size();) {
      if (best_stage > 0 && most / Weighted(options[i]) <= best_score) break;
      const double h = options[i].across;
      for (; i < options.size() && options[i].across <= h + eps_; ++i) {
        const Option& o = options[i];
        int copies = std::min({left_[o.kind], CopiesAlong(length, o.along), slots_left()});
        for (int size = 1; copies > 0; size *= 2) {
          const int n = std::min(size, copies);
          copies -= n;
          knapsack.Add(n * (o.along + rules_.SawKerf) - rules_.SawKerf, n * kinds_[o.kind].Value);
          bundles.push_back(Bundle{static_cast<int>(i), n});
        }
      }
      const int stage = knapsack.Stages();
      const Option& tallest = options[i - 1];
      const double score = knapsack.BestValue(stage) / Weighted(tallest);
      if (score > best_score) {
        best_score = score;
        best_stage = stage;
      }
    }
    if (best_stage == 0) return 0;

    // A kind that may lie both ways can be chosen more often than it is left.
    std::vector<int> taken(kinds_.size(), 0);
    std::vector<Option> chosen;
    for (int item : knapsack.BestItems(best_stage)) {
      const Option& o = options[bundles[item].option];
      for (int c = 0; c < bundles[item].copies; ++c) {
        if (taken[o.kind] >= left_[o.kind] || static_cast<int>(chosen.size()) >= slots_left())
          break;
        ++taken[o.kind];
        chosen.push_back(o);
      }
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Option& a, const Option& b) { return a.across > b.across; });
    double x = 0, height = 0;
    for (const Option& o : chosen) {
      row.push_back(RowPiece{o, x});
      x += o.along + rules_.SawKerf;
      height = std::max(height, o.across);
    }
    return height;
  }

  // The height of a strip as high as `o` to the power HeightWeight, worked
  // out once a sheet: a strip is only ever as high as one of a piece's sides.
  double Weighted(const Option& o) {
    double& w = weighted_[2 * o.kind + (o.across_is_length ? 0 : 1)];
    if (w == 0) w = std::pow(std::max(o.across, eps_), rules_.HeightWeight);
    return w;
  }

  // How many pieces `along` long fit in `length`, a kerf between neighbours.
  int CopiesAlong(double length, double along) const {
    const double step = along + rules_.SawKerf;
    return static_cast<int>(
        std::floor((length + rules_.SawKerf) / step + Tolerance(length / step)));
  }

  // The strip of the tallest option, then the others first fit, tallest first
  // (`options` come lowest first).
  double FirstFitStrip(double length, const std::vector<Option>& options,
                       std::vector<RowPiece>& row) {
    std::vector<int> taken(kinds_.size(), 0);
    double x = 0, height = 0;
    for (auto o = options.rbegin(); o != options.rend(); ++o) {
      int copies = std::min({left_[o->kind] - taken[o->kind], CopiesAlong(length - x, o->along),
                             slots_left() - static_cast<int>(row.size())});
      for (; copies > 0; --copies) {
        row.push_back(RowPiece{*o, x});
        x += o->along + rules_.SawKerf;
        ++taken[o->kind];
        height = std::max(height, o->across);
      }
    }
    return height;
  }

  void Place(const Option& o, double x, double y) {
    PlacedPiece p;
    p.PieceNo = kinds_[o.kind].PieceNo;
    if (rules_.Transposed) {
      p.Left = y;
      p.Bottom = x;
      p.Right = y + o.across;
      p.Top = x + o.along;
    } else {
      p.Left = x;
      p.Bottom = y;
      p.Right = x + o.along;
      p.Top = y + o.across;
    }
    plan_.pieces.push_back(p);
    plan_.kinds.push_back(o.kind);
    plan_.Value += kinds_[o.kind].Value;
    plan_.Area += o.along * o.across;
    --left_[o.kind];
  }

  const std::vector<PieceKind>& kinds_;
  std::vector<int> left_;
  const SheetRules& rules_;
  double along_ = 0, across_ = 0, eps_ = 0;
  SheetPlan plan_;
  RowKnapsack& knapsack_;
  std::vector<double> weighted_;  // by kind, length and height: 0 until worked out
  // Kept from strip to strip for their memory.
  struct Bundle {
    int option;
    int copies;
  };
  std::vector<Option> options_;
  std::vector<Bundle> bundles_;
};

}  // namespace

SheetPlan BuildSheet(const std::vector<PieceKind>& kinds, const std::vector<int>& left,
                     const SheetRules& rules) {
  // One knapsack for every strip of every sheet, to keep its memory.
  thread_local RowKnapsack knapsack{0, 0};
  return SheetFiller(kinds, left, rules, knapsack).Run();
}

bool CutInProgramStages(const SheetPlan& plan) {
  PlacementRecord record;
  for (std::size_t n = 0; n < plan.pieces.size(); ++n) {
    const PlacedPiece& p = plan.pieces[n];
    const int slot = static_cast<int>(n) + 1;
    record.SetPieceNo(slot, static_cast<std::int16_t>(p.PieceNo));
    record.SetLeftX(slot, p.Left);
    record.SetRightX(slot, p.Right);
    record.SetBottomY(slot, p.Bottom);
    record.SetTopY(slot, p.Top);
  }
  const int stages = GuillotineStages(record);
  return stages >= 0 && stages <= kProgramCutStages;
}

}  // namespace pw
