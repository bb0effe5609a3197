#include "engine/strong_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>

#include "engine/cut_sequence.h"
#include "engine/strong_portfolio.h"
#include "engine/strong_sheet_packing.h"
#include "engine/strong_sheet.h"
#include "engine/strong_split_sheet.h"

namespace pw {
namespace {

// How fast the value of a piece follows the fill of the sheets it ended on:
// more forgets the solutions before sooner, less steadies the values.
constexpr double kValueSmoothing = 0.3;
// A sheet filled less than this charges its pieces as if it were filled so
// much: the nearly empty last sheet would otherwise drive their values up
// without end.
constexpr double kLeastChargedFill = 0.05;
// Each rebuild draws the strips' height weight (SheetRules::HeightWeight)
// from 0 to this: 0 takes the most valuable strip, more the one that fills
// its height best; wider draws vary the solutions more.
constexpr double kMostHeightWeight = 1.5;
// The piece values of a rebuild, and of a repacking, are their learned values
// times a random factor within this share of 1: more noise, more varied
// solutions, fewer of them good.
constexpr double kRebuildNoise = 0.3;
constexpr double kRepackNoise = 0.4;
// How often the repacking takes a second other sheet (from any): with two,
// the pieces have more room to move; with one, each try costs less.
constexpr double kSecondPartnerChance = 0.5;
// Every so many solutions the values start afresh from the pieces' areas.
constexpr int kRestartPeriod = 60;
// The time is cut into so many turns of rebuilding, then repacking the best
// solution of the turn (a repacking soon settles; a new start pays more).
constexpr int kCycles = 8;
// Share of each turn the rebuilds may take, and in the second half of the
// time after a turn whose rebuilds saved no sheet (the repacking then makes
// more of it; before, the rebuilds find a small job's fewest sheets soonest).
constexpr double kRebuildShare = 0.5;
constexpr double kStaleRebuildShare = 0.1;
// Of the asks whether to stop between strips, pieces and orders, those that
// read the clock.
constexpr unsigned kClockEveryAsks = 8;
// A solution of at most so many sheets is also laid out again as a whole, on
// all but its least filled sheet (for a larger one, the time is better spent
// repacking a few sheets).
constexpr std::size_t kWholeSolutionSheets = 10;
// Orders that search tries at a time, between repackings.
constexpr int kWholeTries = 4000;
// One sheet above the lower bound, only a layout on one sheet fewer is
// better, and the search for it finds one sooner than rebuilds do: a turn
// then builds one solution only, and that search takes this many times the
// repacking's time; with two sheets, where repacking lays out both again as
// a rebuild does, nearly all of it.
constexpr double kOneAboveBoundSavingTimes = 6;
constexpr double kTwoSheetSavingTimes = 50;
// The repacking takes its first other sheet from among so many of the least
// filled: their free room is where the pieces of the least filled go.
constexpr std::size_t kPartnerChoice = 6;

bool Fits(const StrongPiece& p, double length, double height, const StrongProblem& problem) {
  const double eps = Tolerance(std::max(length, height));
  if (p.Length <= length + eps && p.Height <= height + eps) return true;
  return MayTurn(problem, p) && p.Height <= length + eps && p.Length <= height + eps;
}

// Better solutions compare lower. Areas and fills that differ only by
// their sums' rounding are alike: such solutions tie.
struct Rank {
  int unplaced;
  int sheets;
  double stock_area;
  double fullness;  // sum of the squared fills: prefers full sheets and one nearly empty

  bool operator<(const Rank& o) const {
    if (unplaced != o.unplaced) return unplaced < o.unplaced;
    if (sheets != o.sheets) return sheets < o.sheets;
    if (std::fabs(stock_area - o.stock_area) > Tolerance(stock_area))
      return stock_area < o.stock_area;
    if (std::fabs(fullness - o.fullness) > Tolerance(fullness)) return fullness > o.fullness;
    return false;
  }
};

// What the saw has to do for a solution: of two that tie in their rank
// (the same sheets, waste and fills) the one with fewer cuts, then less cut
// length, costs nothing more and is kept.
struct SawWork {
  int uncut_sheets = 0;  // sheets no straight cuts free: the fewer, the better
  int cuts = 0;
  double length = 0;

