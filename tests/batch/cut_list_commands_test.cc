#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "shell/job_file.h"
#include "shell/placement_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

int RunCommand(const BatchCommand& command, std::vector<std::string_view> args) {
  return command.run(std::span<const std::string_view>(args.data(), args.size()));
}

void WriteText(const std::string& path, const std::string& text) {
  test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(CutListCommandsTest, RefusedRowsWriteNothing) {
  test::TempFolder folder;
  WriteText("list.csv", "kind,length,height,quantity\npiece,0,1,1\n");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "job.usr"}), kExitRefused);
  EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"list.csv"});

  // An existing job stays as it was, byte for byte.
  CustomerInfo customer;
  customer.SetName1("Acme Cabinets");
  JobData job;
  job.SetPieceQuantity(1, 3);
  MessageSet messages;
  ASSERT_EQ(WriteJobFile("job.usr", customer, job, messages), 0);
  const auto before = test::ReadBytes("job.usr");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "job.usr"}), kExitRefused);
  EXPECT_EQ(test::ReadBytes("job.usr"), before);
}

TEST(CutListCommandsTest, ImportKeepsTheCustomerAndNotesOfAnExistingJob) {
  test::TempFolder folder;
  CustomerInfo customer;
  customer.SetName1("Acme Cabinets");
  JobData old_job;
  old_job.SetPieceQuantity(5, 2);
  MessageSet messages;
  messages.SetMessageText(1, "Edge band all fronts");
  ASSERT_EQ(WriteJobFile("job.usr", customer, old_job, messages), 0);
  WriteText("list.csv", "kind,length,height,quantity,description\nsheet,96,48,4,\npiece,20,10,2,Shelf\n");
  ASSERT_EQ(RunCommand(kImportCommand, {"list.csv", "job.usr"}), kExitDone);

  CustomerInfo c;
  JobData j;
  MessageSet m;
  ASSERT_EQ(ReadJobFile("job.usr", c, j, m), 0);
  EXPECT_EQ(c.Name1(), "Acme Cabinets");
  EXPECT_EQ(m.MessageText(1), "Edge band all fronts");
  EXPECT_EQ(j.PieceDescription(1), "Shelf");
  EXPECT_EQ(j.PieceQuantity(5), 0);  // the old pieces are gone
}

TEST(CutListCommandsTest, UnusableArgumentsAndFiles) {
  test::TempFolder folder;
  EXPECT_EQ(RunCommand(kImportCommand, {"missing.csv", "job.usr"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kImportCommand, {"only-one.csv"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kImportCommand, {"a.csv", "job.usr", "--shorten"}), kExitUnusable);
  WriteText("not-a-job.usr", "short");
  WriteText("list.csv", "kind,length,height,quantity\npiece,1,1,1\n");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "not-a-job.usr"}), kExitUnusable);
  EXPECT_EQ(ReadText("not-a-job.usr"), "short");
  EXPECT_EQ(RunCommand(kExportCommand, {"missing.usr", "out.csv"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kExportCommand, {"missing.usr", "out.csv", "--separator", "|"}), kExitUnusable);
}

TEST(CutListCommandsTest, ImportExportImportKeepsTheJobRecord) {
  test::TempFolder folder;
  WriteText("list.csv",
            "Kind;Length;Height;Quantity;Description;Value\r\n"
            "sheet;2440;1220;5;;\r\nkerf;;;;;3,2\r\ncost;;;;;0,000012\r\nbasis;;;;;sheets\r\n"
            "piece;720;560;4;Side;\r\npiece;564,5;300;6;\"Shelf; adj.\";\r\n");
  ASSERT_EQ(RunCommand(kImportCommand, {"list.csv", "one.usr"}), kExitDone);
  ASSERT_EQ(RunCommand(kExportCommand, {"one.usr", "back.csv", "--separator", ";"}), kExitDone);
  ASSERT_EQ(RunCommand(kImportCommand, {"back.csv", "two.usr"}), kExitDone);
  EXPECT_EQ(test::ReadBytes("two.usr"), test::ReadBytes("one.usr"));
  EXPECT_NE(ReadText("back.csv").find("564.5;300;6;\"Shelf; adj.\";piece;"), std::string::npos);
}

// A spreadsheet's cut list of 40 piece sizes on 3 stock sizes: imported,
// retrieved, laid out (with drawings) and labelled, every kind on a label.
TEST(CutListCommandsTest, FortyPiecesFromASpreadsheetReachTheLabels) {
  test::TempFolder folder;
  std::string csv =
      "\xEF\xBB\xBF" "Kind,Length,Height,Quantity,Description,Value\r\n"
      "sheet,96,48,8,,\r\nsheet,120,60,4,,\r\nsheet,60,30,10,,\r\n"
      "kerf,,,,,0.125\r\ncost,,,,,0.015\r\nbasis,,,,,actual area\r\n";
  std::vector<std::string> kinds;
  for (int i = 1; i <= 40; ++i) {
    char description[32];
    std::snprintf(description, sizeof description, "Part %02d \xC3\xA9", i);  // an accented letter
    kinds.emplace_back(description);
    const int length = 6 + (i * 7) % 30;
    const int height = 3 + (i * 5) % 17;
    csv += "piece," + std::to_string(length) + "," + std::to_string(height) + " 1/2," +
           std::to_string(1 + i % 3) + ",\"" + description + "\",\r\n";
  }
  WriteText("cutlist.csv", csv);
  ASSERT_EQ(RunCommand(kImportCommand, {"cutlist.csv", "JOB.usr"}), kExitDone);

  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  ASSERT_EQ(ReadJobFile("JOB.usr", customer, job, messages), 0);
  std::set<std::string> imported;
  for (int i = 1; i <= 40; ++i) imported.insert(job.PieceDescription(i));
  EXPECT_EQ(imported.size(), 40u);
  EXPECT_EQ(job.PieceQuantity(41), 0);
  EXPECT_EQ(job.SheetQuantity(3), 10);

  OperationParameters op;
  op.SetSizeVariation(2);
  op.SetIterations(2);
  op.SetEfficiencyTarget(90);
  test::WriteBytes("Op.set", std::vector<std::uint8_t>(op.Bytes().begin(), op.Bytes().end()));
  ASSERT_EQ(RunCommand(kLayoutCommand, {"JOB.usr", "--seed", "5", "--svg", "drawings"}), kExitDone);
  const int sheets = CountPlacementRecords("BF.lbl");
  EXPECT_GE(sheets, 2);
  EXPECT_EQ(ReadText("drawings/index.html").find("There is not enough material"), std::string::npos);

  LabelSetup labels;
  labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
  test::WriteBytes("Labl.set", std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
  ASSERT_EQ(RunCommand(kLabelsCommand, {"JOB.usr", "--report", "labels.txt"}), kExitDone);
  const std::string printed = ReadText("labels.txt");
  for (const std::string& kind : kinds) {
    const std::string code_page = kind.substr(0, 8) + "\x82";  // é in the PC code page
    EXPECT_NE(printed.find(code_page), std::string::npos) << kind << " has no label";
  }
}

}  // namespace
}  // namespace pw::batch
