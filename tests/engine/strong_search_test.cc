// SolveStrong on its own, without the layout run that falls back on the
// program's own layout (which would hide a search that loses pieces).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/layout_ports.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_portfolio.h"
#include "engine/strong_search.h"
#include "engine/strong_sheet.h"
#include "layout_job.h"

namespace pw {
namespace {

using namespace std::chrono_literals;

// One problem and the number of pieces that must be left over. That number is exact, so a search
// that leaves more fails as surely as one that claims to place what cannot fit.
struct SearchCase {
  const char* what;
  std::vector<StrongStock> stock;
  std::vector<StrongPiece> pieces;
  double kerf;
  bool turn;
  int unplaced;  // pieces no layout can place
  int max_pieces = 200;  // on a sheet
};

StrongProblem ProblemFrom(const SearchCase& c) {
  StrongProblem p;
  p.MaxPiecesPerSheet = c.max_pieces;
  p.stock = c.stock;
  p.pieces = c.pieces;
  p.SawKerf = c.kerf;
  p.MayTurn = c.turn;
  return p;
}

// Gives each size its own number from 1 and a quantity of 1. Equal sizes, such as the two of 76 x
// 6, stay separate pieces, so one laid twice in place of the other is noticed.
std::vector<StrongPiece> Singles(const std::vector<std::pair<double, double>>& sizes) {
  std::vector<StrongPiece> pieces;
  for (const auto& [l, h] : sizes) pieces.push_back(StrongPiece{static_cast<int>(pieces.size()) + 1, l, h, 1});
  return pieces;
}

// Other tests find cases here by their text, so changing a name breaks them when they run and not
// when they compile.
std::vector<SearchCase> SearchCases() {
  const std::vector<StrongPiece> cabinet = {{1, 35.25, 30, 2}, {2, 34.5, 23.25, 2}, {3, 30, 23.25, 4},
                                            {4, 30, 17.75, 4}, {5, 17.75, 6, 4},    {6, 35.25, 4, 2},
                                            {7, 34.5, 4, 4},   {8, 22.5, 11.75, 4}};
  // One of the standard instances, 20 single pieces: repacking takes it from
  // five sheets to four.
  const std::vector<StrongPiece> instance =
      Singles({{1, 80}, {6, 42}, {9, 72}, {12, 74}, {25, 39}, {37, 48}, {42, 13}, {44, 82}, {49, 43}, {70, 2},
               {72, 40}, {74, 37}, {76, 6}, {76, 6}, {78, 48}, {82, 50}, {84, 10}, {89, 25}, {90, 21}, {92, 42}});
  // Class instances whose bound no layout reaches: the repacking goes on
  // to its count.
  const std::vector<StrongPiece> class3 = Singles({{1, 16}, {4, 11}, {9, 15}, {13, 5}, {13, 15}, {13, 33}, {17, 22},
                                                   {18, 9}, {18, 30}, {19, 23}, {19, 31}, {22, 28}, {24, 4},
                                                   {25, 25}, {26, 11}, {27, 9}, {27, 10}, {33, 19}, {34, 9}, {34, 24}});
  // These cover 650, so on 10 x 10 sheets the area alone asks for at least seven.
  const std::vector<StrongPiece> class1 = Singles({{1, 4}, {1, 7}, {3, 6}, {3, 10}, {4, 3}, {4, 6}, {4, 8}, {4, 9},
                                                   {5, 6}, {6, 1}, {7, 2}, {7, 5}, {8, 5}, {8, 6}, {8, 9}, {9, 3},
                                                   {9, 5}, {9, 10}, {10, 2}, {10, 6}});
  // These cover 53710, so on 100 x 100 sheets the area alone asks for at least six.
  const std::vector<StrongPiece> class5 = Singles({{1, 43}, {11, 31}, {24, 42}, {35, 14}, {36, 42}, {36, 94}, {47, 62},
                                                   {50, 85}, {52, 25}, {52, 65}, {53, 86}, {61, 79}, {66, 11},
                                                   {71, 69}, {74, 29}, {76, 25}, {76, 29}, {94, 54}, {96, 67}, {97, 24}});
  // The counts left over follow from the sizes. Two 10 x 10 sheets take four 5 x 5 each, so 2 of
  // 10 remain. The 30 x 60 piece needs turning on a sheet 48 high, so it remains where the problem
  // forbids that or where its own flag does. A piece of 3000 is longer than both sides of a 2800 x
  // 2070 sheet, while the four beside it fill one exactly.
  return {
      {"cabinet parts with kerf", {{1, 96, 48, 10}}, cabinet, 0.125, false, 0},
      {"cabinet parts with kerf, turning", {{1, 96, 48, 10}}, cabinet, 0.125, true, 0},
      {"a piece that fits only turned", {{1, 96, 48, 3}}, {{1, 30, 60, 1}, {2, 20, 10, 2}}, 0.125, true, 0},
      {"... where it may not turn", {{1, 96, 48, 3}}, {{1, 30, 60, 1}, {2, 20, 10, 2}}, 0.125, false, 1},
      {"... where it keeps its direction", {{1, 96, 48, 3}}, {{1, 30, 60, 1, true}, {2, 20, 10, 2}}, 0.125, true, 1},
      {"tall pieces that fit only turned, many of them", {{1, 96, 48, 20}}, {{1, 11, 70, 30}, {2, 5, 5, 40}}, 0,
       true, 0},
      {"two stock sizes, the first short of sheets",
       {{1, 50, 40, 1}, {2, 80, 60, 10}},
       {{1, 30, 20, 4}, {2, 25, 15, 6}, {3, 10, 10, 8}, {4, 45, 12, 3}},
       0.25,
       false,
       0},
      {"too few sheets", {{1, 10, 10, 2}}, {{1, 5, 5, 10}}, 0, false, 2},
      {"no more pieces a sheet than it may hold", {{1, 96, 48, 5}}, {{1, 2, 2, 25}}, 0, false, 0, 20},
      {"a piece that fits no stock size", {{1, 2800, 2070, 9}}, {{1, 3000, 600, 1}, {2, 1400, 1035, 4}}, 0, true, 1},
      {"repacking saves a sheet", {{1, 100, 100, 99}}, instance, 0, false, 0},
      {"... turning", {{1, 100, 100, 99}}, instance, 0, true, 0},
      {"mid-sized pieces above their bound", {{1, 40, 40, 99}}, class3, 0, false, 0},
      {"... turning", {{1, 40, 40, 99}}, class3, 0, true, 0},
      {"small pieces two sheets above their bound", {{1, 10, 10, 99}}, class1, 0, false, 0},
      {"... turning", {{1, 10, 10, 99}}, class1, 0, true, 0},
      {"large pieces above their bound", {{1, 100, 100, 99}}, class5, 0, false, 0},
      {"... turning", {{1, 100, 100, 99}}, class5, 0, true, 0},
  };
}

// Returns a copy, since the table is built anew for the call and gone afterwards. The first match
// wins: the name "... turning" occurs several times and would find only the earliest.
SearchCase CaseNamed(std::string_view what) {
  for (const SearchCase& c : SearchCases())
    if (c.what == what) return c;
  // Marks the test as failed without ending it, so an empty case still has to be returned.
  ADD_FAILURE() << "no case " << what;
  return {};
}

// Grows with the sheet, as rounding does: 2.8e-6 on a length of 2800, but never less than 1e-9 on
// small ones.
double Eps(double scale) { return 1e-9 * std::max(1.0, scale); }

// Every piece once at most, as given or turned where it may turn, inside its
// sheet and a kerf from the others, every sheet cut in the program's stages,
// no more sheets of a size than there are, and the pieces left over counted.
void ExpectSound(const StrongProblem& problem, const StrongSolution& s, const std::string& what) {
  // Counts by piece number over all the sheets, since a piece may be laid twice on different ones.
  std::map<int, int> placed;
  std::vector<int> sheets(problem.stock.size(), 0);
  int total = 0;
  for (const SheetLayout& sheet : s.sheets) {
    // The index is used on the stock just below, so a bad one must end the check here. The same
    // goes for the null test of the pieces further down.
    ASSERT_GE(sheet.StockIndex, 0) << what;
    ASSERT_LT(sheet.StockIndex, static_cast<int>(problem.stock.size())) << what;
    ++sheets[static_cast<std::size_t>(sheet.StockIndex)];
    const StrongStock& stock = problem.stock[static_cast<std::size_t>(sheet.StockIndex)];
    const double eps = Eps(std::max(stock.Length, stock.Height));
    ASSERT_NE(sheet.pieces, nullptr) << what;
    const std::vector<PlacedPiece>& pieces = *sheet.pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const PlacedPiece& p = pieces[i];
      // The piece number is the only link back to the problem, so the numbers in a case have to be
      // distinct.
      const StrongPiece* kind = nullptr;
      for (const StrongPiece& k : problem.pieces)
        if (k.PieceNo == p.PieceNo) kind = &k;
      ASSERT_NE(kind, nullptr) << what << ": piece number " << p.PieceNo;
      ++placed[p.PieceNo];
      ++total;
      const double l = p.Right - p.Left, h = p.Top - p.Bottom;
      const bool as_given = std::abs(l - kind->Length) <= eps && std::abs(h - kind->Height) <= eps;
      const bool turned = std::abs(l - kind->Height) <= eps && std::abs(h - kind->Length) <= eps;
      // The turned size is accepted only if both the problem and the piece allow it; for a square
      // piece both sizes hold and the question does not arise.
      EXPECT_TRUE(as_given || (MayTurn(problem, *kind) && turned))
          << what << ": piece " << p.PieceNo << " is " << l << " x " << h;
      EXPECT_GE(p.Left, -eps) << what;
      EXPECT_GE(p.Bottom, -eps) << what;
      EXPECT_LE(p.Right, stock.Length + eps) << what;
      EXPECT_LE(p.Top, stock.Height + eps) << what;
      for (std::size_t j = 0; j < i; ++j) {
        const PlacedPiece& q = pieces[j];
        // The kerf is shortened by the tolerance, so neighbours exactly a kerf apart pass in spite
        // of rounding. With no kerf, pieces may touch.
        const double k = problem.SawKerf - eps;
        EXPECT_TRUE(p.Left >= q.Right + k || q.Left >= p.Right + k || p.Bottom >= q.Top + k || q.Bottom >= p.Top + k)
            << what << ": pieces " << i << " and " << j << " overlap";
      }
    }
    SheetPlan plan;
    plan.pieces = pieces;
    EXPECT_TRUE(CutInProgramStages(plan)) << what;
  }
  int pieces = 0;
  for (const StrongPiece& k : problem.pieces) {
    // The lookup adds a count of 0 for a piece that was never laid, which is why the map cannot be
    // const.
    EXPECT_LE(placed[k.PieceNo], k.Qty) << what << ": piece " << k.PieceNo << " placed more often than cut";
    pieces += k.Qty;
  }
  for (std::size_t i = 0; i < sheets.size(); ++i) EXPECT_LE(sheets[i], problem.stock[i].Qty) << what;
  // Ties the search's own count of unplaced pieces to what lies on the sheets. Without it a piece
  // lost in repacking would go unnoticed as long as the search reported none missing.
  EXPECT_EQ(total + s.Unplaced, pieces) << what << ": pieces lost or made up";
}

// Ends the search by counts so that a slow machine does the same work as a fast one. Tests that
// need a different end change single limits afterwards.
StrongLimits Bounded(int threads, std::uint32_t seed) {
  StrongLimits limits;
  limits.Seconds = 30;  // never reached: the counts below end the search
  limits.MaxRestarts = 30;
  limits.MaxRepacks = 500;
  limits.Seed = seed;
  limits.Threads = threads;
  return limits;
}

// Runs each case on one thread and on four, with two seeds each, as a piece may be lost only on
// some paths through the repacking.
TEST(StrongSearchOnItsOwnTest, PlacesEveryPieceOnceTurnedWhereItMustAndLosesNoneRepacking) {
  for (const int threads : {1, 4})
    for (const std::uint32_t seed : {1u, 2u})
      for (const SearchCase& c : SearchCases()) {
        // The same case runs four times, so the text has to say which threads and seed failed.
        const std::string what =
            std::string(c.what) + " (" + std::to_string(threads) + " threads, seed " + std::to_string(seed) + ")";
        const StrongProblem problem = ProblemFrom(c);
        const StrongSolution s = SolveStrong(problem, Bounded(threads, seed));
        ExpectSound(problem, s, what);
        EXPECT_EQ(s.Unplaced, c.unplaced) << what;
      }
}

// The pieces are 11 x 70 on sheets 48 high, so a length of 70 along the sheet shows that they were
// turned.
TEST(StrongSearchOnItsOwnTest, PiecesThatFitOnlyTurnedAreTurned) {
  const StrongProblem problem = ProblemFrom(CaseNamed("tall pieces that fit only turned, many of them"));
  const StrongSolution s = SolveStrong(problem, Bounded(1, 1));
  int turned = 0;
  for (const SheetLayout& sheet : s.sheets)
    for (const PlacedPiece& p : *sheet.pieces)
      if (p.PieceNo == 1) {
        EXPECT_NEAR(p.Right - p.Left, 70, 1e-9);
        ++turned;
      }
  // Without this count a solution that left these pieces out would pass, as the loop would have
  // nothing to look at.
  EXPECT_EQ(turned, 30);
}

// Time that moves on by a millisecond at every reading, from any thread.
class SteppingClock final : public StrongClock {
 public:
  // The count is atomic and raised before use, so two threads never get the same time, and the
  // first reading is 1000.001.
  double Now() override { return 1000 + 0.001 * static_cast<double>(++reads); }
  std::atomic<long> reads{0};
};

// The search decides by the time as well (how long each way of repacking
// took): the same readings of the clock give the same solution.
TEST(StrongSearchOnItsOwnTest, OneSeedOnOneThreadGivesOneSolutionForTheSameReadingsOfTheClock) {
  const StrongProblem problem = ProblemFrom(CaseNamed("mid-sized pieces above their bound"));
  const auto solve = [&] {
    // A new clock for each call, so both searches start from the same time and see the same
    // readings.
    SteppingClock clock;
    // One thread, because several would share out the readings differently from run to run.
    StrongLimits limits = Bounded(1, 5);
    // At a millisecond a reading this is about 5000 readings. Should the limit cut the search off,
    // it does so at the same reading both times.
    limits.Seconds = 5;
    limits.Clock = &clock;
    return SolveStrong(problem, limits);
  };
  const StrongSolution a = solve();
  const StrongSolution b = solve();
  ASSERT_EQ(a.sheets.size(), b.sheets.size());
  for (std::size_t i = 0; i < a.sheets.size(); ++i) {
    ASSERT_EQ(a.sheets[i].pieces->size(), b.sheets[i].pieces->size());
    for (std::size_t j = 0; j < a.sheets[i].pieces->size(); ++j) {
      const PlacedPiece& p = (*a.sheets[i].pieces)[j];
      const PlacedPiece& q = (*b.sheets[i].pieces)[j];
      // Positions are compared without a tolerance: the second search must repeat the same
      // arithmetic, not merely find a similar layout.
      EXPECT_TRUE(p.PieceNo == q.PieceNo && p.Left == q.Left && p.Bottom == q.Bottom);
    }
  }
  EXPECT_EQ(a.SolutionsBuilt, b.SolutionsBuilt);
}

// A piece too big for every stock size, either way, used to keep the search
// going to its limit for a better solution that cannot be.
TEST(StrongSearchOnItsOwnTest, APieceThatFitsNoStockEndsTheSearchOnceTheRestIsAtItsBound) {
  struct Case {
    const char* what;
    std::vector<StrongPiece> pieces;
    bool turn;
    std::size_t sheets;
    int unplaced;
  };
  // In the last case two pieces are 2500 high on a sheet of 2070 and may not turn, though 2500 x
  // 600 would fit, and one is 3000 long: 2 + 1 = 3 remain. The eight of 1400 x 1035 go four to a
  // sheet and fill two.
  const std::vector<Case> cases = {
      {"alone", {{1, 3000, 600, 1}}, true, 0, 1},
      {"with pieces of one full sheet", {{1, 3000, 600, 1}, {2, 1400, 1035, 4}}, true, 1, 1},
      {"too long either way, and one that may not turn", {{1, 600, 2500, 2}, {2, 3000, 600, 1}, {3, 1400, 1035, 8}},
       false, 2, 3},
  };
  for (const Case& c : cases) {
    StrongProblem problem;
    problem.stock = {StrongStock{1, 2800, 2070, 9}};
    problem.pieces = c.pieces;
    problem.MayTurn = c.turn;
    StrongLimits limits = Bounded(1, 3);
    limits.MaxRestarts = 50;
    const StrongSolution s = SolveStrong(problem, limits);
    EXPECT_EQ(s.sheets.size(), c.sheets) << c.what;
    EXPECT_EQ(s.Unplaced, c.unplaced) << c.what;
    // Counts pieces and not kinds, so a kind of two that does not fit adds 2. The search needs
    // this number to know that no better solution exists.
    EXPECT_EQ(PiecesFittingNoStock(problem), c.unplaced) << c.what;
    // Fewer solutions than the restarts allowed shows that the bound ended the search and not the
    // count.
    EXPECT_LT(s.SolutionsBuilt, limits.MaxRestarts) << c.what << ": went on past the bound";
  }
}

// Checks the same through the whole layout run, where the user gets the notice that no sheet can
// be used.
TEST(StrongSearchOnItsOwnTest, TheLayoutRunTellsAtOnceOfAPieceThatFitsNoSheet) {
  for (const int threads : {1, 3}) {
    RunOutcome out;
    out.before = out.after = MakeJob({{2800, 2070, 5}}, {{3000, 600, 1}}, 4);
    MessageSet messages;
    SteppingClock clock;
    StrongLimits limits;
    limits.Seconds = 60;
    limits.Threads = threads;
    limits.Clock = &clock;
    const OperationParameters params = MakeParams(3, 5, 98, false);
    StrongLayoutRun run(LayoutRunInput{out.after, messages, params},
                        LayoutRunPorts{out.output, out.placements, out.interaction, out.random}, limits);
    run.RunLayout();
    EXPECT_EQ(out.interaction.notices, std::vector<std::string>{kNoSheetsNotice}) << threads;
    // Less than a second of this clock is fewer than 1000 readings by all the threads together,
    // against the 60000 that the limit would allow.
    EXPECT_LT(clock.Now() - 1000, 1) << threads << " threads: the search went on to its limit";
  }
}

// The sheets a search side by side with others reaches where the fewest are
// known (the lower bound): it stops there, long before its limit.
TEST(StrongSearchSideBySideTest, ReachesAKnownOptimum) {
  struct Case {
    const char* what;
    SearchCase job;
    std::size_t sheets;
  };
  // The halves go two to a sheet, so eight need four. The 17 pieces cover exactly 10000, the whole
  // of one sheet, and the 20 of the standard instance cover 34213, which needs four.
  const std::vector<Case> cases = {
      {"eight halves", {"", {{1, 96, 48, 10}}, {{1, 48, 48, 8}}, 0, false, 0}, 4},
      {"a sheet cut into 17 pieces",
       {"",
        {{1, 100, 100, 99}},
        {{1, 14, 4, 1}, {2, 78, 4, 1}, {3, 74, 4, 1}, {4, 18, 4, 1}, {5, 8, 8, 1}, {6, 29, 3, 1},
         {7, 5, 71, 1}, {8, 7, 71, 1}, {9, 3, 18, 1}, {10, 9, 18, 1}, {11, 17, 52, 1}, {12, 17, 37, 1},
         {13, 5, 83, 1}, {14, 5, 5, 1}, {15, 66, 88, 1}, {16, 38, 4, 1}, {17, 33, 4, 1}},
        0,
        false,
        0},
       1},
      {"the standard instance", CaseNamed("repacking saves a sheet"), 4},
  };
  for (const Case& c : cases) {
    const StrongProblem problem = ProblemFrom(c.job);
    // The search can stop early only where the bound equals the fewest sheets. If it were lower,
    // the search would run to its limit and fail on time further down, so the reason is caught
    // here first.
    ASSERT_EQ(SheetLowerBound(problem), static_cast<int>(c.sheets)) << c.what;
    StrongLimits limits;
    limits.Seconds = 60;
    limits.Threads = 4;
    const auto start = std::chrono::steady_clock::now();
    const StrongSolution s = SolveStrong(problem, limits);
    EXPECT_EQ(s.sheets.size(), c.sheets) << c.what;
    ExpectSound(problem, s, c.what);
    EXPECT_EQ(s.Unplaced, 0) << c.what;
    // Half the limit of 60 s, so a search that runs to its limit cannot pass.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << c.what << ": not stopped at the bound";
  }
}

// The most a job file holds, as the time-limit benchmark runs it: the limit
// and a tenth is the benchmark's to measure; here a generous bound catches a
// search that never sees the deadline, on a loaded machine too.
TEST(StrongSearchSideBySideTest, TheLargestJobKeepsItsLimitOnEveryThread) {
  // Makes 48 x 32767 = 1572816 pieces, which at 200 a sheet need at least 7865 sheets.
  std::vector<Piece> pieces;
  for (int i = 0; i < 48; ++i) pieces.push_back({2.0 * (1 + i % 4) - 0.125, 2.0 * (1 + i / 12) - 0.125, 32767});
  const JobData job = MakeJob(std::vector<Stock>(6, Stock{97, 49, 32767}), pieces, 0.125);
  const StrongProblem problem = ProblemOf(job, MakeParams(3, 5, 98, true));
  StrongLimits limits;
  limits.Seconds = 0.5;
  // With 0 the number of threads is left to the machine.
  limits.Threads = 0;
  const auto start = std::chrono::steady_clock::now();
  const StrongSolution s = SolveStrong(problem, limits);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_EQ(s.Unplaced, 0);
  // Far below what the job needs; it only shows that the search stopped with a real layout and not
  // an empty one.
  EXPECT_GT(s.sheets.size(), 1000u);
}

TEST(StrongSearchSideBySideTest, CancellingFromAnotherThreadStopsEverySearchAndKeepsTheBest) {
  // Small pieces that never fill a sheet exactly: no search reaches the bound.
  std::vector<StrongPiece> pieces;
  for (int i = 0; i < 48; ++i)
    pieces.push_back(StrongPiece{i + 1, 2.0 * (1 + i % 4) - 0.125, 2.0 * (1 + i / 12) - 0.125, 300});
  const StrongProblem problem = ProblemFrom(SearchCase{"", {{1, 97, 49, 5000}}, pieces, 0.125, false, 0});
  // Atomic because one thread sets it while the search reads it.
  std::atomic<bool> cancel{false};
  StrongLimits limits;
  limits.Seconds = 60;
  limits.Threads = 0;
  limits.Cancelled = [&] { return cancel.load(); };
  std::vector<StrongProgress> reports;
  std::set<std::thread::id> reported_on;
  // The two containers have no lock. That is sound only as long as reports come on the calling
  // thread, which is checked below.
  limits.Progress = [&](const StrongProgress& p) {
    reports.push_back(p);
    reported_on.insert(std::this_thread::get_id());
  };
  std::thread canceller([&] {
    std::this_thread::sleep_for(500ms);
    cancel = true;
  });
  const auto start = std::chrono::steady_clock::now();
  const StrongSolution s = SolveStrong(problem, limits);
  // Joined before the first ASSERT: one that failed would leave the test early, and destroying a
  // thread that is still joinable ends the whole program.
  canceller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
  EXPECT_EQ(reported_on, std::set<std::thread::id>{std::this_thread::get_id()});
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().BestSheets, static_cast<int>(s.sheets.size()));
  ExpectSound(problem, s, "cancelled");
  EXPECT_EQ(s.Unplaced, 0);
  // More sheets than the bound means that the search had reason to go on, so it was the cancelling
  // that stopped it.
  EXPECT_GT(static_cast<int>(s.sheets.size()), SheetLowerBound(problem));
}

}  // namespace
}  // namespace pw
