/*
 * Reads the system's local time into a DateTime and reduces such a reading to a seed.
 */
#include "platform/clock.h"

#include <sys/time.h>
#include <time.h>

namespace pw {

DateTime SystemClock::Now() const {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  DateTime result;
  // `tm` counts years from 1900 and months from 0.
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.day_of_week = local.tm_wday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.hundredths = static_cast<int>(now.tv_usec / 10000);
  return result;
}

// The date plays no part: 01:02:03.04 gives 372304 on any day.
std::uint32_t TimeOfDaySeed(const DateTime& now) {
  return static_cast<std::uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 100 +
                                    now.hundredths);
}

}  // namespace pw