  bool operator<(const SawWork& o) const {
    if (uncut_sheets != o.uncut_sheets) return uncut_sheets < o.uncut_sheets;
    if (cuts != o.cuts) return cuts < o.cuts;
    return length < o.length - Tolerance(length);
  }
};

SawWork SawWorkOfSheet(const StrongProblem& problem, int stock,
                       const std::vector<PlacedPiece>& pieces) {
  std::vector<CutPiece> edges;
  edges.reserve(pieces.size());
  for (const PlacedPiece& p : pieces) edges.push_back(CutPiece{p.Left, p.Bottom, p.Right, p.Top});
  const StrongStock& st = problem.stock[static_cast<std::size_t>(stock)];
  const CutSequence cuts = CutSequenceOf(edges, CutFrame{st.Length, st.Height, 0, problem.SawKerf});
  return SawWork{cuts.Cuttable() ? 0 : 1, cuts.Totals.Cuts, cuts.Totals.Length};
}

// Sheets that share their pieces (thousands, on the largest jobs) are cut
// alike: each layout's cuts are worked out once. `layout` gives a sheet's
// stock index and pieces.
template <class Sheets, class Layout>
SawWork SawWorkOfSheets(const StrongProblem& problem, const Sheets& sheets, Layout layout) {
  std::unordered_map<const std::vector<PlacedPiece>*, SawWork> known;
  SawWork total;
  for (const auto& sheet : sheets) {
    const auto [stock, pieces] = layout(sheet);
    auto [at, is_new] = known.try_emplace(pieces);
    if (is_new) at->second = SawWorkOfSheet(problem, stock, *pieces);
    total.uncut_sheets += at->second.uncut_sheets;
    total.cuts += at->second.cuts;
    total.length += at->second.length;
  }
  return total;
}

SawWork SawWorkOf(const StrongProblem& problem, const StrongSolution& s) {
  return SawWorkOfSheets(problem, s.sheets, [](const SheetLayout& sheet) {
    return std::pair{sheet.StockIndex, sheet.pieces.get()};
  });
}

double StockArea(const StrongStock& st) { return st.Length * st.Height; }

// The rank of a solution whose sheets tell their stock index and the area
// their pieces take through `stock_of` and `used_of`.
template <class Sheets, class StockOf, class UsedOf>
Rank RankOfSheets(const StrongProblem& problem, int unplaced, const Sheets& sheets,
                  StockOf stock_of, UsedOf used_of) {
  Rank r{unplaced, static_cast<int>(sheets.size()), 0, 0};
  for (const auto& sheet : sheets) {
    const double area = StockArea(problem.stock[stock_of(sheet)]);
    const double fill = used_of(sheet) / area;
    r.stock_area += area;
    r.fullness += fill * fill;
  }
  return r;
}

Rank RankOf(const StrongProblem& problem, const StrongSolution& s) {
  return RankOfSheets(
      problem, s.Unplaced, s.sheets, [](const SheetLayout& x) { return x.StockIndex; },
      [](const SheetLayout& x) { return x.UsedArea; });
}

// A sheet of a solution while the search works on it; sheets cut to one
// pattern share it.
struct Sheet {
  int stock;
  std::shared_ptr<const SheetPlan> plan;
};

struct Built {
  std::vector<Sheet> sheets;
  int unplaced = 0;
};

Rank RankOf(const StrongProblem& problem, const Built& b) {
  return RankOfSheets(
      problem, b.unplaced, b.sheets, [](const Sheet& x) { return x.stock; },
      [](const Sheet& x) { return x.plan->Area; });
}

class Search {
 public:
  // `first`: the single search, or the first of several; it alone builds the
  // quick solution and starts from the pieces' plain areas.
  Search(const StrongProblem& problem, const StrongLimits& limits, StrongClock& clock,
         bool first = true)
      : problem_(problem), limits_(limits), clock_(clock), random_(limits.Seed), first_(first) {
    all_may_turn_ = problem.MayTurn;
    for (const StrongPiece& p : problem.pieces) {
      kinds_.push_back(
          PieceKind{p.PieceNo, p.Length, p.Height, p.Length * p.Height, p.KeepsDirection});
      all_may_turn_ = all_may_turn_ && MayTurn(problem, p);
      area_.push_back(p.Length * p.Height);
    }
    price_.assign(kinds_.size(), 1.0);
  }

