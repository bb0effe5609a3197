#include "engine/strong_row_knapsack.h"

#include <algorithm>
#include <cmath>

#include "engine/strong_problem.h"

namespace pw {
namespace {

// Lists longer than this are thinned to one state in each of so many equal
// buckets of the row's length: more states, rows nearer the best and slower
// strips.
constexpr std::size_t kMaxStates = 4000;
constexpr std::size_t kThinnedBuckets = kMaxStates / 2;

}  // namespace

void RowKnapsack::Reset(double capacity, double kerf) {
  // With capacity 100 and kerf 2, two pieces of 49 cost 51 each and just reach 102, matching 49 +
  // 2 + 49 = 100.
  limit_ = capacity + kerf;
  kerf_ = kerf;
  states_.assign(1, State{0, 0, 0, false});
  begin_.assign({0, 1});
}

int RowKnapsack::Add(double length, double value) {
  const std::size_t first = begin_[begin_.size() - 2], end = begin_.back();
  const double cost = length + kerf_;
  const double eps = Tolerance(limit_);
  const std::size_t needed = states_.size() + 2 * (end - first);
  // At least doubling keeps repeated additions from reallocating the whole vector every time.
  if (states_.capacity() < needed) states_.reserve(std::max(needed, 2 * states_.capacity()));
  // Merge "without the item" and "with the item", both sorted by length, and
  // keep only states whose value rises above every shorter one.
  auto push = [&](const State& s) {
    // The test against end keeps the first state of a new stage from being compared with, or
    // removing, one of the previous stage.
    if (states_.size() > end && s.value <= states_.back().value + Tolerance(s.value)) return;
    if (states_.size() > end && s.length <= states_.back().length + eps) states_.pop_back();
    states_.push_back(s);
  };
  std::size_t a = first, b = first;
  while (a < end || b < end) {
    // Lengths rise with b, so once one state has no room for the item, no later one has.
    if (b < end && states_[b].length + cost > limit_ + eps) b = end;
    if (b >= end && a >= end) break;
    if (b < end && (a >= end || states_[b].length + cost < states_[a].length)) {
      const State with{states_[b].length + cost, states_[b].value + value, b, true};
      push(with);
      ++b;
    } else {
      const State without{states_[a].length, states_[a].value, a, false};
      push(without);
      ++a;
    }
  }
  if (states_.size() - end > kMaxStates) Thin(end);
  begin_.push_back(states_.size());
  return Stages();
}

void RowKnapsack::Thin(std::size_t from) {
  const double bucket = limit_ / static_cast<double>(kThinnedBuckets);
  std::size_t kept = from;
  for (std::size_t i = from; i < states_.size(); ++i) {
    if (kept > from &&
        std::floor(states_[kept - 1].length / bucket) == std::floor(states_[i].length / bucket))
      states_[kept - 1] = states_[i];  // higher value, a little longer
    else
      states_[kept++] = states_[i];
  }
  states_.resize(kept);
}

std::vector<int> RowKnapsack::BestItems(int stage) const {
  std::vector<int> items;
  std::size_t index = begin_[stage + 1] - 1;
  for (int s = stage; s > 0; --s) {
    const State& st = states_[index];
    if (st.took) items.push_back(s - 1);
    index = st.parent;
  }
  std::reverse(items.begin(), items.end());
  return items;
}

}  // namespace pw
