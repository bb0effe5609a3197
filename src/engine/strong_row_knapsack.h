#pragma once

#include <vector>

namespace pw {

// A 0/1 knapsack over lengths along one row of pieces, kept as lists of
// non-dominated (length, value) states over real-valued lengths: the
// dynamic programme of Nemhauser & Ullmann ("Discrete dynamic programming
// and capital allocation", Management Science 15, 1969). While a
// list holds at most 4,000 states the best row is exact; a longer list is
// thinned to the most valuable state of each 1/2,000 of the row's length, so
// the row found may then fall a little short of the best (its length is
// still its true length, so it always fits). Items are added one copy at a
// time; after every addition the best value of the items so far is known,
// so one pass over items sorted by height gives the best row for every
// height at once.
class RowKnapsack {
 public:
  // `capacity`: the row's length; `kerf`: the cut between two neighbours.
  RowKnapsack(double capacity, double kerf) { Reset(capacity, kerf); }

  // Starts afresh for another row, keeping the memory.
  void Reset(double capacity, double kerf);
  // Adds one copy of an item; returns the index of the stage it created.
  int Add(double length, double value);
  // Best value after the first `stage` items (stage 0: nothing).
  double BestValue(int stage) const { return states_[begin_[stage + 1] - 1].value; }
  int Stages() const { return static_cast<int>(begin_.size()) - 2; }
  // The items (as 0-based addition indices) of the best state after `stage`.
  std::vector<int> BestItems(int stage) const;

 private:
  struct State {
    double length;  // pieces plus one kerf behind each
    double value;
    std::size_t parent;  // the state of the stage before it came from
    bool took;
  };
  void Thin(std::size_t from);

  double limit_ = 0;  // capacity plus one kerf (the last piece needs none)
  double kerf_ = 0;
  std::vector<State> states_;       // the stages one after another
  std::vector<std::size_t> begin_;  // stage s holds states begin_[s] .. begin_[s + 1] - 1
};

}  // namespace pw
