/*
 * Damages a good result in several ways to show that the book checker notices, then uses that
 * checker to judge random jobs. Each run goes through RunJob, and Books compares the job before
 * and after with the placed sheets and the piece table. One generator feeds all jobs of a
 * CheckRandomRuns call, so a job depends on the draws before it.
 */
#include "engine/layout_check.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/layout_job.h"

namespace pw {
namespace {

// The checker must see faults, or the random runs below prove nothing.
TEST(CheckLayoutBooks, SeesEveryKindOfFault) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 5}}, {{30, 20, 3}, {10, 10, 2}}, 0.125), MakeParams(1, 1, 98, true));
  ASSERT_TRUE(out.Books(true).empty());
  // Each change is made to a fresh copy, so one fault never hides behind another. A change may
  // break more than one rule, hence only a count above zero is asked for.
  const auto faults_after = [&](auto change) {
    RunOutcome bad = out;
    change(bad);
    return bad.Books(true).size();
  };
  EXPECT_GT(faults_after([](RunOutcome& r) { r.placements.records[0].SetLeftX(2, 29.0); }), 0u);  // overlap
  EXPECT_GT(faults_after([](RunOutcome& r) { r.placements.records[0].SetLeftX(2, 30.05); }), 0u);  // no kerf
  EXPECT_GT(faults_after([](RunOutcome& r) { r.pieces[1].Qty = 1; }), 0u);  // counted twice
  EXPECT_GT(faults_after([](RunOutcome& r) { r.placements.records.push_back(r.placements.records[0]); }), 0u);
  EXPECT_GT(faults_after([](RunOutcome& r) { r.placements.records[0].SetRightX(1, 97.0); }), 0u);
  EXPECT_GT(faults_after([](RunOutcome& r) { r.placements.records[0].SetPieceNo(200, 1); }), 0u);
  EXPECT_GT(faults_after([](RunOutcome& r) {  // turned although turning is not allowed
    PlacementRecord& rec = r.placements.records[0];
    const int last = rec.UsedSlots();
    rec.SetTopY(last, rec.BottomY(last) + 30);
    rec.SetRightX(last, rec.LeftX(last) + 20);
  }), 0u);
}

// The search works on a sheet enlarged to 96 x 1.001 = 96.096, so an edge at 96.05 fits there yet
// lies past the real sheet. Rounding of 0.000048 is let through, far less than that slack.
TEST(CheckLayoutBooks, APieceReachingPastTheSheetAsEnteredLiesOutside) {
  RunOutcome out;
  RunJob(out, MakeJob({{96, 48, 1}}, {{30, 20, 1}}, 0.125), MakeParams(1, 1, 98, true));
  ASSERT_TRUE(out.Books(true).empty());
  const auto moved_to = [&](double right) {
    RunOutcome moved = out;
    // Both edges move, so the piece stays 30 long and lying outside is the only fault reported.
    moved.placements.records[0].SetLeftX(1, right - 30);
    moved.placements.records[0].SetRightX(1, right);
    return moved.Books(true);
  };
  EXPECT_EQ(moved_to(96.05), std::vector<std::string>{"sheet 1 slot 1 lies outside the sheet"});  // inside x 1.001
  EXPECT_EQ(moved_to(96), std::vector<std::string>{});
  EXPECT_EQ(moved_to(96 + 0.5e-6 * 96), std::vector<std::string>{});  // rounding
}

JobData RandomJob(std::mt19937& rng, bool small_pieces) {
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  std::vector<Stock> stock;
  const int sizes = pick(1, 6);
  for (int k = 0; k < sizes; ++k) stock.push_back({uni(40, 120), uni(20, 60), pick(0, 6)});
  std::vector<Piece> pieces;
  const int n = pick(1, 48);
  for (int i = 0; i < n; ++i) {
    const double top = small_pieces ? 8 : 50;
    // Large pieces reach 50 each way while a sheet may be only 40 x 20, so a job may hold pieces
    // that no sheet takes; small ones, up to 8, fit every sheet.
    Piece p{uni(0.5, top), uni(0.5, top), pick(0, small_pieces ? 60 : 8)};
    if (pick(0, 9) == 0) p.length = p.height;  // squares
    if (pick(0, 19) == 0) p = Piece{0, 0, 2};  // no size, from a file
    pieces.push_back(p);
  }
  const double kerfs[] = {0, 0.125, 0.0625, 0.25};
  return MakeJob(stock, pieces, kerfs[pick(0, 3)]);
}

void CheckRandomRuns(bool fixed, std::uint32_t seed, int runs, bool small_pieces) {
  std::mt19937 rng(seed);
  for (int n = 0; n < runs; ++n) {
    const JobData job = RandomJob(rng, small_pieces);
    const auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const OperationParameters params = MakeParams(pick(1, 3), pick(1, 5), pick(0, 1) ? 98 : 80, fixed);
    RunOutcome out;
    RunJob(out, job, params, true, static_cast<std::uint32_t>(n));
    const auto faults = out.Books(fixed);
    // front() is evaluated only when the assertion fails, and then the list cannot be empty.
    ASSERT_TRUE(faults.empty()) << "job " << n << ": " << faults.front();
    EXPECT_EQ(out.output.patterns.size(), out.output.layouts.size());
  }
}

TEST(LayoutBooks, RandomJobsTurningAllowed) { CheckRandomRuns(false, 1, 300, false); }
TEST(LayoutBooks, RandomJobsFixedOrientation) { CheckRandomRuns(true, 2, 300, false); }
TEST(LayoutBooks, RandomJobsOfManySmallPieces) {
  // An ASSERT in the helper leaves only the helper, so the fixed runs still follow a failure in
  // this call.
  CheckRandomRuns(false, 3, 40, true);
  CheckRandomRuns(true, 4, 40, true);
}

}  // namespace
}  // namespace pw
