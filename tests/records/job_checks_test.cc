/*
 * Runs CheckJobInput on jobs built in memory and compares its answer and the notices it shows,
 * which RecordingMessages collects. A size is invalid when one side is positive and the other
 * zero. Sheets are reported one by one, pieces at most once for the job.
 */
#include "records/job_checks.h"

#include <gtest/gtest.h>

#include "support/recording_messages.h"

namespace pw {
namespace {

constexpr const char* kSheetMessage = "Invalid Sheet Size. Look for a zero value, i.e., ??.? x 0.00";
constexpr const char* kPieceMessage = "Data input error, a length must have a non zero height";

using Shown = test::RecordingMessages::Shown;

TEST(CheckJobInputTest, AllZeroJobPasses) {
  JobData job;
  test::RecordingMessages messages;
  EXPECT_TRUE(CheckJobInput(job, messages));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(CheckJobInputTest, EachInvalidSheetShowsItsOwnMessage) {
  JobData job;
  job.SetSheetLength(1, 96);
  job.SetSheetHeight(1, 0);
  job.SetSheetLength(2, 0);
  job.SetSheetHeight(2, 48);
  job.SetSheetLength(3, 96);
  job.SetSheetHeight(3, 48);
  test::RecordingMessages messages;
  EXPECT_FALSE(CheckJobInput(job, messages));
  // Sheets 1 and 2 each lack one side, sheet 3 is complete: two notices.
  const Shown sheet{MessageKind::kErrorNotice, kSheetMessage};
  EXPECT_EQ(messages.shown, (std::vector<Shown>{sheet, sheet}));
}

TEST(CheckJobInputTest, OnlyTheFirstInvalidPieceIsReported) {
  JobData job;
  job.SetPieceLength(3, 24);
  job.SetPieceHeight(5, 12);
  // Set last but reported first, since sheets are checked before pieces; 0.5 already counts as a
  // length.
  job.SetSheetLength(6, 0.5);
  test::RecordingMessages messages;
  EXPECT_FALSE(CheckJobInput(job, messages));
  EXPECT_EQ(messages.shown, (std::vector<Shown>{{MessageKind::kErrorNotice, kSheetMessage},
                                                {MessageKind::kErrorNotice, kPieceMessage}}));
}

TEST(CheckJobInputTest, PiecesPastFortyTwoAndNegativeSizesPass) {
  JobData job;
  job.SetPieceLength(43, 24);
  job.SetPieceLength(45, 24);
  job.SetPieceLength(1, -3);  // neither zero nor positive
  job.SetSheetHeight(1, -96);
  test::RecordingMessages messages;
  EXPECT_TRUE(CheckJobInput(job, messages));
  EXPECT_TRUE(messages.shown.empty());

  // Piece 42 is the last one checked. The earlier sizes are still set, so the single notice comes
  // from this piece.
  job.SetPieceLength(42, 24);
  EXPECT_FALSE(CheckJobInput(job, messages));
  EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace pw
