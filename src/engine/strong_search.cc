#include "engine/strong_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

#include "engine/strong_sheet.h"

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;

// How fast the value of a piece follows the fill of the sheets it ended on.
constexpr double kValueSmoothing = 0.3;
// Every so many solutions the values start afresh from the pieces' areas.
constexpr int kRestartPeriod = 60;

bool Fits(const StrongPiece& p, double length, double height, bool may_turn) {
  const double eps = 1e-9 * std::max({1.0, length, height});
  if (p.Length <= length + eps && p.Height <= height + eps) return true;
  return may_turn && p.Height <= length + eps && p.Length <= height + eps;
}

// Better solutions compare lower.
struct Rank {
  int unplaced;
  int sheets;
  double stock_area;
  double fullness;  // sum of the squared fills: prefers full sheets and one nearly empty

  bool operator<(const Rank& o) const {
    if (unplaced != o.unplaced) return unplaced < o.unplaced;
    if (sheets != o.sheets) return sheets < o.sheets;
    if (stock_area != o.stock_area) return stock_area < o.stock_area;
    return fullness > o.fullness;
  }
};

Rank RankOf(const StrongProblem& problem, const StrongSolution& s) {
  Rank r{s.Unplaced, static_cast<int>(s.sheets.size()), 0, 0};
  for (const SheetLayout& sheet : s.sheets) {
    const StrongStock& st = problem.stock[sheet.StockIndex];
    const double area = st.Length * st.Height;
    r.stock_area += area;
    r.fullness += (sheet.UsedArea / area) * (sheet.UsedArea / area);
  }
  return r;
}

class Search {
 public:
  Search(const StrongProblem& problem, const StrongLimits& limits)
      : problem_(problem), limits_(limits), random_(limits.Seed) {
    for (const StrongPiece& p : problem.pieces) {
      kinds_.push_back(PieceKind{p.PieceNo, p.Length, p.Height, p.Length * p.Height});
      area_.push_back(p.Length * p.Height);
    }
    price_.assign(kinds_.size(), 1.0);
  }