  StrongSolution Run() {
    start_ = clock_.Now();
    last_report_ = start_;
    deadline_ = start_ + std::max(0.0, limits_.Seconds);
    bound_ = SheetLowerBound(problem_);
    never_ = PiecesFittingNoStock(problem_);
    for (const StrongPiece& p : problem_.pieces) pieces_ += p.Qty;
    // A quick solution first, so that there is one whenever the time runs out.
    int solutions_built = 0;
    if (first_) {
      SetValues(0.0);
      Keep(*Construct(1.0, true));
      ++solutions_built;
    }
    int restart = 0;
    double share = kRebuildShare;
    for (int cycle = 0; cycle < kCycles && !AtBound() && !cancelled_; ++cycle) {
      const double slot = (deadline_ - start_) / kCycles;
      const double slot_end = start_ + (cycle + 1) * slot;
      const double rebuild_until = slot_end - (1 - share) * slot;
      // Only a layout on one sheet fewer is better, and that search finds it.
      const bool one_build = have_best_ && AllPlaced(best_) && OneAboveBound(best_.sheets.size()) &&
                             best_.sheets.size() <= kWholeSolutionSheets;
      const Rank before = best_rank_;
      std::optional<Built> cycle_best;
      Rank cycle_rank{};
      for (; restart < std::max(1, limits_.MaxRestarts); ++restart) {
        if (restart > 0 && restart % kRestartPeriod == 0)
          std::fill(price_.begin(), price_.end(), 1.0);
        const bool plain = restart == 0 && first_;
        const double weight = plain ? 1.0 : RandomHeightWeight();
        SetValues(plain ? 0.0 : kRebuildNoise);
        if (AtBound()) break;
        std::optional<Built> built = Construct(weight, false);
        if (!built) break;
        ++solutions_built;
        Keep(*built);
        const Rank rank = RankOf(problem_, *built);
        if (!cycle_best || rank < cycle_rank) {
          cycle_best = *built;
          cycle_rank = rank;
        }
        if (AtBound() || one_build || OutOfTime(rebuild_until)) break;
        Learn(built->sheets);
      }
      const bool saved =
          best_rank_.unplaced < before.unplaced ||
          (best_rank_.unplaced == before.unplaced && best_rank_.sheets < before.sheets);
      share = saved || cycle + 1 < kCycles / 2 ? kRebuildShare : kStaleRebuildShare;
      if (!cycle_best && cycle == 0 && have_best_) {
        cycle_best = best_;
        cycle_rank = best_rank_;
      }
      if (cycle_best && AllPlaced(*cycle_best) && !AtBound()) {
        Repack(*cycle_best, slot_end);
        Keep(*cycle_best);
      }
    }
    Report();
    // A search that never finished a solution (one of several, stopped early)
    // placed nothing.
    if (!have_best_) best_.unplaced = pieces_;
    StrongSolution solution = SolutionOf(best_);
    solution.SolutionsBuilt = solutions_built;
    return solution;
  }

 private:
  // Pieces that fit no stock size are left out of what the search can still
  // better: the rest at its bound is as good as it gets.
  bool AllPlaced(const Built& built) const { return built.unplaced <= never_; }
  bool AtBound() const {
    return have_best_ && AllPlaced(best_) && static_cast<int>(best_.sheets.size()) <= bound_;
  }
  bool OneAboveBound(std::size_t sheets) const { return static_cast<int>(sheets) == bound_ + 1; }

  // Reads the clock and reports when due.
  double Tick() {
    const double now = clock_.Now();
    if (now - last_report_ >= kStrongReportEvery) {
      last_report_ = now;
      Report(now);
    }
    return now;
  }

