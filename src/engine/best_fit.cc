#include "engine/best_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/fixed_point.h"

namespace pw {
namespace {

constexpr double kNoFitYet = 100000;
constexpr double kCloseEnough = 0.5;
constexpr double kTinySize = 0.001;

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

// The odometer's result in exact arithmetic. What remains of the capacity
// is tracked as (Capacity + kerf) less (size + kerf) per item counted, which
// only falls as counters rise; so a counter stops where the remainder turns
// negative, and a subtree is skipped when even its smallest possible
// remainder (bounded by what the faster items can fill at most, and by the
// common step of their lengths) cannot beat the best so far. Remainders are
// compared as the doubles the odometer sees.
class ExactSearch {
 public:
  ExactSearch(const FixedBestFit& f, BestFitItems& items) : f_(f), it_(items) {
    max_fill_from_.fill(0);
    step_from_.fill(0);
    for (int i = kBestFitItems; i >= 1; --i) {
      max_fill_from_[i] = max_fill_from_[i + 1] + Fixed(f_.bound[i]) * f_.unit[i];
      step_from_[i] = f_.bound[i] > 0 ? Gcd(step_from_[i + 1], f_.unit[i]) : step_from_[i + 1];
    }
  }

  double Run() {
    Level(1, f_.capacity_plus_kerf);
    return best_;
  }

 private:
  bool Stopped() const { return done_ || steps_ > kBestFitVisitBudget; }

  void Record(Fixed remainder) {
    best_ = ToDouble(remainder);
    beats_best_below_ = SmallestRoundingTo(best_);
    it_.ItemCount = counter_;
    if (best_ < kCloseEnough) done_ = true;
  }

  // A remainder beats the best (as a double) exactly when it is below this.
  bool Beats(Fixed remainder) const { return remainder < beats_best_below_; }

  // The least remainder counters j..12 could leave from `rest` (>= 0); the
  // common step only matters when it is larger than what would beat the best.
  bool CannotImprove(int j, Fixed rest) const {
    if (!Beats(rest - max_fill_from_[j])) return true;
    const Fixed step = step_from_[j];
    return step >= beats_best_below_ && !Beats(rest % step);
  }

  // Counters 1..j-1 are fixed and leave `rest`; runs counter j and every
  // faster one in odometer order.
  void Level(int j, Fixed rest) {
    if (Stopped()) return;
    ++steps_;
    if (j == kBestFitItems) {
      InnermostRun(rest);
      return;
    }
    const Fixed unit = f_.unit[j];
    int lo = 0, hi = f_.bound[j];
    if (j == 1) {  // item 1 is counted at least once, bound or not
      lo = 1;
      hi = std::max(1, hi);
    }
    if (rest - Fixed(lo) * unit < 0) return;
    const int last = hi == lo ? lo : static_cast<int>(std::min<Fixed>(hi, rest / unit));
    const int first = FirstWhere(lo, last, [&](int c) {
      return Beats(rest - Fixed(c) * unit - max_fill_from_[j + 1]);
    });
    for (int c = first; c <= last; ++c) {
      const Fixed rest_c = rest - Fixed(c) * unit;
      counter_[j] = static_cast<std::int16_t>(c);
      if (!CannotImprove(j + 1, rest_c)) Level(j + 1, rest_c);
      if (Stopped()) break;
    }
    counter_[j] = 0;
  }

  // The fastest counter advances while the remainder is positive, whether or
  // not a close fit has been found; its remainders only fall.
  void InnermostRun(Fixed rest) {
    constexpr int j = kBestFitItems;
    const int m = f_.bound[j];
    const Fixed unit = f_.unit[j];
    int stop = 0;
    if (m > 0 && rest > 0) stop = static_cast<int>(std::min<Fixed>(m, (rest + unit - 1) / unit));
    const int candidate = rest - Fixed(stop) * unit >= 0 ? stop : stop - 1;
    if (candidate < 0) return;
    if (!Beats(rest - Fixed(candidate) * unit)) return;
    const double least = ToDouble(rest - Fixed(candidate) * unit);
    counter_[j] = static_cast<std::int16_t>(
        FirstWhere(0, candidate, [&](int c) { return ToDouble(rest - Fixed(c) * unit) <= least; }));
    Record(rest - Fixed(counter_[j]) * unit);
    counter_[j] = 0;
  }

  const FixedBestFit& f_;
  BestFitItems& it_;
  std::array<Fixed, kBestFitItems + 2> max_fill_from_{};
  std::array<Fixed, kBestFitItems + 2> step_from_{};
  std::array<std::int16_t, kBestFitItems + 1> counter_{};
  double best_ = kNoFitYet;
  Fixed beats_best_below_ = SmallestRoundingTo(kNoFitYet);
  bool done_ = false;
  long steps_ = 0;
};

// The plain odometer, for inputs the exact search cannot take (a negative
// kerf, values off the exact grid); bounded by the budget.
double Odometer(double cap, double kerf, BestFitItems& it) {
  std::array<std::int16_t, kBestFitItems + 1> c{};
  c[1] = 1;
  double best = kNoFitYet;
  bool done = false;
  for (long visits = 1; visits <= kBestFitVisitBudget; ++visits) {
    const double waste = CombinationWaste(cap, kerf, it, c);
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

}  // namespace

double CombinationWaste(double Capacity, double SawKerf, const BestFitItems& items,
                        const std::array<std::int16_t, kBestFitItems + 1>& counts) {
  Fixed cap, kerf;
  bool exact = ToFixed(Capacity, cap) && ToFixed(SawKerf, kerf);
  Fixed sum = 0;
  int k = 0;
  for (int i = 1; i <= kBestFitItems && exact; ++i) {
    if (counts[i] == 0) continue;
    Fixed size;
    exact = ToFixed(items.ItemSize[i], size);
    sum += size * counts[i];
    k += counts[i];
  }
  if (exact) return ToDouble(cap - sum - kerf * (k - 1));
  double dsum = 0;
  k = 0;
  for (int i = 1; i <= kBestFitItems; ++i) {
    if (counts[i] == 0) continue;
    dsum += items.ItemSize[i] * counts[i];
    k += counts[i];
  }
  return (Capacity - dsum) - SawKerf * (k - 1);
}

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
  FixedBestFit fixed;
  const double best = SawKerf >= 0 && ToFixedBestFit(Capacity, SawKerf, items, fixed)
                          ? ExactSearch(fixed, items).Run()
                          : Odometer(Capacity, SawKerf, items);
  items.Leftover = std::max(0.0, best - SawKerf);
}

}  // namespace pw
