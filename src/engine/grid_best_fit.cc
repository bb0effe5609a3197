#include "engine/grid_best_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/best_fit_grid.h"

namespace pw {
namespace {

constexpr int kFewCopies = 4;
constexpr int kMostPositions = kBestFitItems;

// One item that takes part (item 1 always, then every bounded one), in
// whole grid units of T, with what the positions after it can do. Build
// sets every field a walk reads.
template <class T>
struct WalkPosition {
  T unit;     // length plus one kerf
  int bound;  // item 1: at least 1, as it is always counted
  int item;
  // With a few copies, count c x unit for c = 1..4, kNever past the bound;
  // otherwise counts are estimated from the reciprocal.
  std::array<T, kFewCopies> multiple;
  double per_unit;
  T fill_after;      // what the later positions fill at most, saturated at kFillCeiling
  T min_unit_after;  // their shortest unit; kFillCeiling when there is none
  T step_after;      // their common step; 0 when none is useful
  // The walk's place here: the count, and what this and the earlier
  // positions leave. Counts past the walk's place are 0.
  int count;
  T left;
};

// Depth-first in the odometer's order, keeping what it keeps: the first
// combination with the smallest remainder as a double, or the first to come
// out below 0.5, after which the odometer stops (but for a run of item 12,
// which goes on while something is left). Only remainders of at least the
// least waste count. The walk measures what a combination leaves from that
// least waste up: (Capacity + kerf - least waste) less unit x count summed
// over the positions; it only falls as counts rise, so counts stop where it
// would turn negative and subtrees that cannot beat the best so far are
// skipped. The walk runs twice: first as if the best so far were 0.5, which
// prunes hard and finds the answer when there is one below 0.5; only when
// there is none, from the odometer's own start.
template <class T>
class GridWalk {
 public:
  using Position = WalkPosition<T>;

  // False when a value does not come out whole on the grid of T; the wide
  // grid drops what is finer than its unit and never fails.
  bool Build(double capacity, double kerf, double least_waste, const BestFitItems& items) {
    // The largest value as LargestExponent finds it: every size with a bound
    // is finite and above 0.001, and item 1 is finite here.
    double largest = std::max({capacity, kerf, std::fabs(items.ItemSize[1])});
    pos_[0].item = 1;
    pos_[0].bound = std::max<int>(1, items.ItemMax[1]);
    size_ = 1;
    for (int i = 2; i <= kMostPositions; ++i) {
      if (items.ItemMax[i] <= 0) continue;
      pos_[size_].item = i;
      pos_[size_].bound = items.ItemMax[i];
      largest = std::max(largest, items.ItemSize[i]);
      ++size_;
    }
    const BestFitGrid<T> grid(ExponentOf(largest));
    bool exact = true;
    const T kerf_units = grid.Units(kerf, exact);
    scale_ = grid.scale;
    // Not a value that must come out whole: only where it falls between
    // remainders counts.
    floor_ = least_waste > 0 ? SmallestRoundingTo<T>(least_waste / scale_) : 0;
    capacity_plus_kerf_ = grid.Units(capacity, exact) + kerf_units - floor_;
    close_ = SmallestRoundingTo<T>(kCloseEnough / scale_);
    below_ = close_ - floor_;
    if constexpr (sizeof(T) > 8) {
      // Digits dropped may leave a unit that is not positive. Item 1 is
      // always counted once, and more copies never leave less; any copies of
      // a later item leave the same as none, which comes first. (On a grid
      // that holds every value, only item 1 can have such a unit, and its
      // bound is 1 already.)
      int kept = 0;
      for (int k = 0; k < size_; ++k) {
        Position& p = pos_[k];
        p.unit = grid.Units(items.ItemSize[p.item], exact) + kerf_units;
        if (p.unit <= 0 && k != 0) continue;
        if (p.unit <= 0) p.bound = 1;
        pos_[kept++] = p;
      }
      size_ = kept;
    }
    // The fastest counter runs on after a close fit, as far as it can.
    innermost_runs_on_ = pos_[size_ - 1].item == kBestFitItems;
    // From the last position back: its unit, its counts, and what the
    // positions after it can do.
    T fill = 0, shortest = kFillCeiling, step = 0;
    bool step_useful = true;  // a step narrower than what beats 0.5 never rules anything out
    for (int k = size_ - 1; k >= 0; --k) {
      Position& p = pos_[k];
      if constexpr (sizeof(T) == 8) p.unit = grid.Units(items.ItemSize[p.item], exact) + kerf_units;
      PrepareCounts(p);
      p.count = 0;
      p.fill_after = fill;
      p.min_unit_after = shortest;
      p.step_after = step_useful ? step : 0;
      T own;
      if (__builtin_mul_overflow(T{p.bound}, p.unit, &own)) own = kFillCeiling;
      fill += std::min(own, kFillCeiling - fill);
      shortest = std::min(shortest, p.unit);
      if (step_useful) {
        step = NarrowCommonStep(step, p.unit);
        step_useful = step >= close_;
      }
    }
    last_ = &pos_[size_ - 1];
    return exact;
  }

