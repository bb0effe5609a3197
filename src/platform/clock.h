#pragma once

#include <cstdint>

namespace pw {

// A date and time of day as the PC's clock gave them.
struct DateTime {
  int year = 1980;
  int month = 1;        // 1..12
  int day = 1;          // 1..31
  int day_of_week = 2;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// Local time of the system.
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
};

// The seed of a run's random source: the time of day in hundredths of a
// second, so two runs of one job may find different patterns.
std::uint32_t TimeOfDaySeed(const DateTime& now);

// Always the time it was set to; for tests and reproducible output.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DateTime now) : now_(now) {}
  void Set(DateTime now) { now_ = now; }
  DateTime Now() const override { return now_; }

 private:
  DateTime now_;
};

}  // namespace pw
