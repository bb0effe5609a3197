#include "engine/strong_portfolio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <sched.h>
#include <thread>
#include <vector>

namespace pw {
namespace {

// How often the watching thread wakes between the searches' ends to report
// and to ask whether the caller has cancelled: Esc stops them as at once as
// the single search does, which asks at each report.
constexpr auto kWatchEvery = std::chrono::milliseconds(10);

// What one search last reported, written by its thread.
struct Reported {
  std::atomic<int> best_sheets{0};   // 0: no solution yet
  std::atomic<int> pieces_left{-1};  // -1: nothing said yet
};

}  // namespace

int StrongThreadsToUse(int requested) {
  // The processors this process may run on (taskset, a container's cpuset),
  // which the library's count of the machine's does not see.
  cpu_set_t usable;
  const int all = sched_getaffinity(0, sizeof usable, &usable) == 0
                      ? std::max(1, CPU_COUNT(&usable))
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return requested > 0 && requested < all ? requested : all;
}

std::uint32_t SeedOfSearch(std::uint32_t seed, int index) {
  if (index == 0) return seed;
  std::seed_seq mixed{seed, static_cast<std::uint32_t>(index)};
  std::uint32_t out = 0;
  mixed.generate(&out, &out + 1);
  return out;
}

StrongSolution SolveSideBySide(
    const StrongLimits& limits, StrongClock& clock, int pieces,
    const std::function<StrongSolution(const StrongLimits&, int)>& search,
    const std::function<bool(const StrongSolution&)>& done,
    const std::function<bool(const StrongSolution&, const StrongSolution&)>& better) {
  const int n = std::max(2, limits.Threads);
  const double start = clock.Now();
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable ended;
  int running = n;
  std::vector<StrongSolution> solutions(static_cast<std::size_t>(n));
  std::vector<std::exception_ptr> errors(static_cast<std::size_t>(n));
  const std::unique_ptr<Reported[]> reported(new Reported[static_cast<std::size_t>(n)]);

  std::vector<std::thread> threads;
  const auto run = [&](int i) {
    if (limits.WorkerStarted) limits.WorkerStarted();
    const auto at = static_cast<std::size_t>(i);
    StrongLimits own = limits;
    own.Threads = 1;
    own.Seed = SeedOfSearch(limits.Seed, i);
    own.Seconds = std::max(0.0, limits.Seconds - (clock.Now() - start));  // the run's deadline
    own.Clock = &clock;
    own.Progress = [&r = reported[at]](const StrongProgress& p) {
      r.best_sheets = p.BestSheets;
      r.pieces_left = p.PiecesLeft;
    };
    own.Cancelled = [&stop] { return stop.load(std::memory_order_relaxed); };
    own.Finished = nullptr;
    try {
      solutions[at] = search(own, i);
      if (done(solutions[at])) stop = true;
    } catch (...) {
      errors[at] = std::current_exception();
      stop = true;
    }
    const std::lock_guard lock(mutex);
    --running;
    ended.notify_one();
  };
  // A machine out of threads runs as many searches as it could start, or the
  // single search on this thread.
  int started = 0;
  try {
    for (; started < n; ++started) threads.emplace_back(run, started);
  } catch (const std::system_error&) {
    const std::lock_guard lock(mutex);
    running -= n - started;
  }
  if (started == 0) {
    StrongLimits single = limits;
    single.Threads = 1;
    return search(single, 0);
  }

  const auto report = [&](double now, int best_sheets, int pieces_left) {
    limits.Progress(StrongProgress{now - start, limits.Seconds, best_sheets, pieces_left});
  };
  double last_report = start;
  {
    std::unique_lock lock(mutex);
    while (!ended.wait_for(lock, kWatchEvery, [&] { return running == 0; })) {
      lock.unlock();
      const double now = clock.Now();
      if (limits.Progress && now - last_report >= kStrongReportEvery) {
        last_report = now;
        int best = 0, left = pieces;
        for (int i = 0; i < n; ++i) {
          const int sheets = reported[static_cast<std::size_t>(i)].best_sheets;
          const int to_place = reported[static_cast<std::size_t>(i)].pieces_left;
          if (sheets > 0 && (best == 0 || sheets < best)) best = sheets;
          if (to_place >= 0) left = std::min(left, to_place);
        }
        report(now, best, left);
      }
      if (!stop && limits.Cancelled && limits.Cancelled()) stop = true;
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);

  std::size_t best = 0;
  int built = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(started); ++i) {
    built += solutions[i].SolutionsBuilt;
    if (better(solutions[i], solutions[best])) best = i;
  }
  StrongSolution solution = std::move(solutions[best]);
  solution.SolutionsBuilt = built;
  if (limits.Progress)
    report(clock.Now(), static_cast<int>(solution.sheets.size()), solution.Unplaced);
  return solution;
}

}  // namespace pw