  // Whether to stop: the time `until` has come, the deadline has, or the
  // caller has cancelled (either of the last two for good).
  bool OutOfTime(double until) {
    if (cancelled_) return true;
    const double now = Tick();
    if (now >= deadline_) cancelled_ = true;
    if (now >= until || cancelled_) return true;
    cancelled_ = limits_.Cancelled && limits_.Cancelled();
    return cancelled_;
  }

  // For the sheet builders and the search for one sheet fewer, which ask
  // between strips, pieces and orders, a microsecond or so apart: the clock
  // is read at every eighth ask (reading it at each took a twentieth of the
  // search).
  bool AskedToStop(double until) {
    if (cancelled_) return true;
    return ++asked_ % kClockEveryAsks == 0 && OutOfTime(until);
  }

  // The best solution's sheets and the pieces it leaves, or before there is
  // one, the pieces the solution being built has yet to place.
  void Report(std::optional<double> now = std::nullopt) {
    if (!limits_.Progress) return;
    const double t = now ? *now : clock_.Now();
    limits_.Progress(StrongProgress{t - start_, limits_.Seconds,
                                    static_cast<int>(best_.sheets.size()),
                                    have_best_ ? best_.unplaced : to_place_});
  }

  double RandomHeightWeight() {
    return std::uniform_real_distribution<double>(0.0, kMostHeightWeight)(random_);
  }

  void SetValues(double noise) {
    std::uniform_real_distribution<double> jitter(1 - noise, 1 + noise);
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      kinds_[k].Value = area_[k] * price_[k] * jitter(random_);
  }

  void Keep(const Built& built) {
    const Rank rank = RankOf(problem_, built);
    if (have_best_ && !(rank < best_rank_)) {
      if (best_rank_ < rank) return;
      if (!best_saw_work_) best_saw_work_ = SawWorkOfBuilt(best_);
      if (!(SawWorkOfBuilt(built) < *best_saw_work_)) return;
    }
    best_ = built;
    best_rank_ = rank;
    have_best_ = true;
    best_saw_work_.reset();
  }

  SawWork SawWorkOfBuilt(const Built& built) const {
    return SawWorkOfSheets(problem_, built.sheets, [](const Sheet& sheet) {
      return std::pair{sheet.stock, &sheet.plan->pieces};
    });
  }

  // The best of strips either way and pieces one by one; a full build
  // ends where the deadline finds it (the sheet then is given up).
  SheetPlan BestPlan(const std::vector<int>& left, int stock, double height_weight, bool quick) {
    const StrongStock& st = problem_.stock[stock];
    SheetRules rules{st.Length,
                     st.Height,
                     problem_.SawKerf,
                     problem_.MayTurn,
                     problem_.MaxPiecesPerSheet,
                     height_weight,
                     false,
                     quick,
                     0,
                     {}};
    if (!quick) rules.Stop = [this] { return AskedToStop(deadline_); };
    SheetPlan plan = BuildSheet(kinds_, left, rules);
    if (quick) return plan;
    // On a square sheet with every piece free to turn, strips the other way
    // are the same strips mirrored.
    if (!all_may_turn_ || st.Length != st.Height) {
      rules.Transposed = true;
      SheetPlan across = BuildSheet(kinds_, left, rules);
      if (across.Value > plan.Value) plan = std::move(across);
    }
    rules.Beat = plan.Value;
    SheetPlan split = BuildSplitSheet(kinds_, left, rules);
    return split.Value > plan.Value ? split : plan;
  }

