#include "engine/best_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/best_fit_grid.h"
#include "engine/literal_best_fit.h"

namespace pw {
namespace {

struct FitCase {
  const char* name;
  double capacity;
  double kerf;
  std::vector<double> sizes;
  std::vector<int> bounds;
  std::vector<int> expected_counts;
  double expected_leftover;
  bool expected_fits;
  double least_waste = 0;
};

BestFitItems Items(const std::vector<double>& sizes, const std::vector<int>& bounds) {
  BestFitItems items;
  for (std::size_t i = 0; i < sizes.size(); ++i) items.ItemSize[i + 1] = sizes[i];
  for (std::size_t i = 0; i < bounds.size(); ++i)
    items.ItemMax[i + 1] = static_cast<std::int16_t>(bounds[i]);
  return items;
}

class BestFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(BestFitCases, ChoosesTheDocumentedCounts) {
  const FitCase& c = GetParam();
  for (auto* fit : {&BestFit, &LiteralBestFit}) {
    BestFitItems items = Items(c.sizes, c.bounds);
    items.Leftover = -1;  // must survive when nothing fits
    fit(c.capacity, c.kerf, items, c.least_waste);
    EXPECT_EQ(items.AnyItemFits, c.expected_fits);
    for (int i = 1; i <= kBestFitItems; ++i) {
      const int want = i <= static_cast<int>(c.expected_counts.size()) ? c.expected_counts[i - 1] : 0;
      EXPECT_EQ(items.ItemCount[i], want) << "item " << i;
    }
    EXPECT_NEAR(items.Leftover, c.expected_leftover, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestFitCases,
    ::testing::Values(
        FitCase{"ThreeHeights", 48.048, 0.125, {20, 15, 10}, {1, 1, 1}, {1, 1, 1}, 2.673, true},
        FitCase{"CapLowersBound", 96.096, 0.125, {30}, {5}, {3}, 5.721, true},
        // (1,0,1) leaves 0.4 and stops the outer counters: (1,1,0) would leave 0.1.
        FitCase{"CloseFitStopsSearch", 10.0, 0, {5, 4.9, 4.6}, {1, 1, 1}, {1, 0, 1}, 0.4, true},
        // The innermost counter goes on after a close fit: 3 x 3 = 9 follows 2 x 3.
        FitCase{"InnermostIgnoresDone", 10.0, 0,
                {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.6}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15},
                {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, 0.0, true},
        // 0.375 is left after two of item 12 and stops every other counter,
        // but item 12 goes on to three, which leaves 0.125.
        FitCase{"InnermostRunsOnPastACloseFit", 10.0, 0,
                {9.125, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
                {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 0.125, true},
        // Item 1 alone leaves 0.375; item 12's run still starts from it.
        FitCase{"InnermostRunsOnFromAnOuterCloseFit", 10.0, 0,
                {9.625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.125}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
                {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 0.0, true},
        FitCase{"ExactlyCapacityDoesNotFit", 20.0, 0.125, {20}, {3}, {}, -1, false},
        FitCase{"TinySizeCappedToZero", 20.0, 0.125, {0.0005}, {10}, {}, -1, false},
        // Item 1 has no bound but is counted once: its kerf is charged.
        FitCase{"ItemOneAlwaysCounted", 30.0, 1.0, {0, 10, 0}, {0, 2, 0}, {1, 2}, 7.0, true},
        FitCase{"FilledToWithinAKerf", 10.0, 0.5, {4.5, 4.5}, {1, 1}, {1, 1}, 0.0, true},
        FitCase{"NothingNonNegative", 10.0, 2.0, {12, 9}, {0, 1}, {}, 100000 - 2.0, true},
        // A 96 sheet enlarged to 96.096, whose edge lies 0.095904 inside
        // (a millionth of 96 past it allowed): two of 48.03 would reach
        // 96.06 and stop the search; they are refused, and the search goes
        // on to the best that stays on the sheet.
        FitCase{"ReachingPastTheEdgeIsRefused", 96.096, 0, {48.03, 10}, {2, 1}, {1, 1}, 38.066, true, 0.095904},
        // Two of 47.9375 and a kerf fill the 96 exactly: they stay.
        FitCase{"FillingTheSheetExactlyStays", 96.096, 0.125, {47.9375}, {2}, {2}, 0, true, 0.095904},
        FitCase{"NothingLeavesTheLeastWaste", 10.0, 0, {9.8}, {1}, {}, 100000, true, 0.5}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Random inputs of the kinds that trip an enumeration: zero and tiny sizes,
// sizes equal to the capacity, duplicates, zero kerf, zero bounds, item 1
// unbounded, and capacities no combination comes within 0.5 of.
BestFitItems RandomItems(std::mt19937& rng, double& capacity, double& kerf, int max_bound,
                         int used_items) {
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  capacity = pick(4) == 0 ? uni(1, 20) : uni(20, 100);
  const double kerfs[] = {0, 0, 0.125, 0.0625, 0.25, uni(0, 1)};
  kerf = kerfs[pick(6)];
  const bool lattice = pick(4) == 0;  // sizes on a grid: nothing close unless it divides
  BestFitItems items;
  for (int i = 1; i <= used_items; ++i) {
    double s;
    switch (pick(10)) {
      case 0: s = 0; break;
      case 1: s = 0.0005; break;
      case 2: s = capacity; break;
      case 3: s = i > 1 ? items.ItemSize[pick(i - 1) + 1] : uni(1, 30); break;
      default: s = lattice ? 2.0 * (1 + pick(12)) - kerf : uni(0.5, capacity / 1.5);
    }
    items.ItemSize[i] = s;
    items.ItemMax[i] = static_cast<std::int16_t>(pick(5) == 0 ? 0 : pick(max_bound + 1));
  }
  if (lattice) capacity = 2.0 * (2 + pick(40)) + 1.1 - kerf;
  return items;
}

void ExpectSameResult(double capacity, double kerf, const BestFitItems& input, double least_waste = 0) {
  BestFitItems fast = input, literal = input;
  fast.Leftover = literal.Leftover = -7;
  BestFit(capacity, kerf, fast, least_waste);
  LiteralBestFit(capacity, kerf, literal, least_waste);
  ASSERT_EQ(fast.AnyItemFits, literal.AnyItemFits);
  ASSERT_EQ(fast.ItemMax, literal.ItemMax);
  ASSERT_EQ(fast.ItemCount, literal.ItemCount) << "capacity " << capacity << " kerf " << kerf << " least " << least_waste << [&] { std::string t; for (int i = 1; i <= 12; ++i) t += " " + std::to_string(input.ItemSize[i]) + "x" + std::to_string(input.ItemMax[i]); return t; }();
  ASSERT_EQ(fast.Leftover, literal.Leftover);
}

TEST(BestFitMatchesOdometer, StripFillsOfEightMembers) {
  std::mt19937 rng(12345);
  for (int n = 0; n < 20000; ++n) {
    double capacity, kerf;
    const BestFitItems items = RandomItems(rng, capacity, kerf, n % 3 == 0 ? 12 : 4, 8);
    ExpectSameResult(capacity, kerf, items);
  }
}

TEST(BestFitMatchesOdometer, AllTwelveItemsIncludingTheInnermost) {
  std::mt19937 rng(777);
  for (int n = 0; n < 10000; ++n) {
    double capacity, kerf;
    const BestFitItems items = RandomItems(rng, capacity, kerf, n % 4 == 0 ? 6 : 2, 12);
    ExpectSameResult(capacity, kerf, items);
  }
}

TEST(BestFitMatchesOdometer, HeightSelectionsOfTenGroups) {
  std::mt19937 rng(99);
  for (int n = 0; n < 10000; ++n) {
    double capacity, kerf;
    BestFitItems items = RandomItems(rng, capacity, kerf, 1, 10);
    for (int g = 1; g <= 10; ++g) items.ItemMax[g] = items.ItemMax[g] > 0 ? 1 : 0;
    ExpectSameResult(capacity, kerf, items);
  }
}

// A least waste of none, a little, more than 0.5, more than any
// combination leaves, or exactly what a combination leaves.
double RandomLeastWaste(std::mt19937& rng, double capacity, double kerf, const BestFitItems& items) {
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0: return 0;
    case 1: return capacity * 0.000999;
    case 2: return uni(0, 0.5);
    case 3: return uni(0.5, 5);
    case 4: return uni(0, capacity);
    default: {
      BestFitItems capped = items;
      BestFit(capacity, kerf, capped);
      return CombinationWaste(capacity, std::max(0.0, kerf), capped, capped.ItemCount);
    }
  }
}

TEST(BestFitMatchesOdometer, CombinationsLeavingLessThanTheLeastWasteAreRefused) {
  std::mt19937 rng(2024);
  for (int n = 0; n < 10000; ++n) {
    double capacity, kerf;
    const int items_used = n % 4 == 0 ? 12 : n % 4 == 1 ? 10 : 8;
    // Above 0.5 the odometer never stops early: bounds as low as the fills above.
    const int max_bound = items_used == 12 ? 2 : n % 3 == 0 ? 6 : 4;
    BestFitItems items = RandomItems(rng, capacity, kerf, max_bound, items_used);
    if (items_used == 10)
      for (int g = 1; g <= 10; ++g) items.ItemMax[g] = items.ItemMax[g] > 0 ? 1 : 0;
    const double least = RandomLeastWaste(rng, capacity, kerf, items);
    ExpectSameResult(capacity, kerf, items, least);
    if (n % 2 == 0) {  // the same at the edges of the grid, as below
      static constexpr double kScales[] = {0x1p-30, 0x1p-44, 0x1p20, 0x1p33, 0x1p38, 0x1p41};
      const double scale = kScales[n / 2 % 6];
      for (int i = 1; i <= items_used; ++i) items.ItemSize[i] *= scale;
      if (n % 5 == 0) items.ItemSize[1 + n % items_used] += std::ldexp(1.0, -70 + n % 12);
      ExpectSameResult(capacity * scale, kerf * scale, items, least * scale);
    }
  }
}

TEST(BestFitMatchesOdometer, ValuesAtTheEdgesOfTheIntegerGrid) {
  // Scaled copies of the random calls: lengths whose last bits lie far
  // apart (past what 64-bit counting holds, so the wide grid takes them),
  // lengths near 2^40 and beyond, and values below 2^-64.
  std::mt19937 rng(31337);
  const double scales[] = {0x1p-30, 0x1p-44, 0x1p20, 0x1p33, 0x1p38, 0x1p41};
  for (int n = 0; n < 6000; ++n) {
    double capacity, kerf;
    BestFitItems items = RandomItems(rng, capacity, kerf, n % 3 == 0 ? 12 : 4, 8);
    const double scale = scales[n % 6];
    capacity *= scale;
    kerf *= scale;
    for (int i = 1; i <= 8; ++i) items.ItemSize[i] *= scale;
    if (n % 5 == 0) items.ItemSize[1 + n % 8] += std::ldexp(1.0, -70 + n % 12);  // a far-off last bit
    ExpectSameResult(capacity, kerf, items);
  }
}

TEST(BestFitMatchesOdometer, LongSearchesOnAGrid) {
  // Grid sizes with bounds up to 30: thousands of combinations, none within
  // 0.5, so the whole space must be accounted for. Every third case has one
  // member off the grid, which breaks the common step part way.
  std::mt19937 rng(4242);
  for (int n = 0; n < 60; ++n) {
    BestFitItems items;
    const double kerf = n % 2 ? 0.125 : 0;
    for (int i = 1; i <= 8; ++i) {
      items.ItemSize[i] = 2.0 * (2 + std::uniform_int_distribution<int>(0, 6)(rng)) - kerf;
      items.ItemMax[i] = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 30)(rng));
    }
    if (n % 3 == 0) items.ItemSize[1 + n % 8] += 0.37;
    ExpectSameResult(36.0 + 1.3 + 2 * (n % 5) - kerf, kerf, items);
  }
}

TEST(BestFitBounds, CapsMatchTheOdometerAtTheEdges) {
  // Quotients past the range of a bound either way, a capacity that is not
  // a number, negative bounds and sizes, and quotients a hair below whole.
  struct Edge {
    double capacity;
    std::vector<double> sizes;
    std::vector<int> bounds;
  };
  const double nan = std::nan("");
  const Edge edges[] = {
      {-5, {2, 0.002, 3}, {4, 0, -3}},
      {-1e9, {0.002, 5}, {7, -32768}},
      {1e9, {0.002}, {32767}},
      {1e9, {0.002, 5, 0.0015}, {3, 2, 1}},
      {nan, {2, 3}, {4, 5}},
      {10, {nan, 2}, {3, 4}},
      {std::nextafter(12.0, 0.0), {3, 4, 6}, {4, 3, 2}},
      {12, {3, -4, 0.001}, {4, 3, 2}},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.capacity);
    ExpectSameResult(e.capacity, 0.125, Items(e.sizes, e.bounds));
  }
}

TEST(BestFitBounds, TheLargestEntryScreenFillStaysExact) {
  // Eight members of four pieces each on a step of 0.6, 0.55 past a whole
  // number of steps: nothing comes within 0.5 and the fullest fills
  // overshoot, so the odometer goes through its whole box of 4 x 5^7.
  BestFitItems items;
  for (int i = 1; i <= 8; ++i) {
    items.ItemSize[i] = 0.6 * i;
    items.ItemMax[i] = 4;
  }
  ExpectSameResult(86.35, 0, items);
}

TEST(BestFitBounds, HostileInputEndsWithinTheBudget) {
  // Eight small lengths on a step of 0.6 (which no binary fraction holds
  // exactly) and a capacity 0.55 past a whole number of steps: no
  // combination comes within 0.5, nothing prunes, and there are far more
  // combinations than the budget. The call must still return a valid one.
  BestFitItems items;
  for (int i = 1; i <= 8; ++i) {
    items.ItemSize[i] = 0.6 * i;
    items.ItemMax[i] = 32000;
  }
  const double capacity = 96.55, kerf = 0;
  BestFit(capacity, kerf, items);
  ASSERT_TRUE(items.AnyItemFits);
  std::array<std::int16_t, kBestFitItems + 1> counts = items.ItemCount;
  for (int i = 1; i <= 8; ++i) EXPECT_LE(counts[i], items.ItemMax[i]);
  EXPECT_GE(counts[1], 1);
  const double waste = CombinationWaste(capacity, kerf, items, counts);
  EXPECT_GE(waste, 0);
  EXPECT_NEAR(items.Leftover, waste, 1e-12);
}

}  // namespace
}  // namespace pw

namespace pw {
namespace {

// The search compares remainders with the best as grid integers; the
// boundary must be exactly where the rounding to double crosses the best,
// on either grid, below 2^53 (where every integer is a double) and above.
template <class T>
void ExpectRoundingBoundaries(int top_bit) {
  std::mt19937_64 rng(5);
  for (int n = 0; n < 20000; ++n) {
    const int e = static_cast<int>(rng() % static_cast<unsigned>(top_bit));
    const double b = std::ldexp(std::uniform_real_distribution<double>(1, 2)(rng), e);
    const T boundary = SmallestRoundingTo<T>(b);
    ASSERT_GE(static_cast<double>(boundary), b) << b;
    ASSERT_LT(static_cast<double>(boundary - 1), b) << b;
  }
  EXPECT_EQ(SmallestRoundingTo<T>(0), 0);
  EXPECT_EQ(SmallestRoundingTo<T>(0.25), 1);
}

TEST(BestFitGrid, SmallestRoundingToIsTheRoundingBoundary) {
  ExpectRoundingBoundaries<std::int64_t>(kGridBits<std::int64_t> - 1);
  ExpectRoundingBoundaries<WideGridInt>(kGridBits<WideGridInt> - 1);
}

}  // namespace
}  // namespace pw
