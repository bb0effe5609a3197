// The strong optimizer against the program's own run on the standard class
// instances (Berkey-Wang 1-6, Martello-Vigo 7-10; 20 and 40 items): sheets
// per class and in total, the area bound, the lower bound the search stops
// at, the best published result, and the time taken per instance.
//
//   strong_optimizer_bench [BENCH-DATA-FOLDER] [--time-limit SECONDS] [--threads N]
//                          [--fixed | --turning] [--each] [--only NAME-PREFIX]
//
// The folder holds 2dpacklib-instances.txt and best-known-oriented.txt;
// without one, the class instances of the tests are read (and no best
// published results shown). Two
// tables: pieces fixed as given (where the best published results are known)
// and pieces free to turn (beside the bounds only); --each adds a line per
// instance. The cuts and cut length are those of the strong layouts' cut
// sequences (without edge trim), summed over every sheet.
// --threads N runs N searches side by side (0, the default: one per
// hardware thread; 1: the single search); --only keeps the instances whose
// names begin so (cl06_040 for class 6 with 40 items).

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_jobs.h"
#include "engine/cut_sequence.h"
#include "engine/guillotine_check.h"
#include "engine/layout_check.h"
#include "engine/layout_run.h"
#include "engine/seeded_random.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_portfolio.h"
#include "engine/strong_search.h"
#include "support/class_instances.h"

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;

using Instance = ClassInstance;

class QuietInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view) override { ++notices; }
  void WaitAfterSheet() override {}
  int notices = 0;
};

struct RunResult {
  int sheets = 0;
  double seconds = 0;
  int faults = 0;
  int max_stages = 0;
  int cuts = 0;
  double cut_length = 0;
};

template <class Run>
RunResult Measure(const Instance& inst, const OperationParameters& params, Run&& run) {
  JobData job = inst.job;
  MessageSet messages;
  SilentLayoutOutput output;
  bench::KeptPlacements placements;
  QuietInteraction interaction;
  SeededRandom random(12345);
  const auto start = Clock::now();
  const PieceTable left = run(LayoutRunInput{job, messages, params},
                              LayoutRunPorts{output, placements, interaction, random});
  RunResult r;
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.sheets = static_cast<int>(placements.records.size());
  const auto faults = CheckLayoutBooks(
      FinishedRun{inst.job, job, placements.records, left, params.FixedOrientation()});
  r.faults = static_cast<int>(faults.size());
  for (const auto& f : faults) std::fprintf(stderr, "%s: %s\n", inst.name.c_str(), f.c_str());
  for (const PlacementRecord& rec : placements.records) {
    const CutSequence cuts = CutSequenceOf(
        rec, CutFrame{inst.job.SheetLength(1), inst.job.SheetHeight(1), 0, inst.job.SawKerf()});
    if (!cuts.Cuttable()) ++r.faults;
    r.cuts += cuts.Totals.Cuts;
    r.cut_length += cuts.Totals.Length;
    const int stages = GuillotineStages(rec);
    if (stages < 0 || stages > kProgramCutStages) ++r.faults;
    r.max_stages = std::max(r.max_stages, stages);
  }
  return r;
}

struct ClassTotals {
  int instances = 0, own_run = 0, strong = 0, area = 0, bound = 0, worse = 0, faults = 0,
      stages = 0;
  double own_s = 0, strong_s = 0, strong_max_s = 0;
  int cuts = 0;
  double cut_length = 0;

  void Add(const ClassTotals& t) {
    instances += t.instances;
    own_run += t.own_run;
    strong += t.strong;
    area += t.area;
    bound += t.bound;
    worse += t.worse;
    faults += t.faults;
    stages = std::max(stages, t.stages);
    own_s += t.own_s;
    strong_s += t.strong_s;
    strong_max_s = std::max(strong_max_s, t.strong_max_s);
    cuts += t.cuts;
    cut_length += t.cut_length;
  }
};

// Keeps the lowest sheet count of any method for each group: with 27 from one method and 25 from
// another, the group gets 25. Reading ends at the first entry that is not two words and a number,
// and a file that cannot be opened gives an empty map.
std::map<std::string, int> BestKnown(const std::string& file) {
  std::map<std::string, int> best;
  std::ifstream in(file);
  std::string method, group;
  int sheets = 0;
  while (in >> method >> group >> sheets) {
    auto it = best.find(group);
    if (it == best.end() || sheets < it->second) best[group] = sheets;
  }
  return best;
}

void PrintRow(const std::string& cls, const std::string& items, const ClassTotals& t, int known) {
  const double n = std::max(1, t.instances);
  std::printf("%-6s %5s %3d %9d %7d %6d %6d %6s %6d %6d %9.1f %9.1f %9.1f %7d %10.0f\n",
              cls.c_str(), items.c_str(), t.instances, t.own_run, t.strong, t.area, t.bound,
              known > 0 ? std::to_string(known).c_str() : "-", t.worse, t.stages,
              1000 * t.own_s / n, 1000 * t.strong_s / n, 1000 * t.strong_max_s, t.cuts,
              t.cut_length);
}

