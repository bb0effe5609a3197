#pragma once

#include <array>
#include <cstdint>

namespace pw {

inline constexpr int kBestFitItems = 12;

// The twelve items of a best-fit call (index 0 unused). The caller fills
// ItemSize and ItemMax and clears ItemCount; BestFit caps ItemMax and sets
// the results.
struct BestFitItems {
  std::array<double, kBestFitItems + 1> ItemSize{};
  std::array<std::int16_t, kBestFitItems + 1> ItemMax{};
  std::array<std::int16_t, kBestFitItems + 1> ItemCount{};
  double Leftover = 0;  // kept as it was when nothing fits
  bool AnyItemFits = false;
};

// Chooses bounded item counts that leave the smallest non-negative remainder
// of Capacity, one kerf between neighbouring items. The result is the one the
// plain odometer (item 12 turning fastest, item 1 always counted at least
// once, outer counters stopped once a remainder below 0.5 is found) gives,
// each remainder worked out by CombinationWaste; this version skips
// whatever part of the odometer cannot change it. A negative kerf counts as
// none, as the layout run makes it.
//
// A combination that leaves less than LeastWaste is refused, as one that
// leaves less than nothing is: it would reach past the sheet's edge, which
// lies that far inside Capacity. The odometer still visits it, so the order
// and the stop below 0.5 are those of every other call.
//
// Each of its two passes (the search for a remainder below 0.5, then for the
// smallest one) stops after kBestFitVisitBudget steps, keeping the best
// combination found so far. A step stands for at least one combination of
// the odometer, so no job the entry screen can make comes near the budget
// (at most 4 x 5^7 combinations per strip); it bounds the time on jobs from
// files with thousands of tiny pieces.
inline constexpr long kBestFitVisitBudget = 500'000;

void BestFit(double Capacity, double SawKerf, BestFitItems& items, double LeastWaste = 0);

// The waste of one combination of counts (ItemMax already capped), as every
// best-fit call computes it: Capacity less the items and a kerf between
// neighbours, worked out exactly on the call's grid and rounded once, so
// that combinations that leave the same remainder compare equal. The grid
// holds 122 binary digits below the largest value that takes part; finer
// ones, which no job's lengths have, are dropped. A value that is not finite
// falls back to plain double arithmetic. Items counted 0 times add nothing.
double CombinationWaste(double Capacity, double SawKerf, const BestFitItems& items,
                        const std::array<std::int16_t, kBestFitItems + 1>& counts);

}  // namespace pw
