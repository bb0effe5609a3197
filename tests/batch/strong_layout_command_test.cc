/*
 * Runs the strong search through the layout command and follows its result through the files it
 * leaves. The first test compares the sheets placed with the stock used up in the job written out,
 * then feeds the placements to the labels command and counts a label for each piece. The second
 * gives options that cannot be used and checks that the folder still holds just the job.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "engine/piece_table.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

int Occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  // The search goes on one character after each hit, so overlapping hits count as well: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(StrongLayoutCommandTest, TheCabinetJobLaidOutStrongPrintsALabelForEveryPiece) {
  const auto sample = test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr");
  test::TempFolder folder;
  test::WriteBytes("CABINET.usr", sample);
  ASSERT_EQ(RunCommand(kLayoutCommand, {"CABINET.usr", "--optimizer", "strong", "--time-limit", "0.2",
                                        "--seed", "4", "--placements", "CABINET.LbL", "--report",
                                        "layout.txt", "--job-out", "after.usr"}),
            kExitDone);
  const int sheets = CountPlacementRecords("CABINET.LbL");
  ASSERT_GE(sheets, 1);

  CustomerInfo customer, c2;
  JobData job, after;
  MessageSet messages, m2;
  ASSERT_EQ(ReadJobFile("CABINET.usr", customer, job, messages), 0);
  ASSERT_EQ(ReadJobFile("after.usr", c2, after, m2), 0);
  int taken = 0;
  // Sums the drop in stock over all sheet sizes: 10 before and 7 after adds 3. Each placement
  // record is one sheet, so the sum must equal their number.
  for (int k = 1; k <= JobData::kSheetSizes; ++k) taken += job.SheetQuantity(k) - after.SheetQuantity(k);
  EXPECT_EQ(taken, sheets);
  EXPECT_NE(ReadText("layout.txt").find("This is the piece layout for sheet number  1"), std::string::npos);

  LabelSetup labels;
  labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
  test::WriteBytes("Labl.set", std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
  ASSERT_EQ(RunCommand(kLabelsCommand, {"CABINET.usr", "--placements", "CABINET.LbL", "--report", "labels.txt"}),
            kExitDone);
  const std::string printed = ReadText("labels.txt");
  int pieces = 0;
  for (int i = 1; i <= kRunPieceSizes; ++i) {
    // Slots with no pieces are skipped, as they get no label.
    if (job.PieceQuantity(i) <= 0) continue;
    pieces += job.PieceQuantity(i);
    // Occurrences also finds a description inside a longer one, so this holds while no piece's
    // description is part of other label text.
    EXPECT_EQ(Occurrences(printed, job.PieceDescription(i)), job.PieceQuantity(i)) << job.PieceDescription(i);
  }
  EXPECT_EQ(Occurrences(printed, "Sheet Number"), pieces);
  // The number is right-aligned in three columns, so sheet 4 has two blanks before it and sheet 12
  // has one. Finding the last sheet's number shows that the labels reach the end of the
  // placements.
  EXPECT_NE(printed.find("Sheet Number " + std::string(sheets < 10 ? "  " : " ") + std::to_string(sheets)),
            std::string::npos);
}

TEST(StrongLayoutCommandTest, UnusableOptionsWriteNothing) {
  const auto sample = test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr");
  test::TempFolder folder;
  test::WriteBytes("CABINET.usr", sample);
  // A time limit without --optimizer fails because the search is then the standard one. The last
  // row ends where the option's value should be.
  const std::vector<std::vector<std::string_view>> cases = {
      {"CABINET.usr", "--optimizer", "fast"},
      {"CABINET.usr", "--time-limit", "1"},
      {"CABINET.usr", "--optimizer", "standard", "--time-limit", "1"},
      {"CABINET.usr", "--optimizer", "strong", "--time-limit", "0"},
      {"CABINET.usr", "--optimizer", "strong", "--time-limit", "soon"},
      {"CABINET.usr", "--optimizer"},
  };
  for (const auto& args : cases) EXPECT_EQ(RunCommand(kLayoutCommand, args), kExitUnusable) << args.back();
  // One listing after all the rows is enough, as a file left by one of them would still be there.
  EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"CABINET.usr"});
}

}  // namespace
}  // namespace pw::batch
