// The sample job's printed run, with its own operation parameters, compared
// byte for byte with what it printed and placed when the files were
// written down. Written again (after a change meant to move it) with
//
//   PANELWISE_WRITE_GOLDEN=1 build/release/tests/batch_tests --gtest_filter='SamplePrintedRun.*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "support/placement_text.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

std::string SourceFile(const std::string& path) { return std::string(PANELWISE_SOURCE_DIR) + "/" + path; }

std::string ReadText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The golden file's text; or, when asked to, `text` written as the golden file.
std::string Golden(const std::string& name, const std::string& text) {
  const std::string path = SourceFile("tests/batch/golden/" + name);
  if (std::getenv("PANELWISE_WRITE_GOLDEN") != nullptr)
    test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  return ReadText(path);
}

TEST(SamplePrintedRun, PrintsAndPlacesAsWrittenDown) {
  test::TempFolder folder;
  test::WriteBytes("CABINET.usr", test::ReadBytes(SourceFile("samples/CABINET.usr")));
  test::WriteBytes("Op.set", test::ReadBytes(SourceFile("samples/Op.set")));
  const std::vector<std::string_view> args = {"CABINET.usr", "--seed",    "7",         "--now",
                                              "2027-01-03 10:00:00", "--report", "run.prn", "--placements",
                                              "BF.lbl",      "--job-out", "after.usr"};
  ASSERT_EQ(kLayoutCommand.run(std::span<const std::string_view>(args.data(), args.size())), kExitDone);

  CustomerInfo customer;
  JobData before, after;
  MessageSet messages;
  ASSERT_EQ(ReadJobFile("CABINET.usr", customer, before, messages), 0);
  ASSERT_EQ(ReadJobFile("after.usr", customer, after, messages), 0);
  std::vector<PlacementRecord> records(static_cast<std::size_t>(CountPlacementRecords("BF.lbl")));
  for (std::size_t n = 0; n < records.size(); ++n)
    ASSERT_EQ(ReadPlacementRecord("BF.lbl", static_cast<int>(n) + 1, records[n]), 0);
  const std::string placements = PlacementText(before, after, records);
  const std::string printed = ReadText("run.prn");

  EXPECT_EQ(Golden("cabinet_run_placements.txt", placements), placements);
  EXPECT_EQ(Golden("cabinet_run.prn", printed), printed);
}

}  // namespace
}  // namespace pw::batch
