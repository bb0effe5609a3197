// Grain and Edges, reached from All Part Sizes with Shift-F5: grain, four
// bands and a part code per piece size, the sizes shown beside them.
#include "screens/piece_details_screen.h"

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "screens/all_part_sizes_screen.h"

namespace pw::screens_test {
namespace {

constexpr std::uint8_t kShiftF5 = pc_key::kShiftF1 + 4;
constexpr int kFirstBodyRow = 5;

// Field numbers of All Part Sizes: row i's description.
constexpr std::int16_t DescriptionField(int i) { return static_cast<std::int16_t>(4 * i); }

JobData TwoPieces() {
  JobData job;
  job.SetPieceLength(1, 2100), job.SetPieceHeight(1, 560), job.SetPieceQuantity(1, 4);
  job.SetPieceDescription(1, "Tall side");
  job.SetPieceLength(2, 715), job.SetPieceHeight(2, 596), job.SetPieceQuantity(2, 6);
  job.SetPieceDescription(2, "Door");
  return job;
}

class PieceDetailsScreenTest : public ScreenTest {};

TEST_F(PieceDetailsScreenTest, ShiftF5OpensTheRowBeingEditedAndTheDetailsAreKept) {
  JobData job = TwoPieces();
  PieceDetails details;
  std::int16_t field = DescriptionField(2);
  // Row 2: grain Yes (the letter chooses and goes on), bands on L1 and W2,
  // a part code; Esc back, Esc done.
  Type({kShiftF5, "Y", "pvc2\r", "\r", "\r", "abs1\r", "DOOR-01\r", "\x1b", "\x1b"});
  EXPECT_TRUE(EditAllPartSizes(job, field, &details));
  EXPECT_TRUE(terminal.Showed(" Grain and Edges "));
  EXPECT_TRUE(terminal.Showed("715 x 596"));
  EXPECT_TRUE(details.KeepsDirection(2));
  EXPECT_EQ(details.Band(2, PieceEdge::kLength1), "PVC2");
  EXPECT_EQ(details.Band(2, PieceEdge::kLength2), "");
  EXPECT_EQ(details.Band(2, PieceEdge::kWidth1), "");
  EXPECT_EQ(details.Band(2, PieceEdge::kWidth2), "ABS1");
  EXPECT_EQ(details.PartCode(2), "DOOR-01");
  EXPECT_FALSE(details.HasDetails(1));
  EXPECT_NE(Shown(2, 1, 80).find(" All Part Sizes "), std::string::npos) << "the sizes are back";
}

TEST_F(PieceDetailsScreenTest, TheDetailsGoWhereTheirSizeIsSortedTo) {
  JobData job = TwoPieces();
  job.SetPieceLength(2, 3000);  // now the larger: sorted to row 1 on leaving
  PieceDetails details;
  details.SetPartCode(2, "BIG");
  details.SetKeepsDirection(1, true);
  std::int16_t field = 1;
  Type({"\x1b"});
  EditAllPartSizes(job, field, &details);
  EXPECT_EQ(job.PieceLength(1), 3000);
  EXPECT_EQ(details.PartCode(1), "BIG");
  EXPECT_FALSE(details.KeepsDirection(1));
  EXPECT_TRUE(details.KeepsDirection(2));
}

TEST_F(PieceDetailsScreenTest, ShowsEverySizeAndDetailOfTheRowsItScrollsTo) {
  JobData job = TwoPieces();
  job.SetPieceLength(30, 23.5), job.SetPieceHeight(30, 11.25), job.SetPieceQuantity(30, 1);
  PieceDetails details;
  details.SetKeepsDirection(30, true);
  details.SetBand(30, PieceEdge::kWidth1, "OAK22");
  details.SetPartCode(30, "SHELF-30");
  Type({"\x1b"});
  EXPECT_FALSE(EditPieceDetails(job, details, 30));
  const int row = kFirstBodyRow + 15;  // the window ends on the row it opened on: rows 15 to 30
  EXPECT_EQ(Shown(row, 3, 4), " 30.");
  EXPECT_EQ(Shown(row, 8, 16), " 23.5 x 11.25   ");
  EXPECT_EQ(Shown(row, 26, 3), "Yes");
  EXPECT_EQ(Shown(row, 49, 8), "OAK22   ");
  EXPECT_EQ(Shown(row, 67, 12), "SHELF-30    ");
  EXPECT_EQ(Shown(row - 1, 26, 3), "No ");
}

TEST_F(PieceDetailsScreenTest, WithoutTheJobsDetailsShiftF5DoesNothing) {
  JobData job = TwoPieces();
  std::int16_t field = DescriptionField(1);
  Type({kShiftF5, "\x1b"});
  EXPECT_FALSE(EditAllPartSizes(job, field));
  EXPECT_FALSE(terminal.Showed(" Grain and Edges "));
}

}  // namespace
}  // namespace pw::screens_test