  // One solution, sheet by sheet, of quick fills or of full ones; those are
  // given up when the time runs out first.
  std::optional<Built> Construct(double height_weight, bool quick) {
    Built s;
    std::vector<int> left;
    for (const StrongPiece& p : problem_.pieces) left.push_back(p.Qty);
    std::vector<int> stock_left;
    for (const StrongStock& st : problem_.stock) stock_left.push_back(st.Qty);
    to_place_ = pieces_;
    for (;;) {
      if (quick)
        Tick();
      else if (OutOfTime(deadline_))
        return std::nullopt;
      const int sheet = NextStock(left, stock_left);
      if (sheet < 0) break;
      const auto plan =
          std::make_shared<const SheetPlan>(BestPlan(left, sheet, height_weight, quick));
      if (plan->pieces.empty()) break;
      // The same pattern again while its pieces and the stock last.
      std::vector<int> used(kinds_.size(), 0);
      for (int k : plan->kinds) ++used[k];
      int sheets = stock_left[sheet];
      for (std::size_t k = 0; k < used.size(); ++k)
        if (used[k] > 0) sheets = std::min(sheets, left[k] / used[k]);
      for (std::size_t k = 0; k < used.size(); ++k) left[k] -= sheets * used[k];
      stock_left[sheet] -= sheets;
      to_place_ -= sheets * static_cast<int>(plan->kinds.size());
      for (int n = 0; n < sheets; ++n) s.sheets.push_back(Sheet{sheet, plan});
    }
    for (int n : left) s.unplaced += n;
    return s;
  }

  // The first stock size with sheets left that some remaining piece fits.
  int NextStock(const std::vector<int>& left, const std::vector<int>& stock_left) const {
    for (std::size_t i = 0; i < problem_.stock.size(); ++i) {
      if (stock_left[i] <= 0) continue;
      const StrongStock& st = problem_.stock[i];
      for (std::size_t k = 0; k < left.size(); ++k)
        if (left[k] > 0 && Fits(problem_.pieces[k], st.Length, st.Height, problem_))
          return static_cast<int>(i);
    }
    return -1;
  }

  // Pieces on a sheet that is filled to f are worth 1/f of their area next
  // time: the waste of a sheet is charged to the pieces that caused it.
  void Learn(const std::vector<Sheet>& sheets) {
    std::vector<double> sum(kinds_.size(), 0);
    std::vector<int> count(kinds_.size(), 0);
    for (const Sheet& sheet : sheets) {
      const double fill = std::max(Fill(sheet), kLeastChargedFill);
      for (int k : sheet.plan->kinds) {
        sum[k] += 1 / fill;
        ++count[k];
      }
    }
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (count[k] > 0)
        price_[k] = (1 - kValueSmoothing) * price_[k] + kValueSmoothing * sum[k] / count[k];
  }

  double Fill(const Sheet& s) const { return s.plan->Area / StockArea(problem_.stock[s.stock]); }

  // Lays sheets of the solution out again until `until`: the search for one
  // sheet fewer (while the solution is small enough) and the repacking of a
  // few sheets take turns, each while it has used no more than its share of
  // the time: even, or most of it for the search one sheet above the bound.
  void Repack(Built& built, double until) {
    std::vector<Sheet>& sheets = built.sheets;
    for (; repacks_ < limits_.MaxRepacks && sheets.size() >= 2 &&
           static_cast<int>(sheets.size()) > bound_;
         ++repacks_) {
      if (OutOfTime(until)) break;
      const int weakest = Weakest(sheets);
      const double times = sheets.size() == 2             ? kTwoSheetSavingTimes
                           : OneAboveBound(sheets.size()) ? kOneAboveBoundSavingTimes
                                                          : 1;
      const bool save =
          sheets.size() <= kWholeSolutionSheets && saving_time_ <= times * repacking_time_;
      const double start = clock_.Now();
      if (save)
        SaveSheet(sheets, weakest, until);
      else
        RepackFew(sheets, weakest);
      (save ? saving_time_ : repacking_time_) += clock_.Now() - start;
    }
  }

