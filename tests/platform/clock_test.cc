/*
 * Checks the system clock against the C library's local time, and the fixed clock against the
 * values given to it.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <time.h>

namespace pw {
namespace {

TEST(SystemClockTest, AgreesWithTheSystemsLocalTime) {
  time_t before = time(nullptr);
  DateTime now = SystemClock().Now();
  tm local{};
  localtime_r(&before, &local);
  // tm counts years from 1900 and months from 0: March 1994 is 94 and 2.
  EXPECT_EQ(now.year, local.tm_year + 1900);
  EXPECT_EQ(now.month, local.tm_mon + 1);
  EXPECT_EQ(now.day_of_week, local.tm_wday);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LT(now.hundredths, 100);
  // Seconds of the day let a minute turn between the readings: 9:30:59 then 9:31:00 gives 34260
  // against 34258.
  EXPECT_GE(now.hour * 3600 + now.minute * 60 + now.second,
            local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec - 1);
}

TEST(FixedClockTest, GivesWhatItWasSet) {
  DateTime due{1994, 3, 14, 1, 9, 30, 0, 0};
  FixedClock clock(due);
  EXPECT_EQ(clock.Now(), due);
  due.day = 15;
  clock.Set(due);
  EXPECT_EQ(clock.Now().day, 15);
}

}  // namespace
}  // namespace pw