  StrongSolution Run() {
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::max(0.0, limits_.Seconds)));
    const int bound = SheetLowerBound(problem_);
    StrongSolution best;
    Rank best_rank{};
    int built_count = 0;
    for (int restart = 0; restart < std::max(1, limits_.MaxRestarts); ++restart) {
      if (restart > 0 && restart % kRestartPeriod == 0) std::fill(price_.begin(), price_.end(), 1.0);
      const double weight = restart == 0 ? 1.0 : std::uniform_real_distribution<double>(0.0, 1.5)(random_);
      SetValues(restart == 0 ? 0.0 : 0.1);
      std::optional<StrongSolution> built = Construct(weight, restart == 0 ? Clock::time_point::max() : deadline);
      if (!built) break;
      ++built_count;
      const StrongSolution& s = *built;
      const Rank rank = RankOf(problem_, s);
      if (restart == 0 || rank < best_rank) {
        best = s;
        best_rank = rank;
      }
      if (best.Unplaced == 0 && static_cast<int>(best.sheets.size()) <= bound) break;
      if (Clock::now() >= deadline) break;
      Learn(s);
    }
    best.Built = built_count;
    return best;
  }

 private:
  void SetValues(double noise) {
    std::uniform_real_distribution<double> jitter(1 - noise, 1 + noise);
    for (std::size_t k = 0; k < kinds_.size(); ++k) kinds_[k].Value = area_[k] * price_[k] * jitter(random_);
  }

  // One solution, sheet by sheet; none when the deadline passes first.
  std::optional<StrongSolution> Construct(double height_weight, Clock::time_point deadline) {
    StrongSolution s;
    std::vector<int> left;
    for (const StrongPiece& p : problem_.pieces) left.push_back(p.Qty);
    std::vector<int> stock_left;
    for (const StrongStock& st : problem_.stock) stock_left.push_back(st.Qty);
    for (;;) {
      if (Clock::now() >= deadline) return std::nullopt;
      const int sheet = NextStock(left, stock_left);
      if (sheet < 0) break;
      const StrongStock& st = problem_.stock[sheet];
      SheetRules rules{st.Length, st.Height, problem_.SawKerf, problem_.MayTurn,
                       problem_.MaxPiecesPerSheet, height_weight, false};
      SheetPlan plan = BuildSheet(kinds_, left, rules);
      rules.Transposed = true;
      SheetPlan across = BuildSheet(kinds_, left, rules);
      if (across.Value > plan.Value) plan = std::move(across);
      if (plan.pieces.empty()) break;
      // The same pattern again while its pieces and the stock last.
      std::vector<int> used(kinds_.size(), 0);
      for (int k : plan.kinds) ++used[k];
      int sheets = stock_left[sheet];
      for (std::size_t k = 0; k < used.size(); ++k)
        if (used[k] > 0) sheets = std::min(sheets, left[k] / used[k]);
      for (std::size_t k = 0; k < used.size(); ++k) left[k] -= sheets * used[k];
      stock_left[sheet] -= sheets;
      for (int n = 0; n < sheets; ++n) s.sheets.push_back(SheetLayout{sheet, plan.pieces, plan.Area});
    }
    for (int n : left) s.Unplaced += n;
    return s;
  }

  // The first stock size with sheets left that some remaining piece fits.
  int NextStock(const std::vector<int>& left, const std::vector<int>& stock_left) const {
    for (std::size_t i = 0; i < problem_.stock.size(); ++i) {
      if (stock_left[i] <= 0) continue;
      const StrongStock& st = problem_.stock[i];
      for (std::size_t k = 0; k < left.size(); ++k)
        if (left[k] > 0 && Fits(problem_.pieces[k], st.Length, st.Height, problem_.MayTurn))
          return static_cast<int>(i);
    }
    return -1;
  }

  // Pieces on a sheet that is filled to f are worth 1/f of their area next
  // time: the waste of a sheet is charged to the pieces that caused it.
  void Learn(const StrongSolution& s) {
    std::vector<double> sum(kinds_.size(), 0);
    std::vector<int> count(kinds_.size(), 0);
    for (const SheetLayout& sheet : s.sheets) {
      const StrongStock& st = problem_.stock[sheet.StockIndex];
      const double fill = std::max(sheet.UsedArea / (st.Length * st.Height), 0.05);
      for (const PlacedPiece& p : sheet.pieces) {
        const int k = KindOf(p.PieceNo);
        sum[k] += 1 / fill;
        ++count[k];
      }
    }
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (count[k] > 0)
        price_[k] = (1 - kValueSmoothing) * price_[k] + kValueSmoothing * sum[k] / count[k];
  }

  int KindOf(int piece_no) const {
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (kinds_[k].PieceNo == piece_no) return static_cast<int>(k);
    return 0;
  }

  const StrongProblem& problem_;
  const StrongLimits limits_;
  std::mt19937 random_;
  std::vector<PieceKind> kinds_;
  std::vector<double> area_;
  std::vector<double> price_;
};

}  // namespace

int SheetLowerBound(const StrongProblem& problem) {
  if (problem.stock.empty()) return 0;
  const StrongStock& first = problem.stock.front();
  for (const StrongStock& st : problem.stock)
    if (st.Length != first.Length || st.Height != first.Height) return 0;
  double area = 0;
  int apart = 0;  // pieces of which no two share a sheet
  for (const StrongPiece& p : problem.pieces) {
    area += p.Length * p.Height * p.Qty;
    const bool wide = 2 * p.Length + problem.SawKerf > first.Length;
    const bool tall = 2 * p.Height + problem.SawKerf > first.Height;
    if (!problem.MayTurn && wide && tall) apart += p.Qty;
  }
  const int by_area = static_cast<int>(std::ceil(area / (first.Length * first.Height) - 1e-9));
  return std::max(by_area, apart);
}

StrongSolution SolveStrong(const StrongProblem& problem, const StrongLimits& limits) {
  return Search(problem, limits).Run();
}

bool BetterSolution(const StrongProblem& problem, const StrongSolution& a, const StrongSolution& b) {
  return RankOf(problem, a) < RankOf(problem, b);
}

}  // namespace pw
