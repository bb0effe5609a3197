#include "engine/strong_portfolio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pw {
namespace {

using namespace std::chrono_literals;

// Searches that stand in for the strong search: each says what it was given
// and returns a solution of `sheets[index]` sheets (its first sheet's stock
// index is its own index, to tell them apart), at once or once it is told to
// stop. A search that waits gives up after ten seconds, so that a fault
// fails the test instead of hanging it.
thread_local bool told_worker_started = false;

struct FakeSearches {
  std::vector<int> sheets;
  bool wait_for_stop = false;
  int done_at = -1;  // the search whose solution cannot be bettered

  std::mutex mutex;
  std::vector<int> indexes;
  std::vector<std::uint32_t> seeds;
  std::set<std::thread::id> threads;
  int started_first = 0;  // searches whose thread was announced before they ran
  int stopped = 0;  // searches that ended because they were told to

  StrongSolution Run(const StrongLimits& own, int index) {
    {
      const std::lock_guard lock(mutex);
      indexes.push_back(index);
      seeds.push_back(own.Seed);
      threads.insert(std::this_thread::get_id());
      started_first += told_worker_started;
      EXPECT_EQ(own.Threads, 1);
      EXPECT_FALSE(own.Finished);
    }
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    bool told = false;
    if (wait_for_stop && index != done_at)
      while (!(told = own.Cancelled()) && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(1ms);
    const std::lock_guard lock(mutex);
    stopped += told;
    StrongSolution s;
    s.sheets.resize(static_cast<std::size_t>(sheets[static_cast<std::size_t>(index)]));
    if (!s.sheets.empty()) s.sheets[0].StockIndex = index;
    s.SolutionsBuilt = 10;
    return s;
  }

  StrongSolution Solve(const StrongLimits& limits, StrongClock& clock) {
    return SolveSideBySide(
        limits, clock, 99, [this](const StrongLimits& own, int index) { return Run(own, index); },
        [this](const StrongSolution& s) { return done_at >= 0 && !s.sheets.empty() && s.sheets[0].StockIndex == done_at; },
        [](const StrongSolution& a, const StrongSolution& b) { return a.sheets.size() < b.sheets.size(); });
  }
};

StrongLimits LimitsOf(int threads, double seconds = 60) {
  StrongLimits limits;
  limits.Threads = threads;
  limits.Seconds = seconds;
  limits.Seed = 77;
  return limits;
}

TEST(StrongPortfolioTest, TheThreadsComeToAtMostTheMachines) {
  const int all = StrongThreadsToUse(0);
  EXPECT_GE(all, 1);
  EXPECT_EQ(StrongThreadsToUse(1), 1);
  EXPECT_EQ(StrongThreadsToUse(all + 1), all);
  EXPECT_EQ(StrongThreadsToUse(-3), all);
}

TEST(StrongPortfolioTest, EverySearchHasItsOwnThreadAndSeedAndTheFirstTheRunsSeed) {
  FakeSearches fake;
  fake.sheets = {5, 3, 3, 4};
  SteadyStrongClock clock;
  StrongLimits limits = LimitsOf(4);
  limits.WorkerStarted = [] { told_worker_started = true; };
  const StrongSolution best = fake.Solve(limits, clock);
  EXPECT_EQ(std::multiset<int>(fake.indexes.begin(), fake.indexes.end()), (std::multiset<int>{0, 1, 2, 3}));
  EXPECT_EQ(fake.threads.size(), 4u);
  EXPECT_EQ(fake.started_first, 4) << "every search's thread is announced before it searches";
  EXPECT_FALSE(told_worker_started) << "never the caller's thread";
  EXPECT_EQ(fake.threads.count(std::this_thread::get_id()), 0u);
  const std::set<std::uint32_t> distinct(fake.seeds.begin(), fake.seeds.end());
  EXPECT_EQ(distinct.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(distinct.count(SeedOfSearch(77, i)), 1u) << i;
  EXPECT_EQ(SeedOfSearch(77, 0), 77u);
  // The fewest sheets, of the first search on a tie; the solutions built by all.
  ASSERT_EQ(best.sheets.size(), 3u);
  EXPECT_EQ(best.sheets[0].StockIndex, 1);
  EXPECT_EQ(best.SolutionsBuilt, 40);
}

TEST(StrongPortfolioTest, ASolutionThatCannotBeBetteredStopsTheOthers) {
  FakeSearches fake;
  fake.sheets = {5, 5, 2, 5};
  fake.wait_for_stop = true;
  fake.done_at = 2;
  SteadyStrongClock clock;
  const StrongSolution best = fake.Solve(LimitsOf(4), clock);
  EXPECT_EQ(fake.stopped, 3);
  EXPECT_EQ(best.sheets.size(), 2u);
}

TEST(StrongPortfolioTest, CancellingFromAnotherThreadStopsEverySearchAndKeepsTheBest) {
  FakeSearches fake;
  fake.sheets = {6, 4, 5};
  fake.wait_for_stop = true;
  std::atomic<bool> cancel{false};
  std::set<std::thread::id> asked_on;
  StrongLimits limits = LimitsOf(3);
  limits.Cancelled = [&] {
    asked_on.insert(std::this_thread::get_id());
    return cancel.load();
  };
  std::thread canceller([&] {
    std::this_thread::sleep_for(50ms);
    cancel = true;
  });
  SteadyStrongClock clock;
  const StrongSolution best = fake.Solve(limits, clock);
  canceller.join();
  EXPECT_EQ(fake.stopped, 3);
  EXPECT_EQ(best.sheets.size(), 4u);
  EXPECT_EQ(asked_on, std::set<std::thread::id>{std::this_thread::get_id()});
}

// Time that moves on by a millisecond at every reading, from any thread.
class SharedSteppingClock final : public StrongClock {
 public:
  double Now() override { return 1000 + 0.001 * static_cast<double>(++reads_); }

 private:
  std::atomic<long> reads_{0};
};

TEST(StrongPortfolioTest, ReportsTheBestOfAllOnTheCallersThreadAndEachSearchHasTheRunsDeadline) {
  std::vector<StrongProgress> reports;
  std::set<std::thread::id> reported_on;
  StrongLimits limits = LimitsOf(3, 60);
  limits.Progress = [&](const StrongProgress& p) {
    reports.push_back(p);
    reported_on.insert(std::this_thread::get_id());
  };
  // Stopped by the report it waits for: the fewest sheets any search has and
  // the fewest pieces any has still to place.
  limits.Cancelled = [&] { return !reports.empty() && reports.back().BestSheets == 4 && reports.back().PiecesLeft == 0; };
  std::atomic<int> told{0};
  SharedSteppingClock clock;
  const auto search = [&](const StrongLimits& own, int index) {
    EXPECT_LE(own.Seconds, 60);
    EXPECT_GT(own.Seconds, 0);
    // Search 1 has a solution of 4 sheets, 2 one of 6; 0 is building one.
    own.Progress(StrongProgress{0, own.Seconds, index == 0 ? 0 : 2 + 2 * index, index == 0 ? 12 : 0});
    const double deadline = clock.Now() + own.Seconds;
    while (!own.Cancelled() && clock.Now() < deadline) std::this_thread::sleep_for(1ms);
    told += own.Cancelled();
    StrongSolution s;
    s.sheets.resize(index == 0 ? 5 : 2 + 2 * static_cast<std::size_t>(index));
    return s;
  };
  const StrongSolution best = SolveSideBySide(
      limits, clock, 20, search, [](const StrongSolution&) { return false; },
      [](const StrongSolution& a, const StrongSolution& b) { return a.sheets.size() < b.sheets.size(); });
  EXPECT_EQ(told, 3);
  EXPECT_EQ(best.sheets.size(), 4u);
  EXPECT_EQ(reported_on, std::set<std::thread::id>{std::this_thread::get_id()});
  ASSERT_GE(reports.size(), 2u);
  for (const StrongProgress& p : reports) EXPECT_EQ(p.Limit, 60);
  EXPECT_EQ(reports.back().BestSheets, 4);  // the one after the searches end
}

TEST(StrongPortfolioTest, AFailingSearchStopsTheOthersAndItsErrorReachesTheCaller) {
  FakeSearches fake;
  fake.sheets = {3, 3, 3};
  fake.wait_for_stop = true;
  SteadyStrongClock clock;
  const auto search = [&](const StrongLimits& own, int index) {
    if (index == 1) throw std::runtime_error("no memory");
    return fake.Run(own, index);
  };
  EXPECT_THROW(SolveSideBySide(
                   LimitsOf(3), clock, 9, search, [](const StrongSolution&) { return false; },
                   [](const StrongSolution&, const StrongSolution&) { return false; }),
               std::runtime_error);
  EXPECT_EQ(fake.stopped, 2);
}

}  // namespace
}  // namespace pw
