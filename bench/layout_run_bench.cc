// Whole layout runs: every sheet searched at three tolerances with five
// trials each (the 98 % target is never reached), kerf 0.125.

#include <benchmark/benchmark.h>

#include "engine/layout_run.h"
#include "bench_jobs.h"
#include "engine/seeded_random.h"

namespace {

using pw::bench::NullInteraction;
using pw::bench::NullPlacements;

// Times one job over and over. The job is built once by the caller, outside the timed loop, and
// the sheet count is reported next to the time, so that a change in speed can be told from a
// change in the layout.
void RunJob(benchmark::State& state, const pw::JobData& job) {
  pw::OperationParameters params;
  params.SetSizeVariation(3);
  params.SetIterations(5);
  params.SetEfficiencyTarget(98);
  pw::MessageSet messages;
  pw::SilentLayoutOutput output;
  NullPlacements placements;
  NullInteraction interaction;
  int sheets = 0;
  for (auto _ : state) {
    // Every iteration gets its own copy of the job and a generator with the same seed, so that
    // none starts from what an earlier run left behind. The copying is part of the measured time.
    pw::JobData copy = job;
    pw::SeededRandom random(1);
    pw::LayoutRun run(pw::LayoutRunInput{copy, messages, params},
                      pw::LayoutRunPorts{output, placements, interaction, random});
    run.RunLayout();
    sheets = run.Summary().SheetNo;
  }
  // The count from the last iteration, not a sum over them.
  state.counters["sheets"] = sheets;
}

void EntryScreen(benchmark::State& state) { RunJob(state, pw::bench::EntryScreenJob()); }
void Full(benchmark::State& state) { RunJob(state, pw::bench::FullJob()); }
void Hostile(benchmark::State& state) { RunJob(state, pw::bench::HostileJob()); }

BENCHMARK(EntryScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(Full)->Unit(benchmark::kMillisecond);
BENCHMARK(Hostile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
