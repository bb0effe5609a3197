// The strong optimizer against the program's own run on the standard class
// instances (Berkey-Wang 1-6, Martello-Vigo 7-10; 20 and 40 items): sheets
// per class and in total, the area bound, the lower bound the search stops
// at, the best published result, and the time taken per instance.
//
//   strong_optimizer_bench [BENCH-DATA-FOLDER] [--time-limit SECONDS] [--fixed | --turning] [--each]
//
// The folder holds 2dpacklib-instances.txt and best-known-oriented.txt. Two
// tables: pieces fixed as given (where the best published results are known)
// and pieces free to turn (beside the bounds only); --each adds a line per
// instance.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_jobs.h"
#include "engine/guillotine_check.h"
#include "engine/layout_check.h"
#include "engine/layout_run.h"
#include "engine/seeded_random.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_search.h"
#include "records/piece_order.h"

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;

struct Instance {
  std::string name;
  int cls = 0, items = 0;
  JobData job;
};

class QuietInteraction final : public LayoutInteraction {
 public:
  void Notice(std::string_view) override { ++notices; }
  void WaitAfterSheet() override {}
  int notices = 0;
};

// "clCC_NNN_II;types;W;H;w,h[,count];..." for the class instances a job holds.
bool ParseInstance(const std::string& line, Instance& out) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ';');) fields.push_back(f);
  if (fields.size() < 5 || fields[0].rfind("cl", 0) != 0) return false;
  out.name = fields[0];
  out.cls = std::stoi(fields[0].substr(2, 2));
  out.items = std::stoi(fields[0].substr(5, 3));
  if (out.items != 20 && out.items != 40) return false;
  out.job = JobData{};
  out.job.SetSheetLength(1, std::stod(fields[2]));
  out.job.SetSheetHeight(1, std::stod(fields[3]));
  out.job.SetSheetQuantity(1, 999);
  int n = 0;
  for (std::size_t i = 4; i < fields.size(); ++i) {
    double w = 0, h = 0;
    int count = 1;
    if (std::sscanf(fields[i].c_str(), "%lf,%lf,%d", &w, &h, &count) < 2 || ++n > kRunPieceSizes) return false;
    out.job.SetPieceLength(n, w);
    out.job.SetPieceHeight(n, h);
    out.job.SetPieceQuantity(n, static_cast<std::int16_t>(count));
  }
  OrderPiecesByArea(out.job);
  return true;
}

struct RunResult {
  int sheets = 0;
  double seconds = 0;
  int faults = 0;
  int max_stages = 0;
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
  const auto faults = CheckLayoutBooks(FinishedRun{inst.job, job, placements.records, left, params.FixedOrientation()});
  r.faults = static_cast<int>(faults.size());
  for (const auto& f : faults) std::fprintf(stderr, "%s: %s\n", inst.name.c_str(), f.c_str());
  for (const PlacementRecord& rec : placements.records) {
    const int stages = GuillotineStages(rec);
    if (stages < 0 || stages > kProgramCutStages) ++r.faults;
    r.max_stages = std::max(r.max_stages, stages);
  }
  return r;
}

struct ClassTotals {
  int instances = 0, own_run = 0, strong = 0, area = 0, bound = 0, worse = 0, faults = 0, stages = 0;
  double own_s = 0, strong_s = 0, strong_max_s = 0;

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
  }
};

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
  std::printf("%-6s %5s %3d %9d %7d %6d %6d %6s %6d %6d %9.1f %9.1f %9.1f\n", cls.c_str(), items.c_str(),
              t.instances, t.own_run, t.strong, t.area, t.bound,
              known > 0 ? std::to_string(known).c_str() : "-", t.worse, t.stages, 1000 * t.own_s / n,
              1000 * t.strong_s / n, 1000 * t.strong_max_s);
}

// One table: every class instance with pieces fixed or free to turn.
int Table(const std::vector<Instance>& instances, const std::map<std::string, int>& best, bool fixed,
          double seconds, bool each) {
  OperationParameters params;
  params.SetSizeVariation(3);
  params.SetIterations(5);
  params.SetEfficiencyTarget(98);
  params.SetFixedOrientation(fixed);
  StrongLimits limits;
  limits.Seconds = seconds;

  std::map<std::pair<int, int>, ClassTotals> totals;
  for (const Instance& inst : instances) {
    const RunResult own = Measure(inst, params, [](const LayoutRunInput& i, const LayoutRunPorts& p) {
      LayoutRun run(i, p);
      run.RunLayout();
      return run.Pieces();
    });
    const RunResult strong = Measure(inst, params, [&](const LayoutRunInput& i, const LayoutRunPorts& p) {
      StrongLayoutRun run(i, p, limits);
      run.RunLayout();
      return run.Pieces();
    });
    ClassTotals& t = totals[{inst.cls, inst.items}];
    const StrongProblem problem = ProblemOf(inst.job, params);
    if (each)
      std::printf("%-12s own run %4d strong %4d bound %4d %7.1f ms\n", inst.name.c_str(), own.sheets,
                  strong.sheets, SheetLowerBound(problem), 1000 * strong.seconds);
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
  }

  std::printf("%s, %.2f s each\n", fixed ? "no turning" : "turning allowed", seconds);
  std::printf("%-6s %5s %3s %9s %7s %6s %6s %6s %6s %6s %9s %9s %9s\n", "class", "items", "n", "own run",
              "strong", "area", "bound", "best", "worse", "stages", "own ms", "strong ms", "max ms");
  ClassTotals all;
  int all_best = 0;
  for (const auto& [key, t] : totals) {
    int known = 0;
    if (fixed) {
      const auto b = best.find("CLASS_" + std::to_string(key.first) + "_" + std::to_string(key.second));
      if (b != best.end()) known = b->second;
    }
    PrintRow(std::to_string(key.first), std::to_string(key.second), t, known);
    all.Add(t);
    all_best += known;
  }
  PrintRow("total", "", all, all_best);
  if (all_best > 0) std::printf("strong vs best known: %+.2f%%\n", 100.0 * (all.strong - all_best) / all_best);
  std::printf("strong vs area bound: %+.2f%%; layout check faults: %d\n\n",
              100.0 * (all.strong - all.area) / std::max(1, all.area), all.faults);
  return all.faults;
}

int Main(int argc, char** argv) {
  std::string folder = "../shared/bench-data";
  double seconds = 0.5;
  bool fixed = true, turning = true, each = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--time-limit" && i + 1 < argc) seconds = std::stod(argv[++i]);
    else if (a == "--fixed") turning = false;
    else if (a == "--turning") fixed = false;
    else if (a == "--each") each = true;
    else folder = a;
  }
  std::ifstream in(folder + "/2dpacklib-instances.txt");
  if (!in) {
    std::fprintf(stderr, "cannot read %s/2dpacklib-instances.txt\n", folder.c_str());
    return 2;
  }
  const auto best = BestKnown(folder + "/best-known-oriented.txt");
  std::vector<Instance> instances;
  Instance inst;
  for (std::string line; std::getline(in, line);)
    if (ParseInstance(line, inst)) instances.push_back(inst);

  int faults = 0;
  if (fixed) faults += Table(instances, best, true, seconds, each);
  if (turning) faults += Table(instances, best, false, seconds, each);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) { return pw::Main(argc, argv); }
