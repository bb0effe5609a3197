// The whole strong layout run, the program's run it compares with included,
// against its time limit on the largest jobs a file can hold: it must end
// within the limit and a tenth. Exit status 1 when a run went past that.
//   strong_time_limit_bench [--threads N] [SECONDS...]   (default 0.5 2 5)
// --threads N: the searches side by side (0, the default: one per hardware
// thread; 1: the single search).

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_jobs.h"
#include "engine/layout_output.h"
#include "engine/seeded_random.h"
#include "engine/strong_layout_run.h"
#include "engine/strong_portfolio.h"

namespace pw {
namespace {

struct NamedJob {
  const char* name;
  JobData job;
};

// Wall seconds of one run, and its sheets.
double TimeRun(const JobData& job, const OperationParameters& params, double seconds, int threads,
               int& sheets) {
  JobData copy = job;
  MessageSet messages;
  SilentLayoutOutput output;
  bench::NullPlacements placements;
  bench::NullInteraction interaction;
  SeededRandom random(1);
  StrongLimits limits;
  limits.Seconds = seconds;
  limits.Threads = threads;
  const auto start = std::chrono::steady_clock::now();
  StrongLayoutRun run(LayoutRunInput{copy, messages, params},
                      LayoutRunPorts{output, placements, interaction, random}, limits);
  run.RunLayout();
  sheets = run.Summary().SheetNo;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Main(int argc, char** argv) {
  std::vector<double> limits;
  int threads = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--threads" && i + 1 < argc)
      threads = std::stoi(argv[++i]);
    else
      limits.push_back(std::stod(argv[i]));
  }
  if (limits.empty()) limits = {0.5, 2, 5};
  const std::vector<NamedJob> jobs = {{"full", bench::FullJob()},
                                      {"hostile", bench::HostileJob()},
                                      {"largest", bench::LargestJob()}};
  int over = 0;
  std::printf("%d threads\n", StrongThreadsToUse(threads));
  std::printf("%-8s %-8s %7s %9s %7s %6s\n", "job", "turning", "limit s", "used s", "used %",
              "sheets");
  for (const NamedJob& j : jobs)
    for (const bool fixed : {true, false})
      for (const double limit : limits) {
        OperationParameters params;
        params.SetSizeVariation(3);
        params.SetIterations(5);
        params.SetEfficiencyTarget(98);
        params.SetFixedOrientation(fixed);
        int sheets = 0;
        const double used = TimeRun(j.job, params, limit, threads, sheets);
        const bool late = used > 1.1 * limit;
        over += late;
        std::printf("%-8s %-8s %7.2f %9.3f %6.0f%% %6d%s\n", j.name, fixed ? "no" : "yes", limit,
                    used, 100 * used / limit, sheets, late ? "  past the limit and a tenth" : "");
      }
  return over == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) { return pw::Main(argc, argv); }
