// The batch tool's cut-list commands with piece details: a list of several
// materials made one job each, and the details through export and import.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_commands.h"
#include "import_jobs.h"
#include "records/details_file.h"
#include "records/job_file.h"
#include "support/temp_folder.h"

namespace pw::batch {
namespace {

int RunCommand(const BatchCommand& command, std::vector<std::string_view> args) {
  return command.run(std::span<const std::string_view>(args.data(), args.size()));
}

void WriteText(const std::string& path, const std::string& text) {
  test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// What a job file and its details file hold together, so that a test can compare two jobs as
// wholes.
struct Job {
  CustomerInfo customer;
  JobData job;
  MessageSet messages;
  PieceDetails details;
};
Job Read(const std::string& name) {
  Job j;
  // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
  // returns a Job.
  EXPECT_EQ(ReadJobFile(name, j.customer, j.job, j.messages), 0) << name;
  // A job without a details file passes here, as Pine does; a damaged file fails.
  EXPECT_NE(LoadJobDetails(name, j.details).outcome, DetailsOutcome::kDamaged) << name;
  return j;
}

// The rows of a material are not all together: Oak veneer 19 has the first and the fifth, which
// tests the grouping. Pine has no thickness, grain, band or part number, so its job has no details
// to save.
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
  // The job name gets the material and thickness before its ending. Pine has a .usr but no .dtl,
  // as it has no details.
  EXPECT_EQ(test::ListFolder("."),
            (std::vector<std::string>{"KITCHEN-BIRCH18.dtl", "KITCHEN-BIRCH18.usr", "KITCHEN-MDF6.dtl",
                                      "KITCHEN-MDF6.usr", "KITCHEN-OAKVENEER19.dtl", "KITCHEN-OAKVENEER19.usr",
                                      "KITCHEN-PINE.usr", "kitchen.csv"}));

  const Job oak = Read("KITCHEN-OAKVENEER19.usr");
  EXPECT_EQ(oak.job.PieceDescription(1), "Door");
  EXPECT_EQ(oak.job.PieceDescription(2), "Drawer front");
  // Quantity 0 in slot 3 shows that no row of another material slipped in.
  EXPECT_EQ(oak.job.PieceQuantity(3), 0);
  EXPECT_TRUE(oak.details.KeepsDirection(1) && oak.details.KeepsDirection(2));
  // The drawer front's banding is "all", so its second width edge carries the band too.
  EXPECT_EQ(oak.details.Band(2, PieceEdge::kWidth2), "OAK22");
  // The 10 is the last part of --sheet 2800x2070x10.
  EXPECT_EQ(oak.job.SheetQuantity(1), 10);

  const Job birch = Read("KITCHEN-BIRCH18.usr");
  EXPECT_EQ(birch.job.PieceDescription(1), "Side");
  EXPECT_EQ(birch.job.PieceDescription(2), "Shelf");
  EXPECT_FALSE(birch.details.KeepsDirection(1));
  EXPECT_EQ(birch.details.Band(2, PieceEdge::kLength1), "PVC2");
  EXPECT_EQ(birch.details.PartCode(2), "S2");

  EXPECT_EQ(Read("KITCHEN-MDF6.usr").details.PartCode(1), "B1");
  EXPECT_FALSE(Read("KITCHEN-PINE.usr").details.HasAny());
  // The job file is exactly one record long, with nothing added for details.
  EXPECT_EQ(test::ReadBytes("KITCHEN-PINE.usr").size(), kJobFileRecordSize);
}

TEST(PieceDetailsCommandsTest, EachMaterialWritesNothingWhenOneMaterialIsRefused) {
  test::TempFolder folder;
  // The oak row can be used and the birch row's 3L cannot. Oak comes first, so its job must not be
  // written before birch has been checked.
  WriteText("list.csv", "Length,Width,Material,Banding\n700,400,Oak,1L\n600,300,Birch,3L\n");
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "JOB.usr", "--each-material"}), kExitRefused);
  EXPECT_EQ(test::ListFolder("."), std::vector<std::string>{"list.csv"});
  // Picking one material contradicts making a job of each, so this is a mistake in the options and
  // not in the list.
  EXPECT_EQ(RunCommand(kImportCommand, {"list.csv", "JOB.usr", "--each-material", "--material", "Oak"}),
            kExitUnusable);
}

TEST(PieceDetailsCommandsTest, MaterialJobNames) {
  // Letters become capitals, and spaces and the slash are dropped, so a material such as Birch 3/4
  // cannot add a folder to the path.
  EXPECT_EQ(MaterialJobName("KITCHEN.usr", "Birch 18"), "KITCHEN-BIRCH18.usr");
  EXPECT_EQ(MaterialJobName("jobs/k.usr", "Birch 3/4"), "jobs/k-BIRCH34.usr");
  // The dot in the folder name is not taken for an ending, so .usr is added. An empty material
  // becomes NONE.
  EXPECT_EQ(MaterialJobName("a.b/KITCHEN", ""), "a.b/KITCHEN-NONE.usr");
}

TEST(PieceDetailsCommandsTest, ExportAndImportKeepEveryDetail) {
  test::TempFolder folder;
  WriteText("kitchen.csv", kKitchenList);
  // The material is matched without regard to case, with the thickness as its last word.
  ASSERT_EQ(RunCommand(kImportCommand, {"kitchen.csv", "OAK.usr", "--material", "oak veneer 19"}), kExitDone);
  const Job first = Read("OAK.usr");
  // Without details here, the comparison below could pass on two empty sets.
  ASSERT_TRUE(first.details.HasAny());
  ASSERT_EQ(RunCommand(kExportCommand, {"OAK.usr", "oak.csv"}), kExitDone);
  ASSERT_EQ(RunCommand(kImportCommand, {"oak.csv", "AGAIN.usr"}), kExitDone);
  const Job again = Read("AGAIN.usr");
  EXPECT_EQ(again.job, first.job);
  EXPECT_EQ(again.details, first.details);
  // An import without details takes away the old ones.
  WriteText("plain.csv", "Length,Width\n100,50\n");
  ASSERT_EQ(RunCommand(kImportCommand, {"plain.csv", "AGAIN.usr"}), kExitDone);
  EXPECT_FALSE(Read("AGAIN.usr").details.HasAny());
  // The old details file has to be gone, since left in place it would be read with the new pieces.
  for (const std::string& f : test::ListFolder(".")) EXPECT_NE(f, "AGAIN.dtl");
}

}  // namespace
}  // namespace pw::batch
