#pragma once

// Searches side by side: an algorithm portfolio (Gomes & Selman, "Algorithm
// portfolios", Artificial Intelligence 126, 2001) of one randomised search
// started from different seeds on every hardware thread, which share their
// stop: when one reaches the lower bound, the time is up or the caller
// cancels, all of them stop, and the best of their solutions is the run's.
// The missing sheets of a hard job are found by some seeds and not by others,
// so more seeds in the same wait find them more often.

#include <cstdint>
#include <functional>

#include "engine/strong_problem.h"

namespace pw {

// The threads `requested` (StrongLimits::Threads) comes to: 0, or more than
// the process may run on, is one per hardware thread it may run on (more
// would share the cores and each be slower to see the deadline).
int StrongThreadsToUse(int requested);

// The seed of search `index` of a run with `seed`: the first keeps the run's
// own, so that its search is the one a single thread makes.
std::uint32_t SeedOfSearch(std::uint32_t seed, int index);

// Runs `search` `limits.Threads` times side by side (at least two: the caller
// has brought the count to what the machine offers), each with its own
// seed (SeedOfSearch) and its index (0 for the first), a share of nothing but the deadline, and no
// watchers of its own: this thread reports the progress of them all (the best solution of any, the
// fewest pieces any has still to place, `pieces` before any says), asks `limits.Cancelled`, and
// stops them all when one returns a solution `done` says cannot be bettered. Returns the best by
// `better`, the first search's on a tie, with the solutions built by all of them. The clock is read
// from every thread. Where the machine cannot start all the threads, it runs those it could start,
// or the single search on this thread.
StrongSolution SolveSideBySide(
    const StrongLimits& limits, StrongClock& clock, int pieces,
    const std::function<StrongSolution(const StrongLimits&, int)>& search,
    const std::function<bool(const StrongSolution&)>& done,
    const std::function<bool(const StrongSolution&, const StrongSolution&)>& better);

}  // namespace pw
