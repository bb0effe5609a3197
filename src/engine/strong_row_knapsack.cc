#include "engine/strong_row_knapsack.h"

#include <algorithm>
#include <cmath>

#include "engine/strong_problem.h"

namespace pw {
namespace {

// Lists longer than this are thinned to one state per length bucket.
constexpr std::size_t kMaxStates = 4000;

}  // namespace

RowKnapsack::RowKnapsack(double capacity, double kerf) : limit_(capacity + kerf), kerf_(kerf) {
  stages_.push_back({State{0, 0, -1, false}});
}

int RowKnapsack::Add(double length, double value) {
  const std::vector<State>& old = stages_.back();
  const double cost = length + kerf_;
  const double eps = Tolerance(limit_);
  std::vector<State> next;
  next.reserve(old.size() * 2);
  std::size_t a = 0, b = 0;
  // Merge "without the item" and "with the item", both sorted by length, and
  // keep only states whose value rises above every shorter one.
  auto push = [&](const State& s) {
    if (!next.empty() && s.value <= next.back().value + Tolerance(s.value)) return;
    if (!next.empty() && s.length <= next.back().length + eps) next.pop_back();
    next.push_back(s);
  };
  while (a < old.size() || b < old.size()) {
    const bool b_ok = b < old.size() && old[b].length + cost <= limit_ + eps;
    if (!b_ok) b = old.size();
    if (b >= old.size() && a >= old.size()) break;
    const bool take_b = b < old.size() && (a >= old.size() || old[b].length + cost < old[a].length);
    if (take_b) {
      push(State{old[b].length + cost, old[b].value + value, static_cast<int>(b), true});
      ++b;
    } else {
      push(State{old[a].length, old[a].value, static_cast<int>(a), false});
      ++a;
    }
  }
  if (next.size() > kMaxStates) Thin(next);
  stages_.push_back(std::move(next));
  return Stages();
}

void RowKnapsack::Thin(std::vector<State>& states) const {
  const double bucket = limit_ / static_cast<double>(kMaxStates / 2);
  std::vector<State> kept;
  for (const State& s : states) {
    if (!kept.empty() && std::floor(kept.back().length / bucket) == std::floor(s.length / bucket))
      kept.back() = s;  // higher value, a little longer
    else
      kept.push_back(s);
  }
  states.swap(kept);
}

double RowKnapsack::BestValue(int stage) const { return stages_[stage].back().value; }

std::vector<int> RowKnapsack::BestItems(int stage) const {
  std::vector<int> items;
  int index = static_cast<int>(stages_[stage].size()) - 1;
  for (int s = stage; s > 0; --s) {
    const State& st = stages_[s][index];
    if (st.took) items.push_back(s - 1);
    index = st.parent;
  }
  std::reverse(items.begin(), items.end());
  return items;
}

}  // namespace pw
