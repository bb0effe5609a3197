#include "engine/grid_best_fit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/fixed_point.h"

namespace pw {
namespace {

constexpr double kNoFitYet = 100000;
constexpr int kGridTopBit = 58;  // every value below 2^59 grid units: sums stay far from overflow
constexpr std::int64_t kFillCeiling = std::int64_t{1} << 61;  // any fill above every remainder
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr int kFewCopies = 4;
constexpr int kMostPositions = kBestFitItems - 1;  // items 1 to 11: item 12 has no bound here

double PowerOfTwo(int e) { return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

// The integer at and above which a whole number held as a double comes out
// at b or more: every remainder below it beats b.
std::int64_t SmallestRoundingTo(double b) {
  if (b < 0x1p53) return static_cast<std::int64_t>(b);
  if (b >= 0x1p62) return std::int64_t{1} << 62;  // above every remainder
  const auto high = static_cast<std::int64_t>(b);
  const auto low = static_cast<std::int64_t>(
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(b) - 1));
  const std::int64_t gap = high - low;  // the integers between round to one or the other
  if (gap == 1) return high;
  const bool even = (std::bit_cast<std::uint64_t>(b) & 1) == 0;  // ties go to the even one
  return low + gap / 2 + (even ? 0 : 1);
}

// One item that takes part (item 1 always, then every bounded one), in
// whole grid units, with what the positions after it can do. Build sets
// every field a walk reads.
struct Position {
  std::int64_t unit;  // length plus one kerf
  int bound;          // item 1: at least 1, as it is always counted
  int item;
  // With a few copies, count c x unit for c = 1..4, kNever past the bound;
  // otherwise counts are estimated from the reciprocal.
  std::array<std::int64_t, kFewCopies> multiple;
  double per_unit;
  std::int64_t fill_after;      // what the later positions fill at most, saturated at kFillCeiling
  std::int64_t min_unit_after;  // their shortest unit; kFillCeiling when there is none
  std::int64_t step_after;      // their common step; 0 when none is useful
  // The walk's place here: the count, and what this and the earlier
  // positions leave. Counts past the walk's place are 0.
  int count;
  std::int64_t left;
};

// Depth-first in the odometer's order, keeping what it keeps: the first
// combination with the smallest remainder as a double, or the first to come
// out below 0.5, after which the odometer stops. What a combination leaves
// is (Capacity + kerf) less unit x count summed over the positions; it only
// falls as counts rise, so counts stop where it would turn negative and
// subtrees that cannot beat the best so far are skipped. The walk runs
// twice: first as if the best so far were 0.5, which prunes hard and finds
// the answer when there is one below 0.5; only when there is none, from the
// odometer's own start.
class GridWalk {
 public:
  // False when the call is not of the kind this walk takes.
  bool Build(double capacity, double kerf, const BestFitItems& items) {
    if (items.ItemMax[kBestFitItems] > 0 || !(kerf >= 0) || !(items.ItemSize[1] >= 0)) return false;
    double largest = std::max(capacity, kerf);
    for (int i = 1; i <= kMostPositions; ++i) {
      if (i != 1 && items.ItemMax[i] <= 0) continue;
      pos_[size_].item = i;
      pos_[size_].bound = i == 1 ? std::max<int>(1, items.ItemMax[1]) : items.ItemMax[i];
      largest = std::max(largest, items.ItemSize[i]);
      ++size_;
    }
    // One grid unit is 2^(E - 58) for the largest value's binary exponent E:
    // it holds every value of the call exactly or tells at once that it
    // cannot. It may be no finer than the exact waste's 2^-64, and no value
    // may reach that waste's limit; NaN fails here too.
    if (!(largest < kFixedLimit && largest >= 0x1p-6)) return false;
    const int top = static_cast<int>(std::bit_cast<std::uint64_t>(largest) >> 52) - 1023;
    const double to_grid = PowerOfTwo(kGridTopBit - top);
    bool exact = true;
    auto on_grid = [&](double v) {  // v >= 0 and below 2^59 once on the grid
      const double scaled = v * to_grid;
      const auto units = static_cast<std::int64_t>(scaled);
      exact &= static_cast<double>(units) == scaled;
      return units;
    };
    const std::int64_t kerf_units = on_grid(kerf);
    capacity_plus_kerf_ = on_grid(capacity) + kerf_units;
    scale_ = PowerOfTwo(top - kGridTopBit);
    below_ = SmallestRoundingTo(0.5 / scale_);
    // From the last position back: its unit, its counts, and what the
    // positions after it can do.
    std::int64_t fill = 0, shortest = kFillCeiling, step = 0;
    bool step_useful = true;  // a step narrower than what beats 0.5 never rules anything out
    for (int k = size_ - 1; k >= 0; --k) {
      Position& p = pos_[k];
      p.unit = on_grid(items.ItemSize[p.item]) + kerf_units;
      PrepareCounts(p);
      p.count = 0;
      p.fill_after = fill;
      p.min_unit_after = shortest;
      p.step_after = step_useful ? step : 0;
      std::int64_t own;
      if (__builtin_mul_overflow(std::int64_t{p.bound}, p.unit, &own)) own = kFillCeiling;
      fill += std::min(own, kFillCeiling - fill);
      shortest = std::min(shortest, p.unit);
      if (step_useful) {
        step = NarrowCommonStep(step, p.unit);
        step_useful = step >= below_;
      }
    }
    last_ = &pos_[size_ - 1];
    return exact;
  }