// One table: every class instance with pieces fixed or free to turn.
int Table(const std::vector<Instance>& instances, const std::map<std::string, int>& best,
          bool fixed, double seconds, int threads, bool each) {
  OperationParameters params;
  params.SetSizeVariation(3);
  params.SetIterations(5);
  params.SetEfficiencyTarget(98);
  params.SetFixedOrientation(fixed);
  StrongLimits limits;
  limits.Seconds = seconds;
  limits.Threads = threads;

  std::map<std::pair<int, int>, ClassTotals> totals;
  for (const Instance& inst : instances) {
    const RunResult own =
        Measure(inst, params, [](const LayoutRunInput& i, const LayoutRunPorts& p) {
          LayoutRun run(i, p);
          run.RunLayout();
          return run.Pieces();
        });
    const RunResult strong =
        Measure(inst, params, [&](const LayoutRunInput& i, const LayoutRunPorts& p) {
          StrongLayoutRun run(i, p, limits);
          run.RunLayout();
          return run.Pieces();
        });
    ClassTotals& t = totals[{inst.cls, inst.items}];
    const StrongProblem problem = ProblemOf(inst.job, params);
    if (each)
      std::printf("%-12s own run %4d strong %4d bound %4d %7.1f ms cuts %4d length %8.0f\n",
                  inst.name.c_str(), own.sheets, strong.sheets, SheetLowerBound(problem),
                  1000 * strong.seconds, strong.cuts, strong.cut_length);
    ++t.instances;
    t.own_run += own.sheets;
    t.strong += strong.sheets;
    t.area += SheetAreaBound(problem);
    t.bound += SheetLowerBound(problem);
    t.worse += strong.sheets > own.sheets;
    t.faults += strong.faults + own.faults;
    t.stages = std::max(t.stages, strong.max_stages);
    t.own_s += own.seconds;
    t.strong_s += strong.seconds;
    t.strong_max_s = std::max(t.strong_max_s, strong.seconds);
    t.cuts += strong.cuts;
    t.cut_length += strong.cut_length;
  }

  std::printf("%s, %.2f s each, %d threads\n", fixed ? "no turning" : "turning allowed", seconds,
              StrongThreadsToUse(threads));
  std::printf("%-6s %5s %3s %9s %7s %6s %6s %6s %6s %6s %9s %9s %9s %7s %10s\n", "class", "items",
              "n", "own run", "strong", "area", "bound", "best", "worse", "stages", "own ms",
              "strong ms", "max ms", "cuts", "cut len");
  ClassTotals all;
  int all_best = 0;
  for (const auto& [key, t] : totals) {
    int known = 0;
    if (fixed) {
      const auto b =
          best.find("CLASS_" + std::to_string(key.first) + "_" + std::to_string(key.second));
      if (b != best.end()) known = b->second;
    }
    PrintRow(std::to_string(key.first), std::to_string(key.second), t, known);
    all.Add(t);
    all_best += known;
  }
  PrintRow("total", "", all, all_best);
  if (all_best > 0)
    std::printf("strong vs best known: %+.2f%%\n", 100.0 * (all.strong - all_best) / all_best);
  std::printf("strong vs area bound: %+.2f%%; layout check faults: %d\n\n",
              100.0 * (all.strong - all.area) / std::max(1, all.area), all.faults);
  return all.faults;
}

constexpr const char* kTestInstances =
    PANELWISE_SOURCE_DIR "/tests/engine/fixtures/class_instances.txt";

int Main(int argc, char** argv) {
  std::string folder = "../shared/bench-data";
  bool folder_given = false;
  double seconds = 0.5;
  int threads = 0;
  bool fixed = true, turning = true, each = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--time-limit" && i + 1 < argc)
      seconds = std::stod(argv[++i]);
    else if (a == "--threads" && i + 1 < argc)
      threads = std::stoi(argv[++i]);
    else if (a == "--fixed")
      turning = false;
    else if (a == "--turning")
      fixed = false;
    else if (a == "--each")
      each = true;
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else {
      folder = a;
      folder_given = true;
    }
  }
  std::vector<Instance> instances = ReadClassInstances(folder + "/2dpacklib-instances.txt");
  // A clone without the shared instances has the class instances the tests use.
  if (instances.empty() && !folder_given) instances = ReadClassInstances(kTestInstances);
  if (instances.empty()) {
    std::fprintf(stderr, "cannot read %s/2dpacklib-instances.txt\n", folder.c_str());
    return 2;
  }
  const auto best = BestKnown(folder + "/best-known-oriented.txt");
  std::erase_if(instances, [&](const Instance& i) { return i.name.rfind(only, 0) != 0; });

  int faults = 0;
  if (fixed) faults += Table(instances, best, true, seconds, threads, each);
  if (turning) faults += Table(instances, best, false, seconds, threads, each);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) { return pw::Main(argc, argv); }