  // The waste of the chosen combination, its counts in ItemCount.
  double Run(BestFitItems& items) {
    // No remainder below 0.5 counts when the least waste is 0.5 or more.
    if (below_ <= 0 || !Pass(below_)) {
      // A pass that ran out of budget leaves its counts behind.
      for (int k = 0; k < size_; ++k) pos_[k].count = 0;
      if (!Pass(BeatsBelow(kNoFitYet / scale_))) return kNoFitYet;
    }
    items.ItemCount.fill(0);
    for (int k = 0; k < size_; ++k)
      items.ItemCount[pos_[k].item] =
          static_cast<std::int16_t>(best_in_place_ ? pos_[k].count : best_count_[k]);
    return Remainder(best_rest_) * scale_;
  }

 private:
  static void PrepareCounts(Position& p) {
    if (p.bound <= kFewCopies) {
      for (int c = 1; c <= kFewCopies; ++c) p.multiple[c - 1] = c <= p.bound ? c * p.unit : kNever;
    } else {
      p.per_unit =
          1.0 / static_cast<double>(p.unit);  // positive: only item 1 can be less, with bound 1
    }
  }

  // The largest c <= bound with c x unit <= rest (rest >= 0). Both ways go
  // without branches, whose outcome would be a coin toss: a few copies are
  // counted against their multiples; otherwise the estimate of rest / unit
  // is off by at most one either way where it is below the bound
  // (remainders stay far below the top of T).
  static int Fitting(T rest, const Position& p) {
    if (p.bound <= kFewCopies) {
      const auto& m = p.multiple;
      return (rest >= m[0]) + (rest >= m[1]) + (rest >= m[2]) + (rest >= m[3]);
    }
    auto c = static_cast<T>(static_cast<double>(rest) * p.per_unit);
    c -= c * p.unit > rest;
    c += (c + 1) * p.unit <= rest;
    return static_cast<int>(std::min<T>(c, p.bound));
  }

  // What a pass has found so far.
  struct Progress {
    T beats_below;  // a remainder below this beats the best so far
    long steps = 0;
    bool kept = false;
  };

  // Whether a combination was kept.
  bool Pass(T beats_below) {
    Progress run{beats_below};
    Position* const first = pos_.data();
    // Item 1 is counted at least once: with nothing else, it must fit.
    if (capacity_plus_kerf_ - first->unit < 0 || !Enter(run, first, capacity_plus_kerf_, 1))
      return run.kept;
    Position* p = first;
    int count = p->count;
    T left = p->left;
    for (;;) {
      // p holds a count that fits; the later positions are all 0, and that
      // combination comes first. p->count and p->left are brought up to
      // date only when a later position or a kept combination needs them.
      run.steps += count > 0;
      if (left < run.beats_below) {
        p->count = count;
        // Below 0.5 the outer counters stop, but item 12's run goes on from
        // this combination (where it is 0).
        if (left < below_ && innermost_runs_on_)
          LastPosition(run, last_, left, 0);
        else
          Keep(run, left);
      }
      if (Stopped(run)) return run.kept;
      if (left >= p->min_unit_after &&
          (p->step_after == 0 || left % p->step_after < run.beats_below)) {
        p->count = count;
        p->left = left;
        if (Enter(run, p + 1, left, 0)) {
          ++p;
          count = p->count;
          left = p->left;
          continue;
        }
        if (Stopped(run)) return run.kept;
      }
      // The next count, backing out of every position that has run out.
      // Both ends of the run in one test: which comes first is a coin toss.
      while (static_cast<int>(++count > p->bound) | static_cast<int>((left -= p->unit) < 0)) {
        p->count = 0;
        if (p-- == first) return run.kept;
        count = p->count;
        left = p->left;
      }
    }
  }