  // The waste of the chosen combination, its counts in ItemCount.
  double Run(BestFitItems& items) {
    if (!Pass(below_)) {
      // A pass that ran out of budget leaves its counts behind.
      for (int k = 0; k < size_; ++k) pos_[k].count = 0;
      if (!Pass(SmallestRoundingTo(kNoFitYet / scale_))) return kNoFitYet;
    }
    items.ItemCount.fill(0);
    for (int k = 0; k < size_; ++k)
      items.ItemCount[pos_[k].item] = static_cast<std::int16_t>(best_in_place_ ? pos_[k].count : best_count_[k]);
    return static_cast<double>(best_rest_) * scale_;
  }

 private:
  static void PrepareCounts(Position& p) {
    if (p.bound <= kFewCopies) {
      for (int c = 1; c <= kFewCopies; ++c) p.multiple[c - 1] = c <= p.bound ? c * p.unit : kNever;
    } else {
      p.per_unit = 1.0 / static_cast<double>(p.unit);  // positive: only item 1 can be 0, with bound 1
    }
  }

  // The largest c <= bound with c x unit <= rest (rest >= 0). Both ways go
  // without branches, whose outcome would be a coin toss: a few copies are
  // counted against their multiples; otherwise the estimate of rest / unit
  // is off by at most one either way (remainders stay below 2^61).
  static int Fitting(std::int64_t rest, const Position& p) {
    if (p.bound <= kFewCopies) {
      const auto& m = p.multiple;
      return (rest >= m[0]) + (rest >= m[1]) + (rest >= m[2]) + (rest >= m[3]);
    }
    auto c = static_cast<std::int64_t>(static_cast<double>(rest) * p.per_unit);
    c -= c * p.unit > rest;
    c += (c + 1) * p.unit <= rest;
    return static_cast<int>(std::min<std::int64_t>(c, p.bound));
  }

  // What a pass has found so far.
  struct Progress {
    std::int64_t beats_below;  // a remainder below this beats the best so far
    long steps = 0;
    bool kept = false;
  };

  // Whether a combination was kept.
  bool Pass(std::int64_t beats_below) {
    Progress run{beats_below};
    Position* const first = pos_.data();
    // Item 1 is counted at least once: with nothing else, it must fit.
    if (capacity_plus_kerf_ - first->unit < 0 || !Enter(run, first, capacity_plus_kerf_, 1)) return run.kept;
    Position* p = first;
    int count = p->count;
    std::int64_t left = p->left;
    for (;;) {
      // p holds a count that fits; the later positions are all 0, and that
      // combination comes first. p->count and p->left are brought up to
      // date only when a later position or a kept combination needs them.
      run.steps += count > 0;
      if (left < run.beats_below) {
        p->count = count;
        Keep(run, left);
      }
      if (Stopped(run)) return run.kept;
      if (left >= p->min_unit_after && (p->step_after == 0 || left % p->step_after < run.beats_below)) {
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
  bool Enter(Progress& run, Position* p, std::int64_t rest, int lo) {
    int first = lo;
    const std::int64_t least = rest - lo * p->unit - p->fill_after;
    if (least >= run.beats_below) first = lo + Fitting(least - run.beats_below, *p) + 1;
    // first x unit cannot overflow: without its last step it fits.
    const std::int64_t left = rest - first * p->unit;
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
  void LastPosition(Progress& run, Position* p, std::int64_t rest, int first) {
    const int last = Fitting(rest, *p);
    run.steps += last - std::max(first, 1) + 1;
    int c = last;
    if (rest - last * p->unit < below_) {  // the odometer stops at the first below 0.5
      if (rest - first * p->unit >= below_)
        c = std::min(Fitting(rest - below_, *p), last) + 1;
      else
        c = first;
    } else {
      // The first count whose remainder, as a double, is the smallest.
      const double least = static_cast<double>(rest - last * p->unit);
      int a = first;
      while (a < c) {
        const int mid = a + (c - a) / 2;
        if (static_cast<double>(rest - mid * p->unit) <= least) c = mid; else a = mid + 1;
      }
    }
    p->count = c;
    Keep(run, rest - c * p->unit);
    if (!Stopped(run)) p->count = 0;
  }

  // Once a combination below 0.5 is kept the step count jumps past the
  // budget, so that one test stops the walk for either reason.
  static bool Stopped(const Progress& run) { return run.steps > kBestFitVisitBudget; }

  void Keep(Progress& run, std::int64_t rest) {
    run.kept = true;
    best_rest_ = rest;
    if (rest < below_) {
      // The walk stops where it is, so its place is the combination.
      run.steps = kDone;
      best_in_place_ = true;
    } else {
      for (int k = 0; k < size_; ++k) best_count_[k] = pos_[k].count;
      run.beats_below = SmallestRoundingTo(static_cast<double>(rest));
    }
  }

  int size_ = 0;
  const Position* last_ = nullptr;
  std::array<Position, kMostPositions> pos_;
  std::int64_t capacity_plus_kerf_ = 0;
  std::int64_t below_ = 0;  // a remainder under this comes out below 0.5
  double scale_ = 0;        // one grid unit
  std::array<int, kMostPositions> best_count_;
  bool best_in_place_ = false;  // the counts of the best are the walk's own
  std::int64_t best_rest_ = 0;
  static constexpr long kDone = kBestFitVisitBudget + (1L << 40);
};

}  // namespace

bool GridBestFit(double Capacity, double SawKerf, BestFitItems& items, double& waste) {
  GridWalk walk;
  if (!walk.Build(Capacity, SawKerf, items)) return false;
  waste = walk.Run(items);
  return true;
}

}  // namespace pw
