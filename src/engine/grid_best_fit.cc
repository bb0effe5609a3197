#include "engine/grid_best_fit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/fixed_point.h"

namespace pw {
namespace {

constexpr double kNoFitYet = 100000;
constexpr int kLowestGridBit = -kFixedFractionBits;  // what the exact waste can hold
constexpr int kGridValueBits = 59;  // each length below 2^59 grid units: sums stay far from overflow
constexpr std::int64_t kFillCeiling = std::int64_t{1} << 61;  // any fill above every remainder

// A remainder as the double the odometer sees is below 0.5 exactly when the
// exact value is below this (in units of 2^-64).
const Fixed kBeatsCloseEnough = SmallestRoundingTo(0.5);

// A positive double as odd x 2^low, or false when it is not a normal finite
// number below the exact waste's limit.
bool Split(double v, std::uint64_t& odd, int& low) {
  if (!(v < kFixedLimit)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>(bits >> 52);  // v > 0: no sign bit
  if (biased == 0) return false;
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int zeros = std::countr_zero(mantissa);
  odd = mantissa >> zeros;
  low = biased - 1075 + zeros;
  return true;
}

// The items that take part (item 1 always, then every bounded one) as whole
// numbers of grid units; what a combination leaves is capacity_plus_kerf
// less unit x count summed over them.
struct GridCall {
  int size = 0;
  std::array<int, kBestFitItems> item;
  std::array<int, kBestFitItems> bound;  // item 1: at least 1, as it is always counted
  std::array<std::int64_t, kBestFitItems> unit;
  std::int64_t capacity_plus_kerf = 0;
  std::int64_t below = 0;  // a remainder under this comes out below 0.5
  double scale = 0;        // one grid unit
};

bool BuildGrid(double capacity, double kerf, const BestFitItems& items, GridCall& g) {
  if (items.ItemMax[kBestFitItems] > 0 || !(kerf >= 0) || !(items.ItemSize[1] >= 0)) return false;
  std::array<double, kBestFitItems + 2> value;
  int count = 0;
  value[count++] = capacity;
  value[count++] = kerf;
  for (int i = 1; i < kBestFitItems; ++i) {
    if (i != 1 && items.ItemMax[i] <= 0) continue;
    g.item[g.size] = i;
    g.bound[g.size] = i == 1 ? std::max<int>(1, items.ItemMax[1]) : items.ItemMax[i];
    ++g.size;
    value[count++] = items.ItemSize[i];
  }
  std::array<std::uint64_t, kBestFitItems + 2> odd;
  std::array<int, kBestFitItems + 2> low;
  int lowest = 1 << 20;
  for (int v = 0; v < count; ++v) {
    if (value[v] == 0) {
      odd[v] = 0;
      low[v] = 0;
      continue;
    }
    if (!Split(value[v], odd[v], low[v])) return false;
    lowest = std::min(lowest, low[v]);
  }
  if (lowest < kLowestGridBit) return false;
  std::array<std::int64_t, kBestFitItems + 2> units;
  for (int v = 0; v < count; ++v) {
    if (odd[v] == 0) {
      units[v] = 0;
      continue;
    }
    const int shift = low[v] - lowest;
    if (shift + std::bit_width(odd[v]) > kGridValueBits) return false;
    units[v] = static_cast<std::int64_t>(odd[v] << shift);
  }
  g.capacity_plus_kerf = units[0] + units[1];
  for (int k = 0; k < g.size; ++k) g.unit[k] = units[k + 2] + units[1];
  const int grid_shift = lowest - kLowestGridBit;  // 2^-64 units per grid unit, as a power of 2
  g.below = static_cast<std::int64_t>((kBeatsCloseEnough + (Fixed(1) << grid_shift) - 1) >> grid_shift);
  g.scale = std::bit_cast<double>(static_cast<std::uint64_t>(lowest + 1023) << 52);
  return true;
}

// The integer at and above which a double of the grid comes out at b or
// more: every remainder below it beats b.
std::int64_t SmallestRoundingTo(double b) {
  if (b < 0x1p53) return static_cast<std::int64_t>(std::ceil(b));
  if (b >= 0x1p62) return std::int64_t{1} << 62;  // above every remainder
  const auto high = static_cast<std::int64_t>(b);
  const auto low = static_cast<std::int64_t>(
      std::bit_cast<double>(std::bit_cast<std::uint64_t>(b) - 1));
  const std::int64_t gap = high - low;  // the integers between round to one or the other
  if (gap == 1) return high;
  const bool even = (std::bit_cast<std::uint64_t>(b) & 1) == 0;  // ties go to the even one
  return low + gap / 2 + (even ? 0 : 1);
}

// Depth-first in the odometer's order, keeping what it keeps: the first
// combination with the smallest remainder as a double, or the first to come
// out below 0.5, after which the odometer stops. Subtrees that cannot beat
// the best so far are skipped. The walk runs twice: first as if the best so
// far were 0.5, which prunes hard and finds the answer when there is one
// below 0.5; only when there is none, from the odometer's own start.
class GridWalk {
 public:
  explicit GridWalk(const GridCall& g) : g_(g) {
    const int n = g_.size;
    max_fill_from_[n] = 0;
    min_unit_from_[n] = kFillCeiling;
    for (int k = n - 1; k >= 0; --k) {
      std::int64_t fill;
      if (__builtin_mul_overflow(std::int64_t{g_.bound[k]}, g_.unit[k], &fill)) fill = kFillCeiling;
      max_fill_from_[k] = std::min(fill, kFillCeiling - max_fill_from_[k + 1]) + max_fill_from_[k + 1];
      if (g_.bound[k] <= kFewCopies) {
        // Multiples past the bound do not matter: every count asked for is
        // capped at most at the bound.
        for (int m = 1; m <= kFewCopies; ++m) multiple_[k][m - 1] = m * g_.unit[k];
      } else {
        per_unit_[k] = 1.0 / static_cast<double>(g_.unit[k]);  // positive: a bound above 1
      }
      // Only the positions after item 1 are asked for, and all take length.
      min_unit_from_[k] = std::min(g_.unit[k], min_unit_from_[k + 1]);
    }
    // A common step narrower than what comes out below 0.5 never rules
    // anything out; item 1 is never among the later positions.
    step_from_.fill(0);
    std::int64_t step = 0;
    for (int k = n - 1; k >= 1; --k) {
      step = NarrowCommonStep(step, g_.unit[k]);
      if (step < g_.below) break;
      step_from_[k] = step;
    }
  }

  // The waste of the chosen combination, its counts in ItemCount.
  double Run(BestFitItems& items) {
    if (!Pass(g_.below)) {
      if (!Pass(SmallestRoundingTo(kNoFitYet / g_.scale))) return kNoFitYet;
    }
    items.ItemCount.fill(0);
    for (int k = 0; k < g_.size; ++k) items.ItemCount[g_.item[k]] = static_cast<std::int16_t>(best_count_[k]);
    return static_cast<double>(best_rest_) * g_.scale;
  }

 private:
  // Whether a combination was kept.
  bool Pass(std::int64_t beats_below) {
    beats_below_ = beats_below;
    kept_ = false;
    steps_ = 0;
    count_.fill(0);
    // Item 1 is counted at least once, so the walk starts below it.
    if (g_.capacity_plus_kerf - g_.unit[0] >= 0) Walk(0, g_.capacity_plus_kerf, 1);
    return kept_;
  }

  // Once a combination below 0.5 is kept the step count jumps past the
  // budget, so that one test stops the walk for either reason.
  bool Stopped() const { return steps_ > kBestFitVisitBudget; }

  void Keep(std::int64_t rest) {
    kept_ = true;
    best_rest_ = rest;
    best_count_ = count_;
    if (rest < g_.below)
      steps_ = kDone;
    else
      beats_below_ = SmallestRoundingTo(static_cast<double>(rest));
  }

  // Counters before position k are fixed and leave `rest` (>= 0); runs
  // counts lo.. of position k and everything after it in order.
  void Walk(int k, std::int64_t rest, int lo) {
    const std::int64_t unit = g_.unit[k];
    const int hi = g_.bound[k];
    const int last = hi == lo ? lo : LargestFitting(rest, k, hi);
    // Counts below `first` leave too much even when the later positions
    // fill all they can.
    int first = lo;
    const std::int64_t least = rest - std::int64_t{lo} * unit - max_fill_from_[k + 1];
    if (least >= beats_below_) {
      if (unit == 0) return;
      first = lo + LargestFitting(least - beats_below_, k, hi - lo) + 1;
    }
    if (first > last) return;
    if (k + 1 == g_.size) {
      LastPosition(k, rest, first, last);
      return;
    }
    for (int c = first; c <= last; ++c) {
      steps_ += c > 0;
      const std::int64_t left = rest - std::int64_t{c} * unit;
      count_[k] = c;
      if (left < beats_below_) Keep(left);  // later counters all at 0 come first
      if (Stopped()) return;
      if (CanImprove(k + 1, left)) Walk(k + 1, left, 0);
      if (Stopped()) return;
    }
    count_[k] = 0;
  }

  // The last position's run: remainders fall as its count rises from
  // `first` (which beats the best) to `last`.
  void LastPosition(int k, std::int64_t rest, int first, int last) {
    const std::int64_t unit = g_.unit[k];
    steps_ += last - std::max(first, 1) + 1;
    int c = last;
    if (rest - std::int64_t{last} * unit < g_.below) {  // the odometer stops at the first below 0.5
      if (rest - std::int64_t{first} * unit >= g_.below)
        c = LargestFitting(rest - g_.below, k, last) + 1;
      else
        c = first;
    } else {
      // The first count whose remainder, as a double, is the smallest.
      const double least = static_cast<double>(rest - std::int64_t{last} * unit);
      int a = first;
      while (a < c) {
        const int mid = a + (c - a) / 2;
        if (static_cast<double>(rest - std::int64_t{mid} * unit) <= least) c = mid; else a = mid + 1;
      }
    }
    count_[k] = c;
    Keep(rest - std::int64_t{c} * unit);
    count_[k] = 0;
  }

  // Whether positions k.. can take `rest` to a remainder that beats the best:
  // they fill at most max_fill_from_, nothing when the shortest does not fit
  // (and `rest` itself was seen already), and only in whole common steps.
  bool CanImprove(int k, std::int64_t rest) const {
    if (rest - max_fill_from_[k] >= beats_below_) return false;
    if (rest < min_unit_from_[k]) return false;
    const std::int64_t step = step_from_[k];
    return step == 0 || rest % step < beats_below_;
  }

  // The largest c <= hi with c x unit <= rest (rest >= 0, unit > 0, hi at
  // most the bound). Both ways go without branches, whose outcome would be a
  // coin toss: a few copies are counted against their multiples; otherwise
  // the estimate of rest / unit is off by at most one either way (remainders
  // stay below 2^61).
  int LargestFitting(std::int64_t rest, int k, int hi) const {
    std::int64_t c;
    if (g_.bound[k] <= kFewCopies) {
      const auto& m = multiple_[k];
      c = (rest >= m[0]) + (rest >= m[1]) + (rest >= m[2]) + (rest >= m[3]);
    } else {
      const std::int64_t unit = g_.unit[k];
      c = static_cast<std::int64_t>(static_cast<double>(rest) * per_unit_[k]);
      c -= c * unit > rest;
      c += (c + 1) * unit <= rest;
    }
    return static_cast<int>(std::min<std::int64_t>(c, hi));
  }

  const GridCall& g_;
  std::array<std::int64_t, kBestFitItems + 1> max_fill_from_;  // saturated at kFillCeiling
  std::array<std::int64_t, kBestFitItems + 1> min_unit_from_;  // kFillCeiling past the last
  std::array<std::int64_t, kBestFitItems + 1> step_from_;      // 0: no useful common step
  static constexpr int kFewCopies = 4;
  std::array<std::array<std::int64_t, kFewCopies>, kBestFitItems> multiple_;  // bound <= kFewCopies
  std::array<double, kBestFitItems> per_unit_;  // the other positions
  std::array<int, kBestFitItems> count_;
  std::array<int, kBestFitItems> best_count_;
  std::int64_t best_rest_ = 0;
  std::int64_t beats_below_ = 0;  // a remainder below this beats the best so far
  bool kept_ = false;
  long steps_ = 0;
  static constexpr long kDone = kBestFitVisitBudget + (1L << 40);
};

}  // namespace

bool GridBestFit(double Capacity, double SawKerf, BestFitItems& items, double& waste) {
  GridCall grid;
  if (!BuildGrid(Capacity, SawKerf, items, grid)) return false;
  waste = GridWalk(grid).Run(items);
  return true;
}

}  // namespace pw
