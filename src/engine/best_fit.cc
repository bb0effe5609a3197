#include "engine/best_fit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "engine/fixed_point.h"
#include "engine/grid_best_fit.h"

namespace pw {
namespace {

constexpr double kNoFitYet = 100000;
constexpr double kCloseEnough = 0.5;
constexpr double kTinySize = 0.001;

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

// A best-fit call on an integer grid: every value is a whole number of
// units of 2^(shift - 64), held in T (64 bits when the call's values allow,
// else 128).
template <class T>
struct Grid {
  T capacity_plus_kerf = 0;
  std::array<T, kBestFitItems + 1> unit;  // every element set by Narrowed
  std::array<int, kBestFitItems + 1> bound;
  int shift = 0;
};

template <class T>
Grid<T> Narrowed(const FixedBestFit& f, int shift) {
  Grid<T> g;
  g.capacity_plus_kerf = static_cast<T>(f.capacity_plus_kerf >> shift);
  for (int i = 0; i <= kBestFitItems; ++i) g.unit[i] = static_cast<T>(f.unit[i] >> shift);
  g.bound = f.bound;
  g.shift = shift;
  return g;
}

inline std::int64_t StepOf(std::int64_t a, std::int64_t b) { return NarrowCommonStep(a, b); }
inline Fixed StepOf(Fixed a, Fixed b) { return CommonStep(a, b); }

// The odometer's result in exact arithmetic. What remains of the capacity
// is tracked as (Capacity + kerf) less (size + kerf) per item counted, which
// only falls as counters rise; so a counter stops where the remainder turns
// negative, and a subtree is skipped when even its smallest possible
// remainder (bounded by what the faster items can fill at most, and by the
// common step of their lengths) cannot beat the best so far. Remainders are
// compared as the doubles the odometer sees.
template <class T>
class ExactSearch {
 public:
  ExactSearch(const Grid<T>& g, BestFitItems& items)
      : g_(g), it_(items), scale_(std::ldexp(1.0, g.shift - kFixedFractionBits)) {
    // A common step narrower than what beats 0.5 never prunes; the search
    // stops working it out there (0: no step).
    static const Fixed kBeatsCloseEnough = SmallestRoundingTo(kCloseEnough);
    const T useful = static_cast<T>(kBeatsCloseEnough >> g_.shift);
    bool step_useful = true;
    constexpr int kEnd = kBestFitItems + 1;  // past the fastest item
    next_counted_[kEnd] = 0;
    max_fill_from_[kEnd] = step_from_[kEnd] = min_unit_from_[kEnd] = 0;
    for (int i = kBestFitItems; i >= 1; --i) {
      max_fill_from_[i] = max_fill_from_[i + 1] + T(g_.bound[i]) * g_.unit[i];
      step_from_[i] = step_from_[i + 1];
      if (g_.bound[i] > 0 && step_useful) {
        step_from_[i] = StepOf(step_from_[i + 1], g_.unit[i]);
        if (step_from_[i] < useful) step_from_[i] = 0;
        step_useful = step_from_[i] != 0;
      }
      if (g_.bound[i] > 0 && last_counted_ == 0) last_counted_ = i;
      next_counted_[i] = g_.bound[i] > 0 ? i : next_counted_[i + 1];
      per_unit_[i] = g_.unit[i] > 0 ? 1.0 / static_cast<double>(g_.unit[i]) : 0.0;
      min_unit_from_[i] = min_unit_from_[i + 1];
      if (g_.bound[i] > 0 && (min_unit_from_[i] == 0 || g_.unit[i] < min_unit_from_[i]))
        min_unit_from_[i] = g_.unit[i];
    }
  }

  // The odometer's outcome is decided by the first combination that leaves
  // less than 0.5, when there is one: everything before it is outdone by it,
  // and after it only the innermost run goes on. So the first pass looks for
  // that combination alone, skipping whatever cannot come under 0.5; only
  // when there is none does the second look for the smallest remainder.
  double Run() {
    static const Fixed kBeatsCloseEnough = SmallestRoundingTo(kCloseEnough);
    static const Fixed kBeatsNoFit = SmallestRoundingTo(kNoFitYet);
    SetBest(kCloseEnough, kBeatsCloseEnough);
    Level(1, g_.capacity_plus_kerf);
    if (done_) return best_;
    SetBest(kNoFitYet, kBeatsNoFit);
    counter_.fill(0);
    steps_ = 0;
    Level(1, g_.capacity_plus_kerf);
    return best_;
  }

