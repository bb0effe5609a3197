/*
 * Runs the import and export commands in a temporary folder and checks their exit codes and the
 * files they leave. A typical test writes a CSV list, imports it into a job file and reads that
 * back, or compares its bytes with those before. Content that cannot be accepted ends with
 * kExitRefused, wrong arguments or unreadable files with kExitUnusable, and in neither case may an
 * existing job change. One test carries an imported job on through layout and labels; the last
 * group covers piece details, kept in a .dtl file beside the job, and the splitting of a list into
 * one job per material.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "batch_test_steps.h"
#include "import_jobs.h"
#include "records/details_file.h"
#include "records/job_file.h"
#include "records/placement_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

// A piece of length 0 is refused. The first half shows that no job file appears, the second that
// one already there is not touched.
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

// Import takes the customer and the messages from the job already there and replaces its pieces
// and stock with those of the list.
TEST(CutListCommandsTest, ImportKeepsTheCustomerAndNotesOfAnExistingJob) {
  test::TempFolder folder;
  CustomerInfo customer;
  customer.SetName1("Acme Cabinets");
  JobData old_job;
  // Piece 5 lies beyond the single piece of the new list, so a merge instead of a replacement
  // would leave its quantity of 2 behind.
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

// These cases end as unusable, unlike a readable list with bad rows, which is refused.
TEST(CutListCommandsTest, UnusableArgumentsAndFiles) {
  test::TempFolder folder;
  EXPECT_EQ(RunCommand(kImportCommand, {"missing.csv", "job.usr"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kImportCommand, {"only-one.csv"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kImportCommand, {"a.csv", "job.usr", "--shorten"}), kExitUnusable);
  // Five bytes cannot be a job. Import has to read the existing file to keep its customer, so it
  // stops there and leaves the file as it is.
  WriteText("not-a-job.usr", "short");
  WriteText("list.csv", "kind,length,height,quantity\npiece,1,1,1\n");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "not-a-job.usr"}), kExitUnusable);
  EXPECT_EQ(ReadText("not-a-job.usr"), "short");
  EXPECT_EQ(RunCommand(kExportCommand, {"missing.usr", "out.csv"}), kExitUnusable);
  EXPECT_EQ(RunCommand(kExportCommand, {"missing.usr", "out.csv", "--separator", "|"}), kExitUnusable);
}

// The list uses semicolons and decimal commas, so 564,5 has to be read as 564.5. Both imports
// start without an existing job, which lets the two job files be compared byte for byte.
TEST(CutListCommandsTest, ImportExportImportKeepsTheJobRecord) {
  test::TempFolder folder;
  WriteText("list.csv",
            "Kind;Length;Height;Quantity;Description;Value\r\n"
            "sheet;2440;1220;5;;\r\nkerf;;;;;3,2\r\ncost;;;;;0,000012\r\nbasis;;;;;sheets\r\n"
            "piece;720;560;4;Side;\r\npiece;564,5;300;6;\"Shelf; adj.\";\r\n"
            "piece;900;600;0;Spare top;\r\n");
  ASSERT_EQ(RunCommand(kImportCommand, {"list.csv", "one.usr"}), kExitDone);
  ASSERT_EQ(RunCommand(kExportCommand, {"one.usr", "back.csv", "--separator", ";"}), kExitDone);
  ASSERT_EQ(RunCommand(kImportCommand, {"back.csv", "two.usr"}), kExitDone);
  EXPECT_EQ(test::ReadBytes("two.usr"), test::ReadBytes("one.usr"));
  // The export writes the kind after the description, while the first list had it in front, so the
  // second import has to go by the header. The description stays in quotes because it contains the
  // separator.
  EXPECT_NE(ReadText("back.csv").find("564.5;300;6;\"Shelf; adj.\";piece;"), std::string::npos);
  EXPECT_NE(ReadText("back.csv").find("900;600;0;Spare top;piece;"), std::string::npos)
      << "a size kept with quantity 0 is written too";
}

// An escape sequence in a field reaches the messages escaped, not the terminal.
TEST(CutListCommandsTest, MessagesShowControlBytesEscaped) {
  test::TempFolder folder;
  // The header counts as row 1, so the bad length is reported for row 2.
  WriteText("list.csv", "Length,Width,Qty\n\x1B]0;owned\x07\x1B[2J,5,1\n");
  ::testing::internal::CaptureStderr();
  const int status = RunCommand(kImportCommand, {"list.csv", "job.usr"});
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kExitRefused);
  // The doubled backslashes stand for a visible \x1B in the message, four ordinary characters in
  // place of the control byte.
  EXPECT_NE(messages.find("list.csv: row 2: the length '\\x1B]0;owned\\x07\\x1B[2J' is not a number"),
            std::string::npos)
      << messages;
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and wrongly
  // fail the comparison.
  for (char c : messages) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << messages;
}

// A list another tool wrote: its material, unit and stock chosen on the
// command line, into a job that keeps its customer and, without --sheet, its stock.
TEST(CutListCommandsTest, ForeignListWithMaterialUnitAndSheet) {
  // The old job has stock and a saw kerf of its own, so the first import can show that both
  // survive when neither the list nor the options give any.
  test::TempFolder folder;
  CustomerInfo customer;
  customer.SetName1("Acme Cabinets");
  JobData old_job;
  old_job.SetSheetLength(1, 2800);
  old_job.SetSheetHeight(1, 2070);
  old_job.SetSheetQuantity(1, 7);
  old_job.SetSawKerf(4);
  MessageSet messages;
  ASSERT_EQ(WriteJobFile("job.usr", customer, old_job, messages), 0);
  WriteText("list.csv",
            "Sep=,\r\n\"Name\",\"Material\",\"Length\",\"Width\",\"Quantity\",\"Notes\"\r\n"
            "\"Door\",\"Oak\",\"795 mm\",\"39.6 cm\",\"2\",\"\"\r\n"
            "\"Back\",\"MDF\",\"31 1/4 in\",\"30\",\"1\",\"\"\r\n"
            "\"Door\",\"oak\",\"795 mm\",\"396 mm\",\"1\",\"spare\"\r\n");
  // OAK has to match both "Oak" and "oak". In millimetres 39.6 cm is 396, so the two door rows
  // describe one size.
  ASSERT_EQ(RunCommand(kImportCommand, {"list.csv", "job.usr", "--material", "OAK", "--unit", "mm"}), kExitDone);
  CustomerInfo c;
  JobData j;
  MessageSet m;
  ASSERT_EQ(ReadJobFile("job.usr", c, j, m), 0);
  EXPECT_EQ(c.Name1(), "Acme Cabinets");
  EXPECT_EQ(j.PieceDescription(1), "Door");
  EXPECT_EQ(j.PieceLength(1), 795);
  EXPECT_EQ(j.PieceHeight(1), 396);
  // The two door rows are joined into one piece: 2 + 1 = 3. Piece 2 is therefore empty.
  EXPECT_EQ(j.PieceQuantity(1), 3);
  EXPECT_EQ(j.PieceQuantity(2), 0);
  EXPECT_EQ(j.SheetQuantity(1), 7);
  EXPECT_EQ(j.SawKerf(), 4);

  // The second import goes into the same job, so the oak piece has to give way to the MDF one and
  // the old stock to the --sheet size.
  ASSERT_EQ(RunCommand(kImportCommand, {"list.csv", "job.usr", "--material", "mdf", "--unit", "in",
                                        "--sheet", "96x48"}),
            kExitDone);
  ASSERT_EQ(ReadJobFile("job.usr", c, j, m), 0);
  EXPECT_EQ(j.PieceDescription(1), "Back");
  // 31 1/4 is 31.25, which binary floating point holds exactly, so a plain comparison will do. The
  // height of 30 has no unit and is taken in the one chosen.
  EXPECT_EQ(j.PieceLength(1), 31.25);
  EXPECT_EQ(j.PieceHeight(1), 30);
  EXPECT_EQ(j.SheetLength(1), 96);
  EXPECT_EQ(j.SheetHeight(1), 48);
  // A --sheet without a count gives 999 sheets; the test below has a count of 1000 turned down.
  EXPECT_EQ(j.SheetQuantity(1), 999);
}

// Whatever is refused, an existing job stays as it was, byte for byte.
TEST(CutListCommandsTest, RefusedListsAndOptionsLeaveTheJobAlone) {
  // The options are views of string literals, which last for the whole program.
  struct Case {
    std::string list;
    std::vector<std::string_view> options;
    int exit;
  };
  const std::string two_materials = "Length,Width,Material\n700,400,Oak\n700,400,MDF\n";
  // Lists that can be read but not accepted expect kExitRefused: materials or units mixed without
  // a choice, a material that is not there, stock given both in the list and by --sheet, or no
  // piece left to cut. Options with a missing or impossible value expect kExitUnusable.
  const Case cases[] = {
      {two_materials, {}, kExitRefused},
      {two_materials, {"--material", "Birch"}, kExitRefused},
      {"Length,Width\n795 mm,400\n31 in,12\n", {}, kExitRefused},
      {"kind,length,height,quantity\nsheet,96,48,1\npiece,1,1,1\n", {"--sheet", "96x48x2"}, kExitRefused},
      {"Length,Width,Enabled\n1,1,perhaps\n", {}, kExitRefused},
      {"Length,Width,Qty,Description\n", {}, kExitRefused},  // no piece: the job keeps its own
      {"Length,Width,Enabled\n1,1,false\n", {}, kExitRefused},
      {"Length,Width\n1,1\n", {"--unit", "ft"}, kExitUnusable},
      {"Length,Width\n1,1\n", {"--unit"}, kExitUnusable},
      {"Length,Width\n1,1\n", {"--sheet", "96x"}, kExitUnusable},
      {"Length,Width\n1,1\n", {"--sheet", "0x48x2"}, kExitUnusable},
      {"Length,Width\n1,1\n", {"--sheet", "96x48x1000"}, kExitUnusable},
  };
  test::TempFolder folder;
  CustomerInfo customer;
  customer.SetName1("Acme Cabinets");
  JobData job;
  job.SetPieceQuantity(1, 3);
  job.SetSheetQuantity(1, 5);
  MessageSet messages;
  ASSERT_EQ(WriteJobFile("job.usr", customer, job, messages), 0);
  const auto before = test::ReadBytes("job.usr");
  // The cases share one job file, which works because each has to leave it unchanged for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    WriteText("list.csv", c.list);
    std::vector<std::string_view> args = {"list.csv", "job.usr"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(RunCommand(kImportCommand, args), c.exit);
    EXPECT_EQ(test::ReadBytes("job.usr"), before);
  }
}

// A spreadsheet's cut list of 40 piece sizes on 3 stock sizes: imported,
// retrieved, laid out (with drawings) and labelled, every kind on a label.
TEST(CutListCommandsTest, FortyPiecesFromASpreadsheetReachTheLabels) {
  // Follows one list through import, layout and labels, each step reading files the one before it
  // wrote, so their order matters.
  test::TempFolder folder;
  std::string csv =
      "\xEF\xBB\xBF" "Kind,Length,Height,Quantity,Description,Value\r\n"
      "sheet,96,48,8,,\r\nsheet,120,60,4,,\r\nsheet,60,30,10,,\r\n"
      "kerf,,,,,0.125\r\ncost,,,,,0.015\r\nbasis,,,,,actual area\r\n";
  std::vector<std::string> kinds;
  for (int i = 1; i <= 40; ++i) {
    char description[32];
    // The last two bytes are é in UTF-8. Import and labels have to carry it through to the
    // printer's code page.
    std::snprintf(description, sizeof description, "Part %02d \xC3\xA9", i);  // an accented letter
    kinds.emplace_back(description);
    // Lengths run from 6 to 35 and heights from 3 to 19, plus a half. For i = 1 the row is 13 by 8
    // 1/2, quantity 2. The remainders by 30 and 17 repeat together only after 510 rows, so the 40
    // sizes differ.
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
  // A set does not depend on the order in which import numbers the pieces; 40 entries mean that no
  // description was lost or doubled.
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
  // No --placements was given, so the layout used its default file name.
  const int sheets = CountPlacementRecords("BF.lbl");
  EXPECT_GE(sheets, 2);
  EXPECT_EQ(ReadText("drawings/index.html").find("There is not enough material"), std::string::npos);

  LabelSetup labels;
  labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
  test::WriteBytes("Labl.set", std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
  ASSERT_EQ(RunCommand(kLabelsCommand, {"JOB.usr", "--report", "labels.txt"}), kExitDone);
  const std::string printed = ReadText("labels.txt");
  for (const std::string& kind : kinds) {
    // The first 8 bytes are "Part 01 " with its trailing space, which cuts off the two UTF-8 bytes
    // of é so that the single code page byte can take their place.
    const std::string code_page = kind.substr(0, 8) + "\x82";  // é in the PC code page
    EXPECT_NE(printed.find(code_page), std::string::npos) << kind << " has no label";
  }
}

// Piece details through the cut-list commands, and a job per material.
struct Job {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  PieceDetails details;
};
// The checks are EXPECT because ASSERT cannot be used in a function that returns a value. Only
// damaged details fail, so a job without a details file can be read as well.
Job Read(const std::string& name) {
  Job j;
  EXPECT_EQ(ReadJobFile(name, j.customer, j.job, j.messages), 0) << name;
  EXPECT_NE(LoadJobDetails(name, j.details).outcome, DetailsOutcome::kDamaged) << name;
  return j;
}

// Material and thickness together give four groups: oak veneer 19, birch 18, MDF 6 and pine
// without a thickness. The plinth has no details at all, and the drawer front is parted from the
// other oak row to test the grouping.
constexpr char kKitchenList[] =
    "Name,Length,Width,Qty,Material,Thickness,Grain,Banding,Band,Part No\n"
    "Door,715,596,6,Oak veneer,19,yes,2L2W,OAK22,D1\n"
    "Side,720,560,4,Birch,18,,1L,PVC2,S1\n"
    "Shelf,564,520,8,Birch,18,,1L,PVC2,S2\n"
    "Back,716,580,2,MDF,6,,,,B1\n"
    "Drawer front,596,196,3,Oak veneer,19,yes,all,OAK22,F1\n"
    "Plinth,1200,100,2,Pine,,,,,\n";

TEST(PieceDetailsCommandsTest, EachMaterialMakesAJobOfItsOwnWithItsDetails) {
  test::TempFolder folder;
  WriteText("kitchen.csv", kKitchenList);
  ASSERT_EQ(RunCommand(kImportCommand, {"kitchen.csv", "KITCHEN.usr", "--each-material", "--sheet", "2800x2070x10"}),
            kExitDone);
  // Pine has a job but no .dtl file, since there is nothing to keep in one.
  EXPECT_EQ(test::ListFolder("."),
            (std::vector<std::string>{"KITCHEN-BIRCH18.dtl", "KITCHEN-BIRCH18.usr", "KITCHEN-MDF6.dtl",
                                      "KITCHEN-MDF6.usr", "KITCHEN-OAKVENEER19.dtl", "KITCHEN-OAKVENEER19.usr",
                                      "KITCHEN-PINE.usr", "kitchen.csv"}));

  const Job oak = Read("KITCHEN-OAKVENEER19.usr");
  EXPECT_EQ(oak.job.PieceDescription(1), "Door");
  // Pieces are numbered afresh within each job in list order, so the fifth row of the list is
  // piece 2 here.
  EXPECT_EQ(oak.job.PieceDescription(2), "Drawer front");
  EXPECT_EQ(oak.job.PieceQuantity(3), 0);
  EXPECT_TRUE(oak.details.KeepsDirection(1) && oak.details.KeepsDirection(2));
  // The drawer front is banded "all", which has to include its second width edge.
  EXPECT_EQ(oak.details.Band(2, PieceEdge::kWidth2), "OAK22");
  EXPECT_EQ(oak.job.SheetQuantity(1), 10);

  const Job birch = Read("KITCHEN-BIRCH18.usr");
  EXPECT_EQ(birch.job.PieceDescription(1), "Side");
  EXPECT_EQ(birch.job.PieceDescription(2), "Shelf");
  EXPECT_FALSE(birch.details.KeepsDirection(1));
  // The code 1L puts the band on the first length edge.
  EXPECT_EQ(birch.details.Band(2, PieceEdge::kLength1), "PVC2");
  EXPECT_EQ(birch.details.PartCode(2), "S2");

  EXPECT_EQ(Read("KITCHEN-MDF6.usr").details.PartCode(1), "B1");
  EXPECT_FALSE(Read("KITCHEN-PINE.usr").details.HasAny());
  // The job file has exactly the size of its record, with nothing about details added to it.
  EXPECT_EQ(test::ReadBytes("KITCHEN-PINE.usr").size(), kJobFileRecordSize);
}

// The oak row is good and comes first, so writing the jobs one by one would leave an oak file
// behind. The banding 3L of the birch row has to stop the whole import before anything is written.
TEST(PieceDetailsCommandsTest, EachMaterialWritesNothingWhenOneMaterialIsRefused) {
  test::TempFolder folder;
  WriteText("list.csv", "Length,Width,Material,Banding\n700,400,Oak,1L\n600,300,Birch,3L\n");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "JOB.usr", "--each-material"}), kExitRefused);
  EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"list.csv"});
  // Choosing one material and asking for a job of each contradict one another, so the arguments
  // themselves are turned down.
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "JOB.usr", "--each-material", "--material", "Oak"}),
            kExitUnusable);
}

TEST(PieceDetailsCommandsTest, MaterialJobNames) {
  // The material is put in capitals and loses its space, and in the next case its slash, which
  // would otherwise name a folder.
  EXPECT_EQ(MaterialJobName("KITCHEN.usr", "Birch 18"), "KITCHEN-BIRCH18.usr");
  EXPECT_EQ(MaterialJobName("jobs/k.usr", "Birch 3/4"), "jobs/k-BIRCH34.usr");
  // The dot belongs to the folder and does not start an extension, so .usr is added at the end. An
  // empty material becomes NONE.
  EXPECT_EQ(MaterialJobName("a.b/KITCHEN", ""), "a.b/KITCHEN-NONE.usr");
}

TEST(PieceDetailsCommandsTest, ExportAndImportKeepEveryDetail) {
  test::TempFolder folder;
  WriteText("kitchen.csv", kKitchenList);
  // The choice may name the thickness along with the material, in small letters too.
  ASSERT_EQ(RunCommand(kImportCommand, {"kitchen.csv", "OAK.usr", "--material", "oak veneer 19"}), kExitDone);
  const Job first = Read("OAK.usr");
  // Without details in the first job the comparison below would pass on two empty sets.
  ASSERT_TRUE(first.details.HasAny());
  ASSERT_EQ(RunCommand(kExportCommand, {"OAK.usr", "oak.csv"}), kExitDone);
  ASSERT_EQ(RunCommand(kImportCommand, {"oak.csv", "AGAIN.usr"}), kExitDone);
  const Job again = Read("AGAIN.usr");
  EXPECT_EQ(again.job, first.job);
  // The details have to travel inside the CSV, since AGAIN.usr starts with no .dtl file of its
  // own.
  EXPECT_EQ(again.details, first.details);
  // An import without details takes away the old ones.
  WriteText("plain.csv", "Length,Width\n100,50\n");
  // AGAIN.usr now has details from the import before. Left in place, they would be attached to the
  // new, unrelated piece 1.
  ASSERT_EQ(RunCommand(kImportCommand, {"plain.csv", "AGAIN.usr"}), kExitDone);
  EXPECT_FALSE(Read("AGAIN.usr").details.HasAny());
  // The old details file itself has to be gone, not merely ignored when the job is read.
  for (const std::string& f : test::ListFolder(".")) EXPECT_NE(f, "AGAIN.dtl");
}

}  // namespace
}  // namespace pw::batch
