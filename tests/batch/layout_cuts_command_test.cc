// `panelwise-batch layout --cuts FILE --trim T` and the cut settings of the
// folder's Panelwise.cfg.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "records/placement_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

// getline splits at LF and drops it, so the CR of a CR LF line end would stay on the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LayoutCutsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The commands below name these files without a folder, so they have to be in place before
    // RunCommand is called.
    for (const char* file : {"CABINET.usr", "Op.set"})  // the sample's settings print the summary
      test::WriteBytes(file, test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/" + file));
  }
  // Every piece of every sheet lies this far from the sheet's near edges.
  void ExpectInsideTrim(double trim) {
    // The tests give no --placements, so the layout lands in BF.lbl, the name used here.
    const int sheets = CountPlacementRecords("BF.lbl");
    // With no sheets the loop would pass without checking a piece. A failed ASSERT here leaves
    // this helper but not the test that called it.
    ASSERT_GE(sheets, 1);
    // Sheets and slots both count from 1.
    for (int n = 1; n <= sheets; ++n) {
      PlacementRecord r;
      ASSERT_EQ(ReadPlacementRecord("BF.lbl", n, r), 0);
      for (int s = 1; s <= r.UsedSlots(); ++s) {
        EXPECT_GE(r.LeftX(s), trim);
        EXPECT_GE(r.BottomY(s), trim);
      }
    }
  }
  test::TempFolder folder;
};

TEST_F(LayoutCutsCommandTest, WritesEveryCutAsCsvWithTheTrimFirst) {
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--cuts", "cuts.csv", "--trim", "0.25"}),
            kExitDone);
  const std::vector<std::string> lines = Lines(ReadText("cuts.csv"));
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "pattern,length,height,cut,stage,axis,at,from,to,sheets,part,direction,fence,cut_length");
  // The kerf of 1/8 of the near trim cut falls inside the quarter inch trimmed off.
  EXPECT_EQ(lines[1].rfind("1,96,48,1,0,y,0.125,0,96,", 0), 0u) << lines[1];
  // The far trim cut is at 48 - 0.25 = 47.75. Here the kerf falls on the waste side, so it is not
  // taken off the position as it is for the near cut at 0.25 - 0.125.
  EXPECT_EQ(lines[2].rfind("1,96,48,2,0,y,47.75,0,96,", 0), 0u) << lines[2];
  // The cuts along x come after those along y, so they run from 0.25 to 47.75, the strip that is
  // left, and not over the full 48.
  EXPECT_EQ(lines[3].rfind("1,96,48,3,0,x,0.125,0.25,47.75,", 0), 0u) << lines[3];
  // Four trim cuts at stage 0 come first, one for each edge; the fifth row starts stage 1.
  EXPECT_EQ(lines[5].rfind("1,96,48,5,1,", 0), 0u) << lines[5];
  ExpectInsideTrim(0.25);
}

TEST_F(LayoutCutsCommandTest, TheFoldersSettingsTrimAndPrintTheCutsAndTheOptionOverridesTheTrim) {
  WriteText("Panelwise.cfg", "edge_trim = 0.5\nprint_cut_sequence = yes\n");
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--cuts", "cuts.csv", "--report", "report.txt"}),
            kExitDone);
  // A trim of 0.5 less the kerf of 0.125 puts the first cut at 0.375.
  EXPECT_EQ(Lines(ReadText("cuts.csv")).at(1).rfind("1,96,48,1,0,y,0.375,", 0), 0u);
  const std::string report = ReadText("report.txt");
  EXPECT_NE(report.find("   Cut sequence for sheet number  1\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nCut totals for the job: "), std::string::npos);
  ExpectInsideTrim(0.5);

  // Panelwise.cfg still says 0.5, so a 0 given as an option must count as a value and not as an
  // option left out.
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "1", "--cuts", "cuts.csv", "--trim", "0"}), kExitDone);
  const std::vector<std::string> untrimmed = Lines(ReadText("cuts.csv"));
  // Row 0 is the header. Stage 0 with axis y marks a trim cut, as in 1,96,48,1,0,y.
  for (std::size_t i = 1; i < untrimmed.size(); ++i)
    EXPECT_EQ(untrimmed[i].find(",0,y,"), std::string::npos) << "no trim cut: " << untrimmed[i];
}

TEST_F(LayoutCutsCommandTest, AnUnusableTrimIsRefused) {
  // One value is negative, one is no number and one is larger than the 96 by 48 sheet.
  for (const char* trim : {"-1", "abc", "1000"})
    EXPECT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--trim", trim}), kExitUnusable) << trim;
  EXPECT_EQ(CountPlacementRecords("BF.lbl"), 0) << "nothing was laid out";
}

}  // namespace
}  // namespace pw::batch
