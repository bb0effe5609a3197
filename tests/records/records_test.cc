/*
 * Pins the byte layout of the fixed-size records: a setter is called and the raw bytes are checked
 * at literal offsets, or a byte is set and the getter is checked. Numbered fields count from 1,
 * except the label setups. Integers take two bytes, low byte first, reals take six with the
 * exponent first, and strings have a length byte in front. Moving a field would break files
 * already written, so these numbers must not change.
 */
#include "records/records.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(RecordsTest, SizesAreTheFileSizes) {
  EXPECT_EQ(CustomerInfo::kSize, 180u);
  EXPECT_EQ(JobData::kSize, 1813u);
  EXPECT_EQ(MessageSet::kSize, 610u);
  EXPECT_EQ(OperationParameters::kSize, 27u);
  EXPECT_EQ(CompanyInfo::kSize, 150u);
  EXPECT_EQ(LabelSetup::kSize, 65u);
  EXPECT_EQ(PlacementRecord::kSize, 5200u);
  // The three records together take 180 + 1813 + 610 = 2603 bytes.
  EXPECT_EQ(CustomerInfo::kSize + JobData::kSize + MessageSet::kSize, 2603u);
}

TEST(RecordsTest, JobDataFieldsLieAtTheirOffsets) {
  JobData job;
  job.SetSheetLength(2, 1.0);
  // Sheet length 2 starts at byte 6, one real after the first. A real's first byte is its power of
  // two plus 0x81, so 1.0 gives 0x81 and 4.0, two powers up, gives 0x83.
  EXPECT_EQ(job.Bytes()[6], 0x81);
  job.SetSheetHeight(6, 4.0);
  EXPECT_EQ(job.Bytes()[36 + 30], 0x83);
  job.SetSawKerf(1.0);
  EXPECT_EQ(job.Bytes()[72], 0x81);
  job.SetMaterialCost(4.0);
  EXPECT_EQ(job.Bytes()[78], 0x83);
  job.SetSheetQuantity(3, 0x0201);
  EXPECT_EQ(job.Bytes()[88], 0x01);
  EXPECT_EQ(job.Bytes()[89], 0x02);
  job.SetCostBasis(1);
  EXPECT_EQ(job.Bytes()[96], 1);
  job.SetPieceDescription(49, "AB");
  // A description takes 21 bytes, a length byte and 20 characters, so number 49 starts at 98 + 48
  // * 21 = 1106 and the piece lengths follow at 1127.
  EXPECT_EQ(job.Bytes()[98 + 48 * 21], 2);
  EXPECT_EQ(job.Bytes()[98 + 48 * 21 + 1], 'A');
  // 999 is 512 * 1.951, so the exponent byte is 0x81 + 9 = 0x8A. The last byte holds the top seven
  // bits of the fraction, 0.951 * 128 = 121 or 0x79, with the sign bit clear.
  job.SetPieceLength(1, 999.0);
  EXPECT_EQ(job.Bytes()[1127], 0x8A);
  EXPECT_EQ(job.Bytes()[1132], 0x79);
  job.SetPieceHeight(49, 1.0);
  EXPECT_EQ(job.Bytes()[1421 + 48 * 6], 0x81);
  job.SetPieceQuantity(49, -1);
  EXPECT_EQ(job.Bytes()[1811], 0xFF);
  EXPECT_EQ(job.Bytes()[1812], 0xFF);
  EXPECT_THROW(job.PieceQuantity(50), std::out_of_range);
  EXPECT_THROW(job.SheetLength(0), std::out_of_range);
}

TEST(RecordsTest, StringKeepsBytesBehindItsLength) {
  CustomerInfo c;
  c.SetCity("Springfield");
  c.SetCity("Ayr");
  EXPECT_EQ(c.City(), "Ayr");
  EXPECT_EQ(c.Bytes()[102], 3);
  // Setting a shorter name rewrites the length and the new characters and leaves the rest, so the
  // fourth letter of "Springfield" is still there.
  EXPECT_EQ(c.Bytes()[102 + 4], 'i');  // left from the longer name
  c.Bytes()[128] = 200;                // a length byte beyond the capacity
  // The stored length of 200 is cut to the field's two characters on reading, which keeps the
  // getter inside its field.
  EXPECT_EQ(c.State().size(), 2u);
}