 private:
  bool Stopped() const { return done_ || steps_ > kBestFitVisitBudget; }
  double ToDoubleValue(T v) const { return static_cast<double>(v) * scale_; }

  void SetBest(double best, Fixed boundary) {  // boundary in units of 2^-64
    best_ = best;
    const Fixed unit = Fixed(1) << g_.shift;
    Fixed narrowed = (boundary + unit - 1) >> g_.shift;
    // Every remainder of a 64-bit search lies below 2^61; a larger boundary
    // is the same as 2^62.
    if constexpr (sizeof(T) == 8) narrowed = std::min<Fixed>(narrowed, Fixed(1) << 62);
    beats_best_below_ = static_cast<T>(narrowed);
  }

  void Record(T remainder) {
    const double best = ToDoubleValue(remainder);
    SetBest(best, SmallestRoundingTo(best));
    it_.ItemCount = counter_;
    if (best_ < kCloseEnough) done_ = true;
  }

  // A remainder beats the best (as a double) exactly when it is below this.
  bool Beats(T remainder) const { return remainder < beats_best_below_; }

  // Whether counters j..12 must leave at least the best from `rest` (>= 0):
  // they fill at most max_fill_from_, nothing when even the shortest does not
  // fit, only in whole common steps; with one or two of them left the best
  // counts are worked out.
  bool CannotImprove(int j, T rest) const {
    if (!Beats(rest - max_fill_from_[j])) return true;
    if (rest < min_unit_from_[j]) return !Beats(rest);
    const int a = next_counted_[j];
    const int b = a == 0 ? 0 : next_counted_[a + 1];
    if (b == 0) return !Beats(a == 0 ? rest : LeastLeft(rest, a));
    if (next_counted_[b + 1] == 0) {
      for (int ca = 0; ca <= g_.bound[a]; ++ca) {
        const T r = rest - T(ca) * g_.unit[a];
        if (r < 0) break;
        if (Beats(LeastLeft(r, b))) return false;
      }
      return true;
    }
    const T step = step_from_[j];
    return step >= beats_best_below_ && !Beats(rest % step);
  }

  // What item i alone leaves of `rest` (>= 0) at its best count.
  T LeastLeft(T rest, int i) const { return rest - T(LargestFitting(rest, i, g_.bound[i])) * g_.unit[i]; }

  // Counters 1..j-1 are fixed and leave `rest`; runs counter j and every
  // faster one in odometer order.
  void Level(int j, T rest) {
    if (Stopped()) return;
    if (j == kBestFitItems || j > last_counted_) {  // faster counters all stay 0
      InnermostRun(rest);
      return;
    }
    const T unit = g_.unit[j];
    int lo = 0, hi = g_.bound[j];
    if (j == 1) {  // item 1 is counted at least once, bound or not
      lo = 1;
      hi = std::max(1, hi);
    }
    if (rest - T(lo) * unit < 0) return;
    const int last = hi == lo ? lo : LargestFitting(rest, j, hi);
    // Counts up to `first` leave too much even when the faster items fill
    // all they can.
    const T too_much = rest - max_fill_from_[j + 1] - beats_best_below_;
    const int first = too_much < 0 ? lo : std::max(lo, LargestFitting(too_much, j, last) + 1);
    for (int c = first; c <= last; ++c) {
      // A step is a combination of the odometer's own: (counters so far, c,
      // then zeros); c = 0 repeats the one before it.
      if (c > 0) ++steps_;
      const T rest_c = rest - T(c) * unit;
      counter_[j] = static_cast<std::int16_t>(c);
      if (!CannotImprove(j + 1, rest_c)) Level(j + 1, rest_c);
      if (Stopped()) break;
    }
    counter_[j] = 0;
  }

  // The fastest counter advances while the remainder is positive, whether or
  // not a close fit has been found; its remainders only fall.
  void InnermostRun(T rest) {
    constexpr int j = kBestFitItems;
    const int m = g_.bound[j];
    const T unit = g_.unit[j];
    int stop = 0;  // the first count that leaves nothing, or the bound
    if (m > 0 && rest > 0) {
      stop = LargestFitting(rest, j, m);
      if (stop < m && rest - T(stop) * unit > 0) ++stop;
    }
    const int candidate = rest - T(stop) * unit >= 0 ? stop : stop - 1;
    if (candidate < 0 || !Beats(rest - T(candidate) * unit)) return;
    const double least = ToDoubleValue(rest - T(candidate) * unit);
    counter_[j] = static_cast<std::int16_t>(FirstWhere(
        0, candidate, [&](int c) { return ToDoubleValue(rest - T(c) * unit) <= least; }));
    Record(rest - T(counter_[j]) * unit);
    counter_[j] = 0;
  }