  // Takes the pieces of the least filled sheet and of one or two others and
  // lays them out again on those sheets, the others first, with random
  // values. A new layout is kept when the least filled of its sheets is no
  // fuller than the old least filled one, so that sheet slowly empties; when
  // the others take every piece, a sheet is saved.
  void RepackFew(std::vector<Sheet>& sheets, int weakest) {
    std::vector<int> chosen = Partners(sheets, weakest);
    std::vector<int> pool(kinds_.size(), 0);
    for (int k : sheets[weakest].plan->kinds) ++pool[k];
    for (int i : chosen)
      for (int k : sheets[i].plan->kinds) ++pool[k];
    SetValues(kRepackNoise);
    const double weight = RandomHeightWeight();
    std::vector<SheetPlan> plans;
    for (int i : chosen) {
      plans.push_back(BestPlan(pool, sheets[i].stock, weight, false));
      for (int k : plans.back().kinds) --pool[k];
    }
    const bool emptied = std::all_of(pool.begin(), pool.end(), [](int n) { return n == 0; });
    if (!emptied) {
      plans.push_back(BestPlan(pool, sheets[weakest].stock, weight, false));
      for (int k : plans.back().kinds) --pool[k];
      if (std::any_of(pool.begin(), pool.end(), [](int n) { return n != 0; })) return;
      double low = std::numeric_limits<double>::max();
      for (std::size_t j = 0; j < plans.size(); ++j) {
        const int stock = j < chosen.size() ? sheets[chosen[j]].stock : sheets[weakest].stock;
        low = std::min(low, plans[j].Area / StockArea(problem_.stock[stock]));
      }
      if (low > Fill(sheets[weakest]) + Tolerance(1)) return;
    }
    for (std::size_t j = 0; j < chosen.size(); ++j)
      sheets[chosen[j]].plan = std::make_shared<const SheetPlan>(std::move(plans[j]));
    if (emptied) {
      sheets.erase(sheets.begin() + weakest);
    } else {
      sheets[weakest].plan = std::make_shared<const SheetPlan>(std::move(plans.back()));
    }
  }

  int Weakest(const std::vector<Sheet>& sheets) const {
    int weakest = 0;
    for (std::size_t i = 1; i < sheets.size(); ++i)
      if (Fill(sheets[i]) < Fill(sheets[weakest])) weakest = static_cast<int>(i);
    return weakest;
  }

  // Looks for a layout of all pieces on every sheet but the least filled
  // one, and takes it when found. The search goes on where it stopped while
  // it aims at the same stock.
  void SaveSheet(std::vector<Sheet>& sheets, int weakest, double until) {
    std::vector<int> stocks;
    for (std::size_t i = 0; i < sheets.size(); ++i)
      if (static_cast<int>(i) != weakest) stocks.push_back(sheets[i].stock);
    if (!whole_ || whole_stocks_ != stocks) {
      std::vector<int> pieces;
      for (const Sheet& sheet : sheets)
        pieces.insert(pieces.end(), sheet.plan->kinds.begin(), sheet.plan->kinds.end());
      std::vector<SequenceSheet> targets;
      for (int stock : stocks)
        targets.push_back(
            SequenceSheet{problem_.stock[stock].Length, problem_.stock[stock].Height});
      const SequenceRules rules{problem_.SawKerf, problem_.MayTurn, problem_.MaxPiecesPerSheet};
      whole_ = std::make_unique<SheetPacking>(kinds_, pieces, targets, rules);
      whole_stocks_ = stocks;
    }
    if (!whole_->Go(kWholeTries, random_, [&] { return AskedToStop(until); })) return;
    std::vector<SheetPlan> plans = whole_->Plans();
    whole_.reset();
    if (!std::all_of(plans.begin(), plans.end(), CutInProgramStages)) return;
    std::vector<Sheet> fewer;
    for (std::size_t j = 0; j < plans.size(); ++j)
      if (!plans[j].pieces.empty())
        fewer.push_back(Sheet{stocks[j], std::make_shared<const SheetPlan>(std::move(plans[j]))});
    sheets = std::move(fewer);
  }

  // One other sheet from among the least filled, and half the time a second
  // one from any.
  std::vector<int> Partners(const std::vector<Sheet>& sheets, int weakest) {
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(sheets.size()); ++i)
      if (i != weakest) others.push_back(i);
    const std::size_t choice = std::min(kPartnerChoice, others.size());
    std::partial_sort(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(choice),
                      others.end(),
                      [&](int a, int b) { return Fill(sheets[a]) < Fill(sheets[b]); });
    std::vector<int> chosen{
        others[std::uniform_int_distribution<std::size_t>(0, choice - 1)(random_)]};
    if (others.size() >= 2 && std::bernoulli_distribution(kSecondPartnerChance)(random_)) {
      std::uniform_int_distribution<std::size_t> any(0, others.size() - 1);
      int second = others[any(random_)];
      while (second == chosen[0]) second = others[any(random_)];
      chosen.push_back(second);
    }
    return chosen;
  }