TEST(RecordsTest, CustomerAndCompanyShareTheAddressOffsets) {
  CustomerInfo c;
  c.SetPhone("5551234567");
  c.SetJobName("Kitchen");
  c.SetPaymentDueDate("123126");
  EXPECT_EQ(c.Bytes()[137], 10);
  EXPECT_EQ(c.Bytes()[150], 7);
  EXPECT_EQ(c.Bytes()[173], 6);
  CompanyInfo co;
  co.SetState("OH");
  EXPECT_EQ(co.Bytes()[128], 2);
  EXPECT_EQ(co.Bytes()[129], 'O');
}

TEST(RecordsTest, OperationAndLabelOffsets) {
  OperationParameters op;
  op.SetFixedOrientation(true);
  op.SetSizeVariation(3);
  op.SetIterations(5);
  op.SetEfficiencyTarget(98.0);
  op.SetSquareAdjust(100.0);
  EXPECT_EQ(op.Bytes()[16], 1);
  EXPECT_EQ(op.Bytes()[17], 3);
  EXPECT_EQ(op.Bytes()[19], 5);
  EXPECT_EQ(op.Bytes()[21], 0x87);
  EXPECT_EQ(op.Bytes()[9], 0x87);
  op.Bytes()[0] = 7;
  // Any nonzero byte reads as true, as 7 does here, not just the 1 that a setter stores.
  EXPECT_TRUE(op.OneLayoutPerPage());

  LabelSetup l;
  l.SetSetup(3, {1, 2, 3, 4, 5, 6});
  // Setup 3 starts three blocks of 12 bytes after offset 15, so setups count from 0. Its sixth
  // value lies 10 bytes further on.
  EXPECT_EQ(l.Bytes()[15 + 36], 1);
  EXPECT_EQ(l.Bytes()[15 + 36 + 10], 6);
  l.SetCurrent({10, 11, 12, 13, 14, 15});
  EXPECT_EQ(l.Bytes()[3], 10);
  EXPECT_EQ(l.CharsPerLine(), 15);
  l.SetLastStoredSetup(2);
  EXPECT_EQ(l.Bytes()[63], 2);
}

// The 200 piece numbers fill bytes 0 to 399, and four arrays of 200 reals follow, 1200 bytes each,
// in the order right, left, top, bottom.
TEST(RecordsTest, PlacementSlotsLieAtTheirOffsets) {
  PlacementRecord p;
  p.SetPieceNo(200, 7);
  EXPECT_EQ(p.Bytes()[398], 7);
  p.SetRightX(1, 1.0);
  p.SetLeftX(1, 4.0);
  p.SetTopY(200, 1.0);
  p.SetBottomY(1, 4.0);
  EXPECT_EQ(p.Bytes()[400], 0x81);
  EXPECT_EQ(p.Bytes()[1600], 0x83);
  EXPECT_EQ(p.Bytes()[2800 + 199 * 6], 0x81);
  EXPECT_EQ(p.Bytes()[4000], 0x83);
  // Slot 200 is filled but slot 1 is empty, so nothing counts as used: a filled slot behind an
  // empty one is not reached.
  EXPECT_EQ(p.UsedSlots(), 0);
  p.SetPieceNo(1, 3);
  p.SetPieceNo(2, 1);
  EXPECT_EQ(p.UsedSlots(), 2);
}

TEST(RecordsTest, SwapPiecesExchangesEveryField) {
  JobData job;
  job.SetPieceDescription(1, "Side");
  job.SetPieceLength(1, 24);
  job.SetPieceQuantity(1, 2);
  job.SetPieceDescription(2, "Top");
  job.SetPieceHeight(2, 12);
  job.SwapPieces(1, 2);
  EXPECT_EQ(job.PieceDescription(1), "Top");
  EXPECT_EQ(job.PieceHeight(1), 12);
  EXPECT_EQ(job.PieceLength(2), 24);
  EXPECT_EQ(job.PieceQuantity(2), 2);
  // Piece 2 had no quantity set, so its zero must travel to piece 1 as well.
  EXPECT_EQ(job.PieceQuantity(1), 0);
}

}  // namespace
}  // namespace pw
