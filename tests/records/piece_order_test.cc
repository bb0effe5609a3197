/*
 * Checks OrderPiecesByArea and NormaliseSheet on job records held in memory. JobOf numbers the
 * pieces in the order given and stores that number as each description, so after sorting Order can
 * read the new sequence back as strings. The sort must move a piece's description together with
 * its sizes, or the expected lists would not match.
 */
#include "records/piece_order.h"

#include <vector>

#include <gtest/gtest.h>

namespace pw {
namespace {

struct Piece {
  double length, height;
  int quantity;
};

// Slots count from 1, so the first piece in the list becomes size 1 with description "1".
JobData JobOf(const std::vector<Piece>& pieces) {
  JobData job;
  int i = 1;
  for (const auto& p : pieces) {
    job.SetPieceLength(i, p.length);
    job.SetPieceHeight(i, p.height);
    job.SetPieceQuantity(i, static_cast<std::int16_t>(p.quantity));
    job.SetPieceDescription(i, std::to_string(i));
    ++i;
  }
  return job;
}

std::vector<std::string> Order(const JobData& job, int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back(job.PieceDescription(i));
  return names;
}

TEST(PieceOrderTest, OrdersByDecreasingAreaAsTheScreenLeavesThem) {
  struct Case {
    std::vector<Piece> pieces;
    std::vector<std::string> order;
  } cases[] = {
      // 10x10 (1), 20x20 (none wanted), 5x30 (2): the unwanted size goes behind.
      {{{10, 10, 1}, {20, 20, 0}, {5, 30, 2}}, {"3", "1", "2"}},
      // Areas 10, 10, 20: the exchange puts the second 10 before the first.
      {{{2, 5, 1}, {5, 2, 1}, {4, 5, 1}}, {"3", "2", "1"}},
      // Neither a zero area nor a negative quantity is ever chosen.
      {{{0, 5, 3}, {1, 1, -1}, {1, 1, 1}}, {"3", "2", "1"}},
  };
  for (const auto& c : cases) {
    JobData job = JobOf(c.pieces);
    OrderPiecesByArea(job);
    EXPECT_EQ(Order(job, static_cast<int>(c.order.size())), c.order);
  }
}

// With an area of 10000 against 1, size 49 would come first if it took part in the sort. Both
// lengths staying put shows that it is left out.
TEST(PieceOrderTest, SizeFortyNineNeverMoves) {
  JobData job;
  job.SetPieceLength(49, 100);
  job.SetPieceHeight(49, 100);
  job.SetPieceQuantity(49, 1);
  job.SetPieceLength(1, 1);
  job.SetPieceHeight(1, 1);
  job.SetPieceQuantity(1, 1);
  OrderPiecesByArea(job);
  EXPECT_EQ(job.PieceLength(49), 100);
  EXPECT_EQ(job.PieceLength(1), 1);
}

TEST(PieceOrderTest, NormaliseSheetPutsTheLongerSideFirst) {
  JobData job;
  job.SetSheetLength(1, 48);
  job.SetSheetHeight(1, 96);
  NormaliseSheet(job);
  EXPECT_EQ(job.SheetLength(1), 96);
  EXPECT_EQ(job.SheetHeight(1), 48);
  // A sheet already turned must stay as it is: a second call that swapped blindly would give 48 by
  // 96 again.
  NormaliseSheet(job);
  EXPECT_EQ(job.SheetLength(1), 96);
}

}  // namespace
}  // namespace pw