  StrongSolution SolutionOf(const Built& built) const {
    StrongSolution s;
    // A pattern repeated on thousands of sheets is one plan: its number lets
    // the run group them without comparing their pieces again.
    std::unordered_map<const SheetPlan*, int> plans;
    for (const Sheet& sheet : built.sheets) {
      const int plan =
          plans.try_emplace(sheet.plan.get(), static_cast<int>(plans.size())).first->second;
      const std::shared_ptr<const std::vector<PlacedPiece>> pieces(sheet.plan, &sheet.plan->pieces);
      s.sheets.push_back(SheetLayout{sheet.stock, pieces, sheet.plan->Area, plan});
    }
    s.Unplaced = built.unplaced;
    return s;
  }

  const StrongProblem& problem_;
  const StrongLimits& limits_;
  StrongClock& clock_;
  std::mt19937 random_;
  bool first_;
  std::vector<PieceKind> kinds_;
  bool all_may_turn_ = true;  // no piece keeps its direction and the problem may turn them
  std::vector<double> area_;
  std::vector<double> price_;
  double start_ = 0, deadline_ = 0, last_report_ = 0;
  int bound_ = 0;
  int never_ = 0;  // pieces that fit no stock size
  int pieces_ = 0;
  int to_place_ = 0;  // pieces the solution being built has yet to place
  Built best_;
  Rank best_rank_{};
  std::optional<SawWork> best_saw_work_;  // of best_, once a tie asked for it
  bool have_best_ = false;
  bool cancelled_ = false;
  unsigned asked_ = 0;  // asks whether to stop, for AskedToStop
  int repacks_ = 0;
  double saving_time_ = 0, repacking_time_ = 0;  // taken by each way of repacking
  std::unique_ptr<SheetPacking> whole_;
  std::vector<int> whole_stocks_;  // of the sheets `whole_` aims at
};

// A piece or sheet grown by one kerf: what a cut beside it takes.
struct Box {
  double w, h;
  int qty;
};

struct Boxes {
  double W = 0, H = 0;
  std::vector<Box> items;  // only those that fit the sheet
};

std::optional<Boxes> BoxesOf(const StrongProblem& problem) {
  if (problem.stock.empty()) return std::nullopt;
  const StrongStock& first = problem.stock.front();
  for (const StrongStock& st : problem.stock)
    if (st.Length != first.Length || st.Height != first.Height) return std::nullopt;
  const double k = problem.SawKerf;
  Boxes b{first.Length + k, first.Height + k, {}};
  for (const StrongPiece& p : problem.pieces)
    if (p.Qty > 0 && Fits(p, first.Length, first.Height, problem))
      b.items.push_back(Box{p.Length + k, p.Height + k, p.Qty});
  return b;
}

int Ceil(double x) { return static_cast<int>(std::ceil(x - Tolerance(x))); }

// Pieces bigger than half the sheet both ways never share one; with p and q
// the sizes of some smaller piece, the pieces longer than W - p and higher
// than H - q leave no room beside them for a piece at least p x q, so those
// pieces must go into the room the other big ones leave, or onto new sheets.
// `w` and `h` give a box's sizes as the bound sees them.
template <class Width, class Height>
int BigPieceBound(const Boxes& b, double W, double H, Width w, Height h) {
  const double eps = Tolerance(std::max(W, H));
  std::vector<double> ps{0}, qs{0};
  for (const Box& x : b.items) {
    if (w(x) <= W / 2 + eps) ps.push_back(w(x));
    if (h(x) <= H / 2 + eps) qs.push_back(h(x));
  }
  int best = 0;
  for (double p : ps)
    for (double q : qs) {
      int alone = 0, big = 0;
      double area = 0;  // of the big pieces and the ones at least p x q
      for (const Box& x : b.items) {
        if (w(x) > W - p + eps && h(x) > H - q + eps) {
          alone += x.qty;
        } else if (w(x) > W / 2 + eps && h(x) > H / 2 + eps) {
          big += x.qty;
          area += x.w * x.h * x.qty;
        } else if (w(x) + eps >= p && h(x) + eps >= q) {
          area += x.w * x.h * x.qty;
        }
      }
      best = std::max(best, alone + big + std::max(0, Ceil((area - big * W * H) / (W * H))));
    }
  return best;
}

// Pieces higher than half the sheet cannot lie one above another.
int SideBySideBound(const Boxes& b) {
  double along = 0, up = 0;
  for (const Box& x : b.items) {
    if (x.h > b.H / 2 + Tolerance(b.H)) along += x.w * x.qty;
    if (x.w > b.W / 2 + Tolerance(b.W)) up += x.h * x.qty;
  }
  return std::max(Ceil(along / b.W), Ceil(up / b.H));
}

}  // namespace

