// Which layouts reach past the edge of their sheet, and which move when the
// search changes. Runs drawn jobs (random stock, pieces, kerfs and settings,
// by default one trial a level so that every run of a job is the same) and
// writes one line a job: a fingerprint of its placement records, its
// sheets, the pieces lying past the edge of the sheet as entered (by more
// than a millionth), the furthest any piece reaches past it, and the
// trials of the search (kept or not) that laid a piece past it.
//
//   layout_edge_census search [JOBS [FIRST_SEED [ITERATIONS]]]
//       the program's own search; 2000 jobs from seed 1, ITERATIONS 1 (0: drawn
//       with the job, as the golden layouts of the tests are: 40 3001 0)
//   layout_edge_census strong [JOBS [SECONDS]]  the strong search (40 jobs, 0.2 s each)
//   layout_edge_census compare BEFORE AFTER     what moved between two files of `search`
//
// `compare` counts the jobs whose placements differ and whether each had a
// piece past the edge before, in the layout kept or in a trial only, and
// the jobs with one before and after; its exit status is 1 when a job moved
// that had none past the edge in any trial, or when one is past the edge
// afterwards.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_jobs.h"
#include "engine/layout_run.h"
#include "engine/strong_layout_run.h"
#include "support/placement_text.h"
#include "support/random_layout_jobs.h"

namespace pw {
namespace {

constexpr std::uint32_t kFirstSeed = 1;

// FNV-1a, 64 bits: enough to tell two layouts apart.
std::uint64_t Fingerprint(const std::string& text) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// Counts the trials that lay a piece past the edge of the sheet they are
// made for (told once the sheet's pattern is known).
class TrialsPastTheEdge final : public LayoutWatcher {
 public:
  void TrialMade(const PlacementRecord& trial, double) override { trials_.push_back(trial); }
  void PatternMade(const SheetPattern& sheet) override {
    JobData one;  // the sheet's one stock size, one sheet taken
    one.SetSheetLength(1, sheet.SheetLength);
    one.SetSheetHeight(1, sheet.SheetHeight);
    one.SetSheetQuantity(1, 1);
    for (const PlacementRecord& t : trials_)
      past += ReachPastEdges(one, JobData{}, {t}).pieces_past > 0;
    trials_.clear();
  }
  void RunEnded(const RunSummary&) override {}
  int past = 0;

 private:
  std::vector<PlacementRecord> trials_;
};

struct CensusLine {
  int job = 0;
  std::uint64_t placements = 0;
  int sheets = 0;
  int past = 0;
  double furthest = 0;
  int trials_past = 0;
};

void Print(const CensusLine& c) {
  std::printf("job %d placements %016llx sheets %d past %d furthest %.6g trials-past %d\n", c.job,
              static_cast<unsigned long long>(c.placements), c.sheets, c.past, c.furthest,
              c.trials_past);
}

// strong_seconds 0: the program's own search.
CensusLine RunJob(int n, std::uint32_t first_seed, int iterations, double strong_seconds) {
  const std::uint32_t seed = first_seed + static_cast<std::uint32_t>(n) - 1;
  const DrawnJob drawn = DrawLayoutJob(seed, iterations);
  JobData job = drawn.job;
  MessageSet messages;
  SilentLayoutOutput output;
  bench::KeptPlacements placements;
  bench::NullInteraction interaction;
  PortableRandom random(seed);
  TrialsPastTheEdge trials;
  const LayoutRunInput input{job, messages, drawn.params};
  const LayoutRunPorts ports{output, placements, interaction, random, &trials};
  CensusLine c;
  c.job = n;
  if (strong_seconds > 0) {
    StrongLimits limits;
    limits.Seconds = strong_seconds;
    StrongLayoutRun run(input, ports, limits);
    run.RunLayout();
    c.sheets = run.Summary().SheetNo;
  } else {
    LayoutRun run(input, ports);
    run.RunLayout();
    c.sheets = run.Summary().SheetNo;
  }
  c.placements = Fingerprint(PlacementText(drawn.job, job, placements.records));
  const EdgeReach reach = ReachPastEdges(drawn.job, job, placements.records);
  c.past = reach.pieces_past;
  c.furthest = reach.furthest;
  c.trials_past = trials.past;
  return c;
}

std::map<int, CensusLine> ReadCensus(const char* path) {
  std::map<int, CensusLine> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string word, hex;
    CensusLine c;
    s >> word >> c.job >> word >> hex >> word >> c.sheets >> word >> c.past >> word >> c.furthest >>
        word >> c.trials_past;
    if (!s) continue;
    c.placements = std::stoull(hex, nullptr, 16);
    lines[c.job] = c;
  }
  return lines;
}

int Compare(const char* before_path, const char* after_path) {
  const std::map<int, CensusLine> before = ReadCensus(before_path), after = ReadCensus(after_path);
  int jobs = 0, moved = 0, moved_past = 0, moved_trial_past = 0, past_before = 0, past_after = 0,
      past_kept = 0;
  std::string moved_inside, still_past;
  for (const auto& [n, b] : before) {
    const auto a = after.find(n);
    if (a == after.end()) continue;
    ++jobs;
    past_before += b.past > 0;
    past_after += a->second.past > 0;
    if (a->second.past > 0) still_past += " " + std::to_string(n);
    if (b.placements == a->second.placements) {
      past_kept += b.past > 0;
      continue;
    }
    ++moved;
    if (b.past > 0)
      ++moved_past;
    else if (b.trials_past > 0)
      ++moved_trial_past;
    else
      moved_inside += " " + std::to_string(n);
  }
  std::printf("jobs in both files              %d\n", jobs);
  std::printf("with a piece past the edge      %d before, %d after\n", past_before, past_after);
  std::printf("placements differ               %d\n", moved);
  std::printf("  past the edge before           %d in the layout kept, %d in a trial not kept\n",
              moved_past, moved_trial_past);
  std::printf("past the edge before, unmoved   %d\n", past_kept);
  if (!moved_inside.empty())
    std::printf("moved with no trial past the edge:%s\n", moved_inside.c_str());
  if (!still_past.empty()) std::printf("past the edge after:%s\n", still_past.c_str());
  return moved_inside.empty() && still_past.empty() ? 0 : 1;
}

int Main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "compare" && argc == 4) return Compare(argv[2], argv[3]);
  if (mode == "search" || mode == "strong") {
    const bool strong = mode == "strong";
    const int jobs = argc > 2 ? std::stoi(argv[2]) : strong ? 40 : 2000;
    const double seconds = strong ? (argc > 3 ? std::stod(argv[3]) : 0.2) : 0;
    const auto first_seed =
        static_cast<std::uint32_t>(!strong && argc > 3 ? std::stoul(argv[3]) : kFirstSeed);
    const int iterations = !strong && argc > 4 ? std::stoi(argv[4]) : 1;
    for (int n = 1; n <= jobs; ++n) Print(RunJob(n, first_seed, iterations, seconds));
    return 0;
  }
  std::fprintf(stderr,
               "usage: layout_edge_census search [JOBS [FIRST_SEED [ITERATIONS]]]\n"
               "       layout_edge_census strong [JOBS [SECONDS]]\n"
               "       layout_edge_census compare BEFORE AFTER\n");
  return 2;
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) { return pw::Main(argc, argv); }
