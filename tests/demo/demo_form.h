#pragma once

#include <cstdint>
#include <string>

namespace pw::demo {

// What the demonstration form edits: one value for each editor kind.
struct DemoValues {
  std::string name;
  std::string phone;  // ten digits, the area code may be blank
  std::string zip;
  std::string due;    // MMDDYY
  std::string state;
  std::int16_t quantity = 1;
  double price = 0;
  std::int16_t finish = 0;  // into kFinishes
  std::uint8_t urgent = 0;
};

inline constexpr const char* kFinishes = "Painted\\Oiled\\Raw wood";
inline constexpr const char* kPictureFile = "demo_form.PIC";

// Shows the demonstration form on the toolkit's screen and edits its fields
// until Esc or F10. False when its picture could not be loaded (the loader
// has shown why); changed tells whether any field was changed.
bool RunDemoForm(DemoValues& values, bool& changed);

// The values one a line ("Name: ..."), as the program reports them.
std::string DescribeValues(const DemoValues& values, bool changed);

}  // namespace pw::demo
