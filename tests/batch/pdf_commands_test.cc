// layout --pdf and labels --pdf of the batch tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "records/records.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

// The sample job in a folder of its own, with its settings files.
class PdfCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"CABINET.usr", "Op.set"})
      test::WriteBytes(name, test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/" + name));
    // The labels command gets its label format from Labl.set, so the file is written before a test
    // runs it.
    LabelSetup labels;
    labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
    test::WriteBytes("Labl.set", std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
  }
  test::TempFolder folder_;
};

// The PDF's paper is the one asked for, else the one of Panelwise.cfg:
// the MediaBox of the first (upright cover) page says which.
TEST_F(PdfCommandsTest, LayoutWritesThePdfBesideTheReportOnThePaperChosen) {
  // Asking for the text report and the PDF in one run checks that neither replaces the other.
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "3", "--report", "r.txt", "--pdf", "r.pdf",
                                        "--paper", "letter"}),
            kExitDone);
  EXPECT_NE(ReadText("r.txt").find("Summary Page"), std::string::npos);
  const std::string pdf = ReadText("r.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  // Letter paper is 8.5 by 11 inches, which at 72 points to the inch gives 612 by 792.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);

  // This file stays for the rest of the test, so the A4 run below also shows the option winning
  // over the settings.
  WriteText("Panelwise.cfg", "paper = letter\n");
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "3", "--pdf", "cfg.pdf"}), kExitDone);
  EXPECT_NE(ReadText("cfg.pdf").find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "3", "--pdf", "a4.pdf", "--paper", "A4"}), kExitDone);
  // A4 is 210 by 297 mm: 210 / 25.4 * 72 = 595.275591 points.
  EXPECT_NE(ReadText("a4.pdf").find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);

  EXPECT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--pdf", "x.pdf", "--paper", "a3"}), kExitUnusable);
}

TEST_F(PdfCommandsTest, LabelsOnTheSheetAskedForOrTheSettingsOne) {
  // Labels are made from placements, so a layout has to run first; the labels command then finds
  // them under the default name.
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--seed", "3"}), kExitDone);
  ASSERT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "l.pdf", "--label-sheet", "letter-3x10"}), kExitDone);
  const std::string letter = ReadText("l.pdf");
  EXPECT_EQ(letter.substr(0, 5), "%PDF-");
  EXPECT_NE(letter.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  // With neither an option nor a settings file, the labels go on an A4 sheet.
  ASSERT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "d.pdf"}), kExitDone);
  EXPECT_NE(ReadText("d.pdf").find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);

  EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "x.pdf", "--label-sheet", "a4-9x9"}), kExitUnusable);
  // The labels go to one output: a PDF and a text report together are refused.
  EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "x.pdf", "--report", "x.txt"}), kExitUnusable);
  // An unknown label sheet in the settings stops the command; no default takes its place.
  WriteText("Panelwise.cfg", "label_sheet = x\n");
  EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "x.pdf"}), kExitUnusable);
  // The bad setting is still there, but the option outranks it. The run therefore gets as far as
  // the missing placement file, and the status is kExitRefused instead of kExitUnusable.
  EXPECT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--pdf", "x.pdf", "--placements", "none.lbl",
                                        "--label-sheet", "a4-3x8"}),
            kExitRefused);
}

}  // namespace
}  // namespace pw::batch