  // The largest c <= hi with c x unit[j] <= rest (rest >= 0, unit > 0).
  int LargestFitting(T rest, int j, int hi) const {
    const T unit = g_.unit[j];
    const double estimate = static_cast<double>(rest) * per_unit_[j];
    int c = estimate >= hi ? hi : static_cast<int>(estimate);
    while (c > 0 && T(c) * unit > rest) --c;
    while (c < hi && T(c + 1) * unit <= rest) ++c;
    return c;
  }

  const Grid<T>& g_;
  BestFitItems& it_;
  const double scale_;
  int last_counted_ = 0;  // the fastest item with a bound
  std::array<int, kBestFitItems + 2> next_counted_;  // first item from j on with a bound; 0: none
  std::array<T, kBestFitItems + 2> max_fill_from_;
  std::array<T, kBestFitItems + 2> step_from_;
  std::array<double, kBestFitItems + 1> per_unit_;  // estimates of counts
  std::array<T, kBestFitItems + 2> min_unit_from_;  // 0 when nothing faster has a bound
  std::array<std::int16_t, kBestFitItems + 1> counter_{};
  double best_ = kNoFitYet;
  T beats_best_below_ = 0;
  bool done_ = false;
  long steps_ = 0;
};

// Runs the exact search in 64-bit integers when the call's values, shifted
// to drop the low zero bits they all share, stay well inside them.
double RunExactSearch(const FixedBestFit& f, BestFitItems& items) {
  Fixed all_bits = f.capacity_plus_kerf < 0 ? -f.capacity_plus_kerf : f.capacity_plus_kerf;
  Fixed largest = all_bits, fill = 0;
  for (int i = 1; i <= kBestFitItems; ++i) {
    if (f.unit[i] == 0) continue;
    const Fixed size = f.unit[i] < 0 ? -f.unit[i] : f.unit[i];
    all_bits |= size;
    fill += Fixed(f.bound[i]) * size;
    largest = std::max(largest, size);
  }
  largest = std::max(largest, fill);
  int shift = 0;
  if (all_bits != 0) {
    const auto low = static_cast<std::uint64_t>(all_bits);
    shift = low != 0 ? std::countr_zero(low) : kFixedFractionBits;
  }
  if ((largest >> shift) < (Fixed(1) << 61)) {
    const Grid<std::int64_t> g = Narrowed<std::int64_t>(f, shift);
    return ExactSearch<std::int64_t>(g, items).Run();
  }
  const Grid<Fixed> g = Narrowed<Fixed>(f, 0);
  return ExactSearch<Fixed>(g, items).Run();
}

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
    // Without a bound there is nothing to cap, unless the capacity is
    // negative and the cap makes the bound negative too.
    if (items.ItemMax[i] <= 0 && !(Capacity < 0)) continue;
    // The whole part of the quotient, brought into the range of a bound,
    // caps it just as the quotient itself would; a quotient that is not a
    // number becomes the top, which caps nothing. Chosen without a branch:
    // whether the bound is capped is a coin toss.
    const double quotient = size > kTinySize ? Capacity / size : 0.0;
    const int cap = static_cast<int>(std::max(-32768.0, std::min(32767.0, quotient)));
    items.ItemMax[i] = static_cast<std::int16_t>(std::min<int>(items.ItemMax[i], cap));
    if (items.ItemMax[i] > 0 && size < Capacity) any = true;
  }
  return any;
}

void BestFit(double Capacity, double SawKerf, BestFitItems& items) {
  items.AnyItemFits = CapBounds(Capacity, items);
  if (!items.AnyItemFits) return;
  double best;
  FixedBestFit fixed;
  if (!GridBestFit(Capacity, SawKerf, items, best))
    best = SawKerf >= 0 && ToFixedBestFit(Capacity, SawKerf, items, fixed)
               ? RunExactSearch(fixed, items)
               : Odometer(Capacity, SawKerf, items);
  items.Leftover = std::max(0.0, best - SawKerf);
}

}  // namespace pw