int PiecesFittingNoStock(const StrongProblem& problem) {
  int never = 0;
  for (const StrongPiece& p : problem.pieces)
    if (std::none_of(problem.stock.begin(), problem.stock.end(),
                     [&](const StrongStock& st) { return Fits(p, st.Length, st.Height, problem); }))
      never += p.Qty;
  return never;
}

int SheetAreaBound(const StrongProblem& problem) {
  const std::optional<Boxes> b = BoxesOf(problem);
  if (!b) return 0;
  double area = 0;
  for (const Box& x : b->items) area += x.w * x.h * x.qty;
  return Ceil(area / (b->W * b->H));
}

int SheetLowerBound(const StrongProblem& problem) {
  const std::optional<Boxes> b = BoxesOf(problem);
  if (!b) return 0;
  int bound = SheetAreaBound(problem);
  if (problem.MaxPiecesPerSheet > 0) {
    int pieces = 0;
    for (const Box& x : b->items) pieces += x.qty;
    bound = std::max(bound, (pieces + problem.MaxPiecesPerSheet - 1) / problem.MaxPiecesPerSheet);
  }
  if (!problem.MayTurn) {
    bound = std::max(bound, SideBySideBound(*b));
    bound = std::max(bound, BigPieceBound(
                                *b, b->W, b->H, [](const Box& x) { return x.w; },
                                [](const Box& x) { return x.h; }));
  } else {
    // Turned pieces: a square as large as the sheet's longer side holds
    // whatever the sheet holds, and there a piece's shorter side decides.
    const double side = std::max(b->W, b->H);
    const auto shorter = [](const Box& x) { return std::min(x.w, x.h); };
    bound = std::max(bound, BigPieceBound(*b, side, side, shorter, shorter));
  }
  return bound;
}

StrongSolution SolveStrong(const StrongProblem& problem, const StrongLimits& limits) {
  SteadyStrongClock steady;
  StrongClock& clock = limits.Clock ? *limits.Clock : steady;
  StrongLimits side_by_side = limits;
  side_by_side.Threads = StrongThreadsToUse(limits.Threads);
  if (side_by_side.Threads == 1) return Search(problem, limits, clock).Run();
  const int bound = SheetLowerBound(problem);
  const int never = PiecesFittingNoStock(problem);
  int pieces = 0;
  for (const StrongPiece& p : problem.pieces) pieces += p.Qty;
  return SolveSideBySide(
      side_by_side, clock, pieces,
      [&](const StrongLimits& own, int index) {
        return Search(problem, own, clock, index == 0).Run();
      },
      [&](const StrongSolution& s) {
        return s.Unplaced <= never && static_cast<int>(s.sheets.size()) <= bound;
      },
      [&](const StrongSolution& a, const StrongSolution& b) {
        return BetterSolution(problem, a, b);
      });
}

bool BetterSolution(const StrongProblem& problem, const StrongSolution& a,
                    const StrongSolution& b) {
  const Rank ra = RankOf(problem, a), rb = RankOf(problem, b);
  if (ra < rb || rb < ra) return ra < rb;
  return SawWorkOf(problem, a) < SawWorkOf(problem, b);
}

}  // namespace pw
