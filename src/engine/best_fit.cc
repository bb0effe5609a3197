#include "engine/best_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace pw {
namespace {

constexpr double kNoFitYet = 100000;
constexpr double kCloseEnough = 0.5;
constexpr double kTinySize = 0.001;
// After this many steps without a close fit the search also asks a table of
// the best remainders reachable from each partial fill, which prunes whole
// subtrees when the item lengths share a common step.
constexpr long kStepsBeforeRemainderTable = 4096;

std::int16_t ClampToInt16(double v) {
  if (v <= -32768.0) return -32768;
  if (v >= 32767.0) return 32767;
  return static_cast<std::int16_t>(v);
}

// Smallest c in [lo, hi] for which pred(c) holds, pred being false and then
// true as c grows; hi + 1 when it never holds.
template <class Pred>
int FirstWhere(int lo, int hi, Pred pred) {
  int a = lo, b = hi + 1;
  while (a < b) {
    const int mid = a + (b - a) / 2;
    if (pred(mid)) b = mid; else a = mid + 1;
  }
  return a;
}

class Search {
 public:
  Search(double capacity, double kerf, BestFitItems& items)
      : cap_(capacity), kerf_(kerf), it_(items) {
    max_fill_from_.fill(0);
    double count_sum = 0;
    for (int i = kBestFitItems; i >= 1; --i) {
      const int m = Bound(i);
      max_fill_from_[i] = max_fill_from_[i + 1] + m * (it_.ItemSize[i] + kerf_);
      count_sum += m;
    }
    const double scale = std::fabs(cap_) + std::fabs(it_.ItemSize[1]) + max_fill_from_[1] +
                         kerf_ * (count_sum + 2) + 1;
    margin_ = 1e-9 * scale;
    bucket_ = margin_ / 4;
  }

  double Run() {
    Level(1, 0.0, 0);
    return best_;
  }

 private:
  int Bound(int i) const { return std::max<int>(0, it_.ItemMax[i]); }
  double Waste(double sum, int k) const { return (cap_ - sum) - kerf_ * (k - 1); }
  double SumWith(double sum, int i, int c) const {
    return c == 0 ? sum : sum + it_.ItemSize[i] * c;
  }
  bool Stopped() const { return done_ || out_of_budget_; }
  bool Step() {
    if (++steps_ > kBestFitVisitBudget) out_of_budget_ = true;
    return !out_of_budget_;
  }

  void Record(double waste) {
    best_ = waste;
    it_.ItemCount = counter_;
    if (best_ < kCloseEnough) done_ = true;
  }

  // Counters 1..j-1 are fixed and sum to (sum, k); enumerates counter j and
  // everything faster in odometer order, skipping what cannot record a
  // better remainder.
  void Level(int j, double sum, int k) {
    if (Stopped() || !Step()) return;
    if (j == kBestFitItems) {
      InnermostRun(sum, k);
      return;
    }
    const int lo = j == 1 ? 1 : 0;
    const int hi = j == 1 ? std::max(1, Bound(1)) : Bound(j);
    auto prefix_waste = [&](int c) { return Waste(SumWith(sum, j, c), k + c); };
    // Beyond `last` every combination overfills (and the odometer's waste
    // only falls as counters rise).
    const int last = FirstWhere(lo, hi, [&](int c) { return prefix_waste(c) < 0; }) - 1;
    if (last < lo) return;
    // Below `first` even the fullest completion leaves at least the best.
    const int first = FirstWhere(lo, last, [&](int c) {
      return prefix_waste(c) - max_fill_from_[j + 1] - margin_ < best_;
    });
    for (int c = first; c <= last; ++c) {
      counter_[j] = static_cast<std::int16_t>(c);
      const double sum_j = SumWith(sum, j, c);
      if (!TableRulesOut(j + 1, Waste(sum_j, k + c))) Level(j + 1, sum_j, k + c);
      if (Stopped()) break;
    }
    counter_[j] = 0;
  }

  // The run of the fastest counter: it advances while the remainder is
  // positive, whether or not a close fit has been found.
  void InnermostRun(double sum, int k) {
    constexpr int j = kBestFitItems;
    const int m = Bound(j);
    auto waste = [&](int c) { return Waste(SumWith(sum, j, c), k + c); };
    int stop = FirstWhere(0, m, [&](int c) { return waste(c) <= 0; });
    if (stop > m) stop = m;
    int candidate = waste(stop) >= 0 ? stop : stop - 1;
    if (candidate < 0) return;
    const double least = waste(candidate);
    if (!(least < best_)) return;
    counter_[j] = static_cast<std::int16_t>(
        FirstWhere(0, candidate, [&](int c) { return waste(c) <= least; }));
    Record(least);
    counter_[j] = 0;
  }