  // Starts position p on what the earlier ones leave, at its first count
  // from `lo` that can still beat the best when the later positions fill
  // all they can; false when there is none, or when p is the last
  // position, whose whole run is worked out here.
  bool Enter(Progress& run, Position* p, T rest, int lo) {
    int first = lo;
    const T least = rest - lo * p->unit - p->fill_after;
    if (least >= run.beats_below) first = lo + Fitting(least - run.beats_below, *p) + 1;
    // first x unit cannot overflow: without its last step it fits.
    const T left = rest - first * p->unit;
    if ((first > p->bound) | (left < 0)) return false;
    if (p == last_) {
      LastPosition(run, p, rest, first);
      return false;
    }
    p->count = first;
    p->left = left;
    return true;
  }

  // The last position's run: remainders fall as its count rises from
  // `first` (which beats the best) to the largest that fits.
  void LastPosition(Progress& run, Position* p, T rest, int first) {
    const int last = Fitting(rest, *p);
    run.steps += last - std::max(first, 1) + 1;
    int c = last;
    if (rest - last * p->unit < below_ &&
        !innermost_runs_on_) {  // the odometer stops at the first below 0.5
      if (rest - first * p->unit >= below_)
        c = std::min(Fitting(rest - below_, *p), last) + 1;
      else
        c = first;
    } else {
      // The first count whose remainder, as a double, is the smallest.
      const double least = Remainder(rest - last * p->unit);
      int a = first;
      while (a < c) {
        const int mid = a + (c - a) / 2;
        if (Remainder(rest - mid * p->unit) <= least)
          c = mid;
        else
          a = mid + 1;
      }
    }
    p->count = c;
    Keep(run, rest - c * p->unit);
    if (!Stopped(run)) p->count = 0;
  }

  // Once a combination below 0.5 is kept the step count jumps past the
  // budget, so that one test stops the walk for either reason.
  static bool Stopped(const Progress& run) { return run.steps > kBestFitVisitBudget; }

  void Keep(Progress& run, T rest) {
    run.kept = true;
    best_rest_ = rest;
    if (rest < below_) {
      // The walk stops where it is, so its place is the combination.
      run.steps = kDone;
      best_in_place_ = true;
    } else {
      for (int k = 0; k < size_; ++k) best_count_[k] = pos_[k].count;
      run.beats_below = BeatsBelow(Remainder(rest));
    }
  }

  // The odometer's remainder of what the walk measures as `left`, in grid
  // units as a double.
  double Remainder(T left) const { return static_cast<double>(left + floor_); }

  // What the walk measures below a remainder of `best` grid units.
  T BeatsBelow(double best) const { return SmallestRoundingTo<T>(best) - floor_; }

  static constexpr T kFillCeiling = T(1) << (kGridBits<T> - 2);  // any fill above every remainder
  static constexpr T kNever = ~(T(1) << kGridBits<T>);           // the largest T

  int size_ = 0;
  bool innermost_runs_on_ = false;  // the last position is item 12
  Position* last_ = nullptr;
  std::array<Position, kMostPositions> pos_;
  T capacity_plus_kerf_ = 0;  // less the least waste, as every measure of the walk
  T floor_ = 0;               // the least waste: the smallest remainder that counts
  T close_ = 0;               // a remainder under this comes out below 0.5
  T below_ = 0;               // the same on the walk's measure
  double scale_ = 0;          // one grid unit
  std::array<int, kMostPositions> best_count_;
  bool best_in_place_ = false;  // the counts of the best are the walk's own
  T best_rest_ = 0;
  static constexpr long kDone = kBestFitVisitBudget + (1L << 40);
};

}  // namespace

namespace {

// Apart, so that the common call does not carry the wide walk.
[[gnu::noinline]] double WideGridBestFit(double Capacity, double SawKerf, double LeastWaste,
                                         BestFitItems& items) {
  GridWalk<WideGridInt> wide;
  wide.Build(Capacity, SawKerf, LeastWaste, items);
  return wide.Run(items);
}

}  // namespace

double GridBestFit(double Capacity, double SawKerf, double LeastWaste, BestFitItems& items) {
  GridWalk<std::int64_t> narrow;
  if (narrow.Build(Capacity, SawKerf, LeastWaste, items)) return narrow.Run(items);
  return WideGridBestFit(Capacity, SawKerf, LeastWaste, items);
}

}  // namespace pw
