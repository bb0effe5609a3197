// The program's own search on a table of drawn jobs, compared byte for byte
// with the layouts it made when they were written down: a change to the
// search shows exactly which layouts moved. After a change that is meant to
// move layouts, write the files again and read the diff:
//
//   PANELWISE_WRITE_GOLDEN=1 build/release/tests/engine_tests --gtest_filter='GoldenLayouts.*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/layout_check.h"
#include "engine/layout_run.h"
#include "support/layout_fakes.h"
#include "support/placement_text.h"
#include "support/random_layout_jobs.h"

namespace pw {
namespace {

constexpr int kGoldenJobs = 40;
constexpr std::uint32_t kFirstSeed = 3001;  // job n is drawn from kFirstSeed + n - 1

std::string GoldenFile(int n) {
  const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
  return std::string(PANELWISE_SOURCE_DIR) + "/tests/engine/golden_layouts/job_" + number + ".txt";
}

struct GoldenRun {
  std::string text;
  std::vector<std::string> faults;
};

GoldenRun RunGoldenJob(int n) {
  const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(n) - 1;
  const DrawnJob drawn = DrawLayoutJob(seed);
  JobData job = drawn.job;
  MessageSet messages;
  SilentLayoutOutput output;
  RecordingPlacements placements;
  RecordingInteraction interaction;
  PortableRandom random(seed);
  LayoutRun run(LayoutRunInput{job, messages, drawn.params},
                LayoutRunPorts{output, placements, interaction, random});
  run.RunLayout();

  GoldenRun g;
  g.text = "job " + std::to_string(n) + ": " + drawn.description + "\n" + "sheets " +
           std::to_string(run.Summary().SheetNo) + ", pieces left " + std::to_string(run.Summary().PiecesLeft) +
           ", draws " + std::to_string(random.draws) + "\n" + PlacementText(drawn.job, job, placements.records);
  g.faults = CheckLayoutBooks(
      FinishedRun{drawn.job, job, placements.records, run.Pieces(), drawn.params.FixedOrientation()});
  return g;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(GoldenLayouts, EveryJobIsLaidOutAsWrittenDown) {
  const bool write = std::getenv("PANELWISE_WRITE_GOLDEN") != nullptr;
  for (int n = 1; n <= kGoldenJobs; ++n) {
    const GoldenRun g = RunGoldenJob(n);
    EXPECT_EQ(g.faults, std::vector<std::string>{}) << "job " << n;
    const std::string path = GoldenFile(n);
    if (write) {
      std::ofstream(path, std::ios::binary) << g.text;
      continue;
    }
    EXPECT_EQ(ReadAll(path), g.text) << "job " << n << " moved from " << path;
  }
}

}  // namespace
}  // namespace pw