  bool TableRulesOut(int j, double waste) {
    if (steps_ < kStepsBeforeRemainderTable) return false;
    return LeastRemainder(j, waste) - margin_ >= best_;
  }

  // Smallest remainder of at least -margin that counters j..12, started at
  // 0, can leave from `waste`; +inf when none, -inf when out of budget. Kept
  // per bucket of nearly equal remainders, which the margin covers.
  double LeastRemainder(int j, double waste) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (!Step()) return -kInf;
    const double unit = it_.ItemSize[j] + kerf_;
    const int m = Bound(j);
    if (j == kBestFitItems) {
      int c = m == 0 ? 0 : static_cast<int>(std::clamp(std::floor((waste + margin_) / unit), 0.0,
                                                        static_cast<double>(m)));
      while (c > 0 && waste - c * unit < -margin_) --c;
      const double rest = waste - c * unit;
      return rest >= -margin_ ? rest : kInf;
    }
    const auto key = static_cast<std::uint64_t>(std::llround(waste / bucket_)) * 16 +
                     static_cast<std::uint64_t>(j);
    if (const auto hit = table_.find(key); hit != table_.end()) return hit->second;
    double least = kInf;
    for (int c = 0; c <= m; ++c) {
      const double rest = waste - c * unit;
      if (rest < -margin_) break;
      least = std::min(least, LeastRemainder(j + 1, rest));
      if (least == -kInf) return least;
    }
    table_.emplace(key, least);
    return least;
  }

  const double cap_;
  const double kerf_;
  BestFitItems& it_;
  std::array<double, kBestFitItems + 2> max_fill_from_{};
  std::array<std::int16_t, kBestFitItems + 1> counter_{};
  double best_ = kNoFitYet;
  double margin_ = 0;
  double bucket_ = 0;
  bool done_ = false;
  bool out_of_budget_ = false;
  long steps_ = 0;
  std::unordered_map<std::uint64_t, double> table_;
};

// The plain odometer, for inputs on which the skipping above is not sound
// (a negative kerf, or values that are not finite); bounded by the budget.
double Odometer(double cap, double kerf, BestFitItems& it) {
  std::array<std::int16_t, kBestFitItems + 1> c{};
  c[1] = 1;
  double best = kNoFitYet;
  bool done = false;
  for (long visits = 1; visits <= kBestFitVisitBudget; ++visits) {
    double sum = 0;
    int k = 0;
    for (int i = 1; i <= kBestFitItems; ++i) {
      sum += it.ItemSize[i] * c[i];
      k += c[i];
    }
    const double waste = (cap - sum) - kerf * (k - 1);
    if (waste < best && waste >= 0) {
      best = waste;
      it.ItemCount = c;
      if (best < kCloseEnough) done = true;
    }
    if (waste > 0 && c[kBestFitItems] + 1 <= it.ItemMax[kBestFitItems]) {
      ++c[kBestFitItems];
      continue;
    }
    int j = kBestFitItems - 1;
    while (j >= 1 && (done || c[j] + 1 > it.ItemMax[j])) --j;
    if (j < 1) break;
    ++c[j];
    for (int f = j + 1; f <= kBestFitItems; ++f) c[f] = 0;
  }
  return best;
}

bool SkippingIsSound(double cap, double kerf, const BestFitItems& it) {
  if (!std::isfinite(cap) || !std::isfinite(kerf) || kerf < 0) return false;
  for (int i = 1; i <= kBestFitItems; ++i)
    if (!std::isfinite(it.ItemSize[i])) return false;
  return true;
}

}  // namespace

bool CapBounds(double Capacity, BestFitItems& items) {
  bool any = false;
  for (int i = 1; i <= kBestFitItems; ++i) {
    const double size = items.ItemSize[i];
    const double n = size > kTinySize ? std::trunc(Capacity / size) : 0.0;
    if (items.ItemMax[i] > n) items.ItemMax[i] = ClampToInt16(n);
    if (items.ItemMax[i] > 0 && size < Capacity) any = true;
  }
  return any;
}

void BestFit(double Capacity, double SawKerf, BestFitItems& items) {
  items.AnyItemFits = CapBounds(Capacity, items);
  if (!items.AnyItemFits) return;
  const double best = SkippingIsSound(Capacity, SawKerf, items)
                          ? Search(Capacity, SawKerf, items).Run()
                          : Odometer(Capacity, SawKerf, items);
  items.Leftover = std::max(0.0, best - SawKerf);
}

}  // namespace pw
